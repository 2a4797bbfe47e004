/*
 * Turns the e-mail window's three fields into a mailto link and two framed plain texts; only the
 * link is encoded.
 */
#include "accessories/email_texts.h"

#include <string_view>

namespace qkv {

namespace {

bool unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void appendEscaped(Text& out, unsigned char byte) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  out += u'%';
  // High nibble first: "&" (0x26) gives %26.
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// One field of the link; `alsoKept` lists the characters that stay besides the unreserved ones.
// A line break of any form (CR LF, CR, LF) is one %0D%0A.
Text percentEncoded(TextView field, std::string_view alsoKept = {}) {
  // Works on UTF-8 bytes, so "ü" (C3 BC) becomes %C3%BC; no byte at or above 0x80 is unreserved or
  // in "@,", so each such byte is escaped.
  const std::string bytes = toUtf8(field);
  Text out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break: "a\r\nb" gives a%0D%0Ab.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += u"%0D%0A";
    } else if (unreserved(c) || alsoKept.find(c) != std::string_view::npos) {
      out += static_cast<char16_t>(c);
    } else {
      appendEscaped(out, static_cast<unsigned char>(c));
    }
  }
  return out;
}

}  // namespace

Text MailtoLink(TextView to, TextView subject, TextView body) {
  return u"mailto:" + percentEncoded(to, "@,") + u"?subject=" + percentEncoded(subject) + u"&" +
         u"body=" + percentEncoded(body) + u"&";
}

Text MailSpeechLine(TextView to, TextView subject, TextView body) {
  return u".. eMail an: .." + Text(to) + u" ....Betreff: .." + Text(subject) +
         u" ...Ihre Miteilung: .. " + Text(body);
}

Text MailMorseText(TextView to, TextView subject, TextView body) {
  return u"eMail an:  " + Text(to) + u"  Betreff:  " + Text(subject) + u"   Ihre Miteilung:  " +
         Text(body);
}

}  // namespace qkv
