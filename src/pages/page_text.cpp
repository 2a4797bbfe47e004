#include "pages/page_text.h"

#include <algorithm>
#include <optional>
#include <string>

#include "pages/charset.h"
#include "runtime/windows1252.h"

namespace qkv {

namespace {

// The value after "charset=" in `text`, up to a quote, blank, semicolon or ">"; empty when none.
std::string charsetIn(std::string_view text) {
  const std::string lower = asciiLowerCase(text);
  const size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  size_t start = at + 8;
  while (start < lower.size() && (lower[start] == '"' || lower[start] == '\'')) ++start;
  const size_t end = lower.find_first_of("\"'; >/\t\r\n", start);
  return lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The charset a page names in its first <meta> tags.
std::string metaCharset(std::string_view bytes) {
  const std::string head = asciiLowerCase(bytes.substr(0, 2048));
  for (size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 5)) {
    const size_t end = head.find('>', at);
    std::string charset = charsetIn(std::string_view(head).substr(at, end - at + 1));
    if (!charset.empty()) return charset;
  }
  return {};
}

bool validUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const size_t length = c < 0x80           ? 1
                          : (c >> 5) == 0x6  ? 2
                          : (c >> 4) == 0xE  ? 3
                          : (c >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

bool isUtf8(const std::string& charset) {
  return charset == "utf-8" || charset == "utf8" || charset == "unicode-1-1-utf-8";
}

// The names under which pages mean Windows-1252, as browsers read them: Latin-1 and ASCII pages
// are written with its extra characters more often than not.
bool isWestern(const std::string& charset) {
  static const char* const kWestern[] = {
      "iso-8859-1", "iso8859-1", "iso_8859-1",   "latin1", "l1",       "cp819",      "ibm819",
      "us-ascii",   "ascii",     "windows-1252", "cp1252", "x-cp1252", "csisolatin1"};
  return std::find(std::begin(kWestern), std::end(kWestern), charset) != std::end(kWestern);
}

// The page decoded as `charset` says; nothing when no charset we know is named. "utf-16" alone
// means little-endian, as browsers read it.
std::optional<Text> decodedAs(std::string_view bytes, std::string charset) {
  if (charset.empty()) return std::nullopt;
  if (isUtf8(charset)) return fromUtf8(bytes);
  if (isWestern(charset)) return fromWindows1252(bytes);
  if (charset == "utf-16") charset = "utf-16le";
  return decodeCharset(bytes, charset);
}

}  // namespace

Text decodePage(std::string_view bytes, std::string_view contentType) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return fromUtf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return *decodeCharset(bytes.substr(2), "UTF-16LE");
  if (bytes.starts_with("\xFE\xFF")) return *decodeCharset(bytes.substr(2), "UTF-16BE");
  if (auto text = decodedAs(bytes, charsetIn(contentType))) return *text;
  // A <meta> that could be read byte by byte is no UTF-16 page.
  std::string named = metaCharset(bytes);
  if (named.starts_with("utf-16")) named = "utf-8";
  if (auto text = decodedAs(bytes, named)) return *text;
  return validUtf8(bytes) ? fromUtf8(bytes) : fromWindows1252(bytes);
}

Text htmlEscaped(TextView text) {
  Text out;
  out.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      case u'"':
        out += u"&quot;";
        break;
      case u'\'':
        out += u"&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace qkv
