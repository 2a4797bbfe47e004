/*
 * Finds forms by scanning the bytes for '<' and reading each tag's name and attributes, skipping
 * comments. An opening form tag starts a new HtmlForm, and a closing one ends it. Each input or
 * button met while a form is open is added to the last form. Attribute values are converted to
 * Text by fromWindows1252, with defaults filled in for values that are missing or empty.
 */
#include "pages/html_forms.h"

#include <map>

#include "runtime/windows1252.h"

namespace qkv {

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// One tag: its lower-case name and attributes (names lower case, values as written).
struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;
};

// Reads the tag that starts after "<" at `at`; moves `at` past its ">".
Tag readTag(std::string_view html, std::size_t& at) {
  Tag tag;
  // The name stops at '/' as well, so "<br/>" reads as "br".
  while (at < html.size() && !isSpace(html[at]) && html[at] != '>' && html[at] != '/')
    tag.name += lower(html[at++]);
  while (at < html.size() && html[at] != '>') {
    if (isSpace(html[at]) || html[at] == '/') {
      ++at;
      continue;
    }
    std::string name;
    while (at < html.size() && !isSpace(html[at]) && html[at] != '=' && html[at] != '>' &&
           html[at] != '/')
      name += lower(html[at++]);
    while (at < html.size() && isSpace(html[at])) ++at;
    std::string value;
    // An attribute without '=' keeps an empty value, which attribute() treats as missing.
    if (at < html.size() && html[at] == '=') {
      ++at;
      while (at < html.size() && isSpace(html[at])) ++at;
      if (at < html.size() && (html[at] == '"' || html[at] == '\'')) {
        const char quote = html[at++];
        // An unclosed quote takes the rest of the page as the value.
        const std::size_t end = html.find(quote, at);
        const std::size_t stop = end == std::string_view::npos ? html.size() : end;
        value = html.substr(at, stop - at);
        at = end == std::string_view::npos ? html.size() : end + 1;
      } else {
        while (at < html.size() && !isSpace(html[at]) && html[at] != '>') value += html[at++];
      }
    }
    // emplace keeps the first of two attributes with the same name.
    if (!name.empty()) tag.attributes.emplace(name, value);
  }
  if (at < html.size()) ++at;  // the ">"
  return tag;
}

// An attribute's value; a missing or empty one gives `fallback`.
Text attribute(const Tag& tag, const char* name, const char* fallback = "") {
  const auto found = tag.attributes.find(name);
  // An empty value counts as missing, so type="" gives the fallback "text".
  const bool given = found != tag.attributes.end() && !found->second.empty();
  return fromWindows1252(given ? found->second : fallback);
}

Text lowered(Text text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

}  // namespace

std::vector<HtmlForm> parseHtmlForms(std::string_view html) {
  std::vector<HtmlForm> forms;
  bool inForm = false;
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    ++at;
    if (html.substr(at, 3) == "!--") {
      const std::size_t end = html.find("-->", at);
      // An unclosed comment ends the scan.
      at = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const bool closing = at < html.size() && html[at] == '/';
    if (closing) ++at;
    const Tag tag = readTag(html, at);
    if (tag.name == "form") {
      // Any closing form tag ends the open form. A form met inside another starts a new one, and
      // later inputs go to it.
      inForm = !closing;
      if (closing) continue;
      forms.push_back({attribute(tag, "name"),
                       lowered(attribute(tag, "method", "get")),
                       attribute(tag, "action"),
                       {}});
    } else if (!closing && inForm && (tag.name == "input" || tag.name == "button")) {
      forms.back().inputs.push_back(
          {lowered(attribute(tag, "type", tag.name == "button" ? "submit" : "text")),
           attribute(tag, "name"), attribute(tag, "value")});
    }
  }
  return forms;
}

}  // namespace qkv
