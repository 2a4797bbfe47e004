/*
 * Sorts an address into remote, local file or unknown by its first characters alone, with nothing
 * trimmed.
 */
#include "pages/page_address.h"

#include <algorithm>

namespace qkv {

bool startsWithIgnoringCase(TextView text, TextView prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char16_t p, char16_t t) {
    const char16_t lower = t >= u'A' && t <= u'Z' ? static_cast<char16_t>(t - u'A' + u'a') : t;
    return p == lower;
  });
}

PageAddress parsePageAddress(TextView address) {
  if (startsWithIgnoringCase(address, u"http://") || startsWithIgnoringCase(address, u"https://"))
    return {PageAddress::Kind::Remote, {}};
  if (address.empty() || (address[0] != u'/' && address[0] != u'\\'))
    return {PageAddress::Kind::Unknown, {}};
  Text path(address);
  // Backslashes become slashes before the path is made: "\dir\page.htm" gives "/dir/page.htm".
  std::replace(path.begin(), path.end(), u'\\', u'/');
  return {PageAddress::Kind::LocalFile, std::filesystem::path(toUtf8(path))};
}

}  // namespace qkv
