#include "pages/charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace qkv {

namespace {

// A name as pages write one: letters, digits and ".:_-", not too long. Anything else never
// reaches the converter, whose names may carry options after "//".
bool plausibleName(const std::string& name) {
  if (name.empty() || name.size() > 40) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == ':' || c == '_' || c == '-';
  });
}

class Converter {
 public:
  explicit Converter(const std::string& from) : handle_(iconv_open("UTF-16LE", from.c_str())) {}
  ~Converter() {
    if (open()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool open() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Each step converts as far as it can; a byte that starts no character is replaced and
  // skipped, so the input shrinks with every step and the work stays linear.
  Text convert(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::array<char, 16384> buffer;
    while (inLeft > 0) {
      char* out = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
      append(text, buffer.data(), out);
      if (error == EILSEQ) {
        text.push_back(u'\uFFFD');
        ++in;
        --inLeft;
      } else if (error == EINVAL) {  // a character cut off by the end
        text.push_back(u'\uFFFD');
        break;
      } else if (error != 0 && error != E2BIG) {
        break;
      }
    }
    // A charset that shifts between modes ends in the one it started in.
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    iconv(handle_, nullptr, nullptr, &out, &outLeft);
    append(text, buffer.data(), out);
    return text;
  }

 private:
  static void append(Text& text, const char* from, const char* to) {
    for (const char* at = from; at + 1 < to; at += 2)
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(at[0]) |
                                           static_cast<unsigned char>(at[1]) << 8));
  }

  iconv_t handle_;
};

}  // namespace

std::optional<Text> decodeCharset(std::string_view bytes, const std::string& charset) {
  if (!plausibleName(charset)) return std::nullopt;
  Converter converter(charset);
  if (!converter.open()) return std::nullopt;
  return converter.convert(bytes);
}

}  // namespace qkv
