#include "platform/http.h"

namespace qkv {

namespace {
// Letters, digits and "-._~" stand as they are; a blank becomes "+"; every other byte "%XX".
void appendEncoded(std::string& out, const std::string& bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : bytes) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
}
}  // namespace

std::string urlEncodedForm(const Http::Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    appendEncoded(body, name);
    body += '=';
    appendEncoded(body, value);
  }
  return body;
}

}  // namespace qkv
