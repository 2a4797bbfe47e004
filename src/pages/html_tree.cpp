#include "pages/html_tree.h"

#include <libxml/HTMLparser.h>
#include <libxml/globals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/windows1252.h"

namespace qkv {

namespace {

constexpr int kOpenElements = 128;
constexpr int kStartTags = 100000;
constexpr std::size_t kAttributes = 64;
constexpr int kErrors = 20000;
constexpr std::size_t kNameLength = 100;  // the parser reads no longer names
constexpr std::size_t kReferenceName = 32;

constexpr int kOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR |
                         HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC | HTML_PARSE_COMPACT;

bool letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
bool hexDigit(char c) {
  return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool nameCharacter(char c) {
  return letter(c) || digit(c) || c == ':' || c == '-' || c == '_' || c == '.';
}

// The page's characters as UTF-8, with U+FFFD for those the parser would stop at or refuse.
std::string parserInput(TextView html) {
  std::string bytes = toUtf8(html);
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    const bool noCharacter = c == 0xEF && i + 2 < bytes.size() && bytes[i + 1] == '\xBF' &&
                             (bytes[i + 2] == '\xBE' || bytes[i + 2] == '\xBF');
    if (control || noCharacter) {
      out += "\xEF\xBF\xBD";
      if (noCharacter) i += 2;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

// The order in which the parser lets an end tag close elements: one closes open elements up to
// its own only when none between has a higher rank (libxml2's own table).
int endRank(const char* name) {
  static constexpr struct {
    const char* name;
    int rank;
  } kRanks[] = {{"div", 150},   {"td", 160},    {"th", 160},    {"tr", 170},
                {"thead", 180}, {"tbody", 180}, {"tfoot", 180}, {"table", 190},
                {"head", 200},  {"body", 200},  {"html", 220}};
  for (const auto& entry : kRanks)
    if (std::strcmp(entry.name, name) == 0) return entry.rank;
  return 100;
}

// A name as the parser reads it: in lower case, and no longer than it reads.
std::string nameIn(std::string_view name) {
  return asciiLowerCase(name.substr(0, std::min(name.size(), kNameLength)));
}

// What stands for a tag the parser is not given, as in a flattened page: a line break (U+2029) for
// an element that makes a block or a row, a space before a cell, nothing within a line.
const char* separatorFor(const std::string& name, bool end) {
  if (name == "td" || name == "th") return end ? "" : " ";
  if (name == "br") return "\u2029";
  const htmlElemDesc* element = htmlTagLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
  return element && !element->isinline ? "\u2029" : "";
}

// Counts the parser's errors while it runs, and puts back whoever counted before.
class ErrorCount {
 public:
  ErrorCount() : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(
        this, [](void* self, xmlErrorPtr) { ++static_cast<ErrorCount*>(self)->errors; });
  }
  ~ErrorCount() { xmlSetStructuredErrorFunc(previousContext_, previous_); }
  ErrorCount(const ErrorCount&) = delete;
  ErrorCount& operator=(const ErrorCount&) = delete;
  int errors = 0;

 private:
  xmlStructuredErrorFunc previous_;
  void* previousContext_;
};

class GuardedParser {
 public:
  GuardedParser()
      : context_(htmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr,
                                          XML_CHAR_ENCODING_UTF8)) {
    if (context_) htmlCtxtUseOptions(context_, kOptions);
  }
  ~GuardedParser() {
    if (!context_) return;
    xmlFreeDoc(context_->myDoc);
    htmlFreeParserCtxt(context_);
  }
  GuardedParser(const GuardedParser&) = delete;
  GuardedParser& operator=(const GuardedParser&) = delete;

  HtmlTree parse(std::string_view page) {
    if (!context_) return nullptr;
    std::size_t at = 0;
    while (at < page.size()) {
      if (page[at] == '<') {
        at = markup(page, at);
      } else if (page[at] == '&') {
        at = reference(page, at, pending_);
      } else {
        const std::size_t end = std::min(page.find_first_of("<&", at), page.size());
        pending_.append(page.substr(at, end - at));
        at = end;
      }
    }
    feed();
    htmlParseChunk(context_, nullptr, 0, 1);
    return HtmlTree(std::exchange(context_->myDoc, nullptr));
  }

 private:
  // Hands what is pending to the parser, so that its open elements are those before the next
  // tag.
  void feed() {
    if (pending_.empty()) return;
    htmlParseChunk(context_, pending_.data(), static_cast<int>(pending_.size()), 0);
    pending_.clear();
  }

  bool wordsOnly() const { return startTags_ >= kStartTags || errors_.errors >= kErrors; }

  std::size_t markup(std::string_view page, std::size_t at) {
    const std::string_view rest = page.substr(at);
    // Comments, declarations and processing instructions show nothing; the parser would keep a
    // node of each.
    if (rest.starts_with("<!--")) {
      const std::size_t end = page.find("-->", at + 4);
      return end == std::string_view::npos ? page.size() : end + 3;
    }
    if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
      const std::size_t end = page.find('>', at + 2);
      return end == std::string_view::npos ? page.size() : end + 1;
    }
    if (rest.size() > 2 && rest[1] == '/' && letter(rest[2])) return endTag(page, at);
    if (rest.size() > 1 && letter(rest[1])) return startTag(page, at);
    pending_ += "&lt;";  // a "<" that starts no tag is text, as the parser reads it too
    return at + 1;
  }

  // "&" followed by a reference the parser reads without complaint stays; any other becomes
  // "&amp;". Numeric references to 128-159 become the characters Qt reads for them.
  static std::size_t reference(std::string_view page, std::size_t at, std::string& out) {
    std::size_t end = at + 1;
    if (end < page.size() && page[end] == '#') {
      const bool hex = end + 1 < page.size() && (page[end + 1] == 'x' || page[end + 1] == 'X');
      std::size_t digits = end + 1 + (hex ? 1 : 0);
      std::size_t stop = digits;
      unsigned long value = 0;
      while (stop < page.size() && (hex ? hexDigit(page[stop]) : digit(page[stop]))) {
        value =
            std::min(value * (hex ? 16 : 10) +
                         static_cast<unsigned long>(
                             digit(page[stop]) ? page[stop] - '0' : (page[stop] | 0x20) - 'a' + 10),
                     0x110000ul);
        ++stop;
      }
      if (stop == digits) {
        out += "&amp;";
        return at + 1;
      }
      if (stop < page.size() && page[stop] == ';') ++stop;
      if (value >= 0x80 && value <= 0x9F) {
        // What such a reference names in pages, as Qt reads it: Windows-1252's character.
        out += toUtf8(fromWindows1252(std::string(1, static_cast<char>(value))));
        return stop;
      }
      out.append(page.substr(at, stop - at));
      return stop;
    }
    while (end < page.size() && end - at <= kReferenceName &&
           (letter(page[end]) || (end > at + 1 && digit(page[end]))))
      ++end;
    if (end > at + 1 && end < page.size() && page[end] == ';') {
      out.append(page.substr(at, end + 1 - at));
      return end + 1;
    }
    out += "&amp;";
    return at + 1;
  }

  // Copies attribute text with its references as in text.
  static void appendWithReferences(std::string_view text, std::string& out) {
    std::size_t at = 0;
    while (at < text.size()) {
      if (text[at] == '&') {
        at = reference(text, at, out);
      } else {
        const std::size_t end = std::min(text.find('&', at), text.size());
        out.append(text.substr(at, end - at));
        at = end;
      }
    }
  }

  std::size_t startTag(std::string_view page, std::size_t at) {
    std::size_t p = at + 1;
    while (p < page.size() && nameCharacter(page[p])) ++p;
    const std::string name = nameIn(page.substr(at + 1, p - at - 1));
    // The attributes as the parser splits them: a name, and after "=" a value, quoted or not.
    struct Attribute {
      std::size_t from, to;
      std::string name;
    };
    std::vector<Attribute> attributes;
    bool closed = false;
    while (p < page.size()) {
      while (p < page.size() && blank(page[p])) ++p;
      if (p >= page.size()) break;
      if (page[p] == '>' || page.substr(p).starts_with("/>")) break;
      const std::size_t from = p;
      while (p < page.size() && nameCharacter(page[p])) ++p;
      if (p == from || !(letter(page[from]) || page[from] == '_' || page[from] == ':')) {
        // no name: the parser skips to the next blank or the tag's end
        while (p < page.size() && !blank(page[p]) && page[p] != '>' &&
               !page.substr(p).starts_with("/>"))
          ++p;
        continue;
      }
      std::string attributeName = nameIn(page.substr(from, p - from));
      std::size_t q = p;
      while (q < page.size() && blank(page[q])) ++q;
      if (q < page.size() && page[q] == '=') {
        ++q;
        while (q < page.size() && blank(page[q])) ++q;
        if (q < page.size() && (page[q] == '"' || page[q] == '\'')) {
          const std::size_t end = page.find(page[q], q + 1);
          q = end == std::string_view::npos ? page.size() : end + 1;
        } else {
          while (q < page.size() && !blank(page[q]) && page[q] != '>') ++q;
        }
        p = q;
      }
      attributes.push_back({from, p, std::move(attributeName)});
    }
    std::size_t end = p;
    if (end < page.size()) {
      closed = page[end] == '/';
      end += closed ? 2 : 1;
    }

    feed();
    const bool repeated = (name == "html" && std::exchange(seenHtml_, true)) ||
                          (name == "head" && std::exchange(seenHead_, true)) ||
                          (name == "body" && std::exchange(seenBody_, true));
    if (wordsOnly() || context_->nameNr >= kOpenElements || repeated) {
      pending_ += repeated ? "" : separatorFor(name, false);
      return end;
    }
    ++startTags_;
    pending_ += '<';
    pending_ += name;
    std::vector<const std::string*> kept;
    for (const Attribute& attribute : attributes) {
      if (kept.size() == kAttributes) break;
      if (std::any_of(kept.begin(), kept.end(),
                      [&](const std::string* seen) { return *seen == attribute.name; }))
        continue;
      kept.push_back(&attribute.name);
      pending_ += ' ';
      appendWithReferences(page.substr(attribute.from, attribute.to - attribute.from), pending_);
    }
    pending_ += closed ? "/>" : ">";
    if (!closed && (name == "script" || name == "style")) return rawText(page, end, name);
    return end;
  }

  // The text of a script or style element, which the parser takes as it stands up to the end
  // tag of its element. A "</" inside it would cost an error each; it is no text anyone sees.
  std::size_t rawText(std::string_view page, std::size_t at, const std::string& name) {
    std::size_t p = at;
    while (p < page.size()) {
      const std::size_t close = page.find("</", p);
      if (close == std::string_view::npos) {
        pending_.append(page.substr(p));
        return page.size();
      }
      pending_.append(page.substr(p, close - p));
      if (nameIn(page.substr(close + 2, name.size())) == name) return close;
      pending_ += "<\\/";
      p = close + 2;
    }
    return p;
  }

  std::size_t endTag(std::string_view page, std::size_t at) {
    std::size_t p = at + 2;
    while (p < page.size() && nameCharacter(page[p])) ++p;
    const std::string name = nameIn(page.substr(at + 2, p - at - 2));
    const std::size_t close = page.find('>', p);
    const std::size_t end = close == std::string_view::npos ? page.size() : close + 1;
    feed();
    if (!wordsOnly() && closesAnElement(name))
      pending_.append(page.substr(at, end - at));
    else
      pending_ += separatorFor(name, true);
    return end;
  }

  // Whether the end tag closes an open element: it names one, and no element of a higher rank
  // lies above it.
  bool closesAnElement(const std::string& name) const {
    const int rank = endRank(name.c_str());
    for (int i = context_->nameNr - 1; i >= 0; --i) {
      const char* open = reinterpret_cast<const char*>(context_->nameTab[i]);
      if (name == open) return true;
      if (endRank(open) > rank) return false;
    }
    return false;
  }

  htmlParserCtxtPtr context_;
  ErrorCount errors_;
  std::string pending_;
  int startTags_ = 0;
  bool seenHtml_ = false, seenHead_ = false, seenBody_ = false;
};

}  // namespace

HtmlTree parseHtml(TextView html) {
  GuardedParser parser;
  return parser.parse(parserInput(html));
}

}  // namespace qkv
