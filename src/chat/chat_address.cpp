#include "chat/chat_address.h"

#include <algorithm>

#include "pages/page_address.h"

namespace qkv {

namespace {

bool isHostCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'.';
}

// A host name of letters, digits, "-" and "." with at least one dot between labels.
bool isHostName(TextView host) {
  if (host.empty() || host.front() == u'.' || host.back() == u'.') return false;
  if (host.find(u"..") != TextView::npos) return false;
  return host.find(u'.') != TextView::npos &&
         std::all_of(host.begin(), host.end(), isHostCharacter);
}

// C0, DEL and C1: no address holds one, and the desktop's opener is never handed one.
bool isControl(char16_t c) {
  return c < u' ' || (c >= 0x7F && c <= 0x9F);
}

// After the scheme: a host (with a dotless name like "localhost" allowed), an optional port of
// digits, then nothing or a path, query or fragment without blanks.
bool isAuthorityAndRest(TextView rest) {
  const std::size_t end = rest.find_first_of(u"/?#");
  const TextView authority = rest.substr(0, end);
  const TextView tail = end == TextView::npos ? TextView() : rest.substr(end);
  if (tail.find(u' ') != TextView::npos) return false;
  const std::size_t colon = authority.find(u':');
  const TextView host = authority.substr(0, colon);
  if (host.empty() || !std::all_of(host.begin(), host.end(), isHostCharacter)) return false;
  if (host.front() == u'.' || host.front() == u'-') return false;
  if (colon == TextView::npos) return true;
  const TextView port = authority.substr(colon + 1);
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::optional<Text> ChatLineVoiceField(TextView line) {
  const std::size_t start = line.find(u" :");
  if (start == TextView::npos) return std::nullopt;
  const TextView rest = line.substr(start + 2);
  const std::size_t end = rest.find(u": ");
  if (end == TextView::npos) return std::nullopt;
  return Text(rest.substr(0, end));
}

std::optional<Text> SharedWebAddress(TextView field) {
  if (std::any_of(field.begin(), field.end(), isControl)) return std::nullopt;
  for (TextView scheme : {TextView(u"http://"), TextView(u"https://")}) {
    if (startsWithIgnoringCase(field, scheme))
      return isAuthorityAndRest(field.substr(scheme.size())) ? std::optional<Text>(Text(field))
                                                             : std::nullopt;
  }
  if (isHostName(field)) return u"http://" + Text(field);
  return std::nullopt;
}

}  // namespace qkv
