/*
 * Rewrites CSS into a bounded form by scanning it rather than parsing it. boundedStyleSheet strips
 * comments and hands the text to rules, which calls rule once per statement or block until no
 * rules are left in the allowance. rule keeps @import statements, @media blocks (whose inner rules
 * go back through rules) and ordinary rules, whose bodies go through boundedDeclarations.
 * Selectors, @media preludes and declarations must pass breaksOut. The caller's
 * StyleSheetAllowance is spent in place, so successive calls with the same allowance share one
 * budget.
 */
#include "pages/css_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pages/page_text.h"

namespace qkv {

namespace {

// Limits that clampedNumbers divides by a unit's pixel size: 2000 pixels' worth is 2000px, or
// about 52.63cm at 38 pixels per cm. Percentages are capped at 1000 directly.
constexpr double kLength = 2000;   // pixels
constexpr double kFontSize = 200;  // pixels or points
constexpr double kPercent = 1000;

bool space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
bool letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The CSS without its comments.
std::string withoutComments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  char quote = 0;
  for (std::size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (quote) {
      out.push_back(c);
      // An escaped character, a quote included, is copied with its backslash, so it neither ends
      // the string nor starts a comment.
      if (c == '\\' && i + 1 < css.size()) {
        out.push_back(css[++i]);
      } else if (c == quote) {
        quote = 0;
      }
    } else if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      const std::size_t end = css.find("*/", i + 2);
      // An unclosed comment runs to the end. Otherwise i lands on the closing '/', and the loop's
      // ++i steps past it.
      i = end == std::string_view::npos ? css.size() : end + 1;
      out.push_back(' ');
    } else {
      if (c == '"' || c == '\'') quote = c;
      out.push_back(c);
    }
  }
  return out;
}

// Where the first of `stops` lies outside strings, parentheses and brackets; npos when none.
// A "}" that closes nothing opened here ends the search too when it is among `stops`.
std::size_t findOutside(std::string_view css, std::size_t from, std::string_view stops) {
  char quote = 0;
  int nesting = 0;
  for (std::size_t i = from; i < css.size(); ++i) {
    const char c = css[i];
    if (quote) {
      // Only inside a string does a backslash skip the character after it; outside one it has no
      // effect here.
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(' || c == '[') {
      // Parentheses and brackets share one counter, so a stop character inside either is passed
      // over, such as the ';' in url(a;b).
      ++nesting;
    } else if ((c == ')' || c == ']') && nesting > 0) {
      // A stray ')' or ']' with nothing open does not push the count below zero; it falls through
      // to the stops test.
      --nesting;
    } else if (nesting == 0 && stops.find(c) != std::string_view::npos) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The "}" that closes the block opened at `open`; the CSS's end when none does.
std::size_t blockEnd(std::string_view css, std::size_t open) {
  int depth = 0;
  // The first stop found from `open` is the '{' itself, which sets depth to 1. Each later brace
  // moves the depth until the matching '}' brings it back to 0.
  for (std::size_t i = open;;) {
    i = findOutside(css, i, "{}");
    if (i == std::string_view::npos) return css.size();
    depth += css[i] == '{' ? 1 : -1;
    if (depth == 0) return i;
    ++i;
  }
}

bool startsWithWord(std::string_view text, std::string_view word) {
  // Only `text` is folded to lower case, so `word` must be written in lower case. A letter right
  // after the word fails the match: "@MEDIA screen" matches "@media", but "@mediax" does not.
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return text.size() == word.size() || !letter(text[word.size()]);
}

// The value with every url(...) left out.
std::string withoutUrls(std::string_view value) {
  std::string out;
  std::size_t at = 0;
  for (;;) {
    std::size_t found = std::string_view::npos;
    // Finds "url(" in any case, but not after a letter or '-', so a longer name that ends in "url"
    // is left alone.
    for (std::size_t i = at; i + 4 <= value.size(); ++i)
      if (startsWithWord(value.substr(i), "url") && value[i + 3] == '(' &&
          (i == 0 || (!letter(value[i - 1]) && value[i - 1] != '-'))) {
        found = i;
        break;
      }
    if (found == std::string_view::npos) break;
    out.append(value.substr(at, found - at));
    // The closing ')' is searched past quotes, so url("a)b") goes whole, and an unclosed url(
    // drops the rest of the value. Example: "url(a.png) no-repeat" gives " no-repeat".
    const std::size_t close = findOutside(value, found + 4, ")");
    at = close == std::string_view::npos ? value.size() : close + 1;
  }
  out.append(value.substr(at));
  return out;
}

// How many pixels one of the unit stands for, roughly; 0 for a percentage.
double pixelsPer(std::string_view unit) {
  static constexpr struct {
    std::string_view unit;
    double pixels;
  } kUnits[] = {{"", 1},     {"px", 1}, {"pt", 1.3}, {"pc", 16},  {"in", 96}, {"cm", 38},
                {"mm", 3.8}, {"q", 1},  {"em", 16},  {"rem", 16}, {"ex", 8},  {"ch", 8}};
  std::string lower(unit);
  // Setting bit 0x20 lowers letters and leaves '%' as it is. An empty or unknown unit, such as
  // "vh", counts as one pixel.
  for (char& c : lower) c = static_cast<char>(c | 0x20);
  if (lower == "%") return 0;
  for (const auto& entry : kUnits)
    if (entry.unit == lower) return entry.pixels;
  return 1;
}

bool partOfName(char c) {
  return letter(c) || digit(c) || c == '_' || c == '#' || c == '.' || c == '-';
}

// The value with each number that lies beyond a sane size set to that size.
std::string clampedNumbers(std::string_view value, bool fontSize) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t i = 0; i < value.size();) {
    const bool numeral =
        digit(value[i]) || (value[i] == '.' && i + 1 < value.size() && digit(value[i + 1]));
    const bool signed_ = i > 0 && value[i - 1] == '-';
    const std::size_t start = signed_ ? i - 1 : i;
    // A number counts only when neither it nor its '-' follows a name character. So #ff0000, #123,
    // h1 and "x-2" are not touched, and the loop steps through them one character at a time.
    if (!numeral || (start > 0 && partOfName(value[start - 1])) ||
        (!signed_ && i > 0 && partOfName(value[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < value.size() && (digit(value[end]) || value[end] == '.')) ++end;
    // An exponent is taken only when a digit follows the 'e', with an optional sign between them,
    // so the 'e' of "em" stays part of the unit.
    if (end + 1 < value.size() && (value[end] | 0x20) == 'e' &&
        (digit(value[end + 1]) || ((value[end + 1] == '+' || value[end + 1] == '-') &&
                                   end + 2 < value.size() && digit(value[end + 2])))) {
      end += 2;
      while (end < value.size() && digit(value[end])) ++end;
    }
    std::size_t unitEnd = end;
    while (unitEnd < value.size() && (letter(value[unitEnd]) || value[unitEnd] == '%')) ++unitEnd;
    // The magnitude is read without its sign, so a negative number is clamped by its size and the
    // '-' is written back in front of the limit.
    const double magnitude = std::strtod(std::string(value.substr(i, end - i)).c_str(), nullptr);
    const double per = pixelsPer(value.substr(end, unitEnd - end));
    // Example: for font-size, 300pt gives a limit of 200/1.3, which is about 153.85, so the text
    // becomes "153.85pt". In other properties, 5000% becomes "1000%" and -3000px becomes
    // "-2000px". Only the digits are replaced; the unit stays.
    const double limit = per == 0 ? kPercent : (fontSize ? kFontSize : kLength) / per;
    if (!(magnitude <= limit)) {  // also a number too large for a double
      out.append(value.substr(at, start - at));
      out += (signed_ ? "-" : "") + decimal(limit);
      at = end;
    }
    // Jumping to unitEnd keeps any digits inside the unit from being read as a new number.
    i = unitEnd;
  }
  out.append(value.substr(at));
  return out;
}

// Whether the text could end a declaration, a block, a string or a function before its own end,
// or escape what follows it: no such text is written, so that the rules Qt reads are the rules
// kept.
bool breaksOut(std::string_view text) {
  char quote = 0;
  int round = 0, square = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '}') {
      return true;  // also in a string: no brace ever stands but where a block begins or ends
    } else if (c == '\\') {
      // A backslash escapes the next character wherever it stands, quotes included. One at the
      // very end could escape whatever follows the text, so it counts as breaking out.
      if (++i == text.size()) return true;
    } else if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      return true;
    } else if (c == '(' || c == '[') {
      ++(c == '(' ? round : square);
    } else if ((c == ')' && --round < 0) || (c == ']' && --square < 0)) {
      return true;
    }
  }
  // A string, parenthesis or bracket still open at the end would swallow the text written after
  // it.
  return quote || round || square;
}

// Whether a selector list compares siblings ("~=" of an attribute lies inside brackets, which
// the search passes over).
bool comparesSiblings(std::string_view selectors) {
  // Example: "a + b" and "a ~ b" are refused, while "li:nth-child(2n+1)" passes because its '+' is
  // inside parentheses.
  return findOutside(selectors, 0, "+~") != std::string_view::npos;
}

// Declared ahead because rule calls it again for the body of an @media block.
std::string rules(std::string_view css, const CssPolicy& policy, StyleSheetAllowance& allowance,
                  bool insideMedia, CssNotes& notes);

// One rule or statement starting at `at`, appended to `out` when it stays; the position after it.
std::size_t rule(std::string_view css, std::size_t at, const CssPolicy& policy,
                 StyleSheetAllowance& allowance, bool insideMedia, CssNotes& notes,
                 std::string& out) {
  const std::size_t stop = findOutside(css, at, "{;}");
  if (stop == std::string_view::npos) return css.size();  // an unfinished rule stays out
  const std::string_view prelude = trimmed(css.substr(at, stop - at));
  // A stray '}' is dropped together with any text before it.
  if (css[stop] == '}') return stop + 1;
  if (css[stop] == ';') {
    // An @import is kept only at the top level and only when local files are allowed. It must also
    // fit in the rules and bytes left, and it costs one rule plus its length with the ';'.
    if (!insideMedia && policy.localFiles && startsWithWord(prelude, "@import") &&
        allowance.rules > 0 && prelude.size() + 1 <= allowance.bytes) {
      out.append(prelude);
      out += ';';
      --allowance.rules;
      allowance.bytes -= prelude.size() + 1;
    }
    return stop + 1;
  }
  // For an unclosed block, close is css.size(), so the body runs to the end of the text and next
  // stays at css.size().
  const std::size_t close = blockEnd(css, stop);
  const std::string_view body = css.substr(stop + 1, close - std::min(close, stop + 1));
  const std::size_t next = std::min(close + 1, css.size());
  if (!prelude.empty() && prelude.front() == '@') {
    // Of the at-rules Qt reads only @media, which holds rules of its own.
    const std::size_t wrapping = prelude.size() + 2;
    if (insideMedia || !startsWithWord(prelude, "@media") || breaksOut(prelude) ||
        allowance.bytes < wrapping)
      return next;
    allowance.bytes -= wrapping;
    const std::string inner = rules(body, policy, allowance, true, notes);
    if (inner.empty())
      allowance.bytes += wrapping;
    else
      out += std::string(prelude) + "{" + inner + "}";
    return next;
  }
  if (prelude.empty() || breaksOut(prelude) || comparesSiblings(prelude) || allowance.rules == 0)
    return next;
  const std::string kept =
      std::string(prelude) + "{" + boundedDeclarations(body, policy, notes) + "}";
  // A rule too large for the bytes left ends the whole sheet. Setting rules to 0 also stops every
  // enclosing rules loop, and returning css.size() skips the rest of this text.
  if (kept.size() > allowance.bytes) {
    allowance.rules = 0;
    return css.size();
  }
  out += kept;
  --allowance.rules;
  allowance.bytes -= kept.size();
  return next;
}

std::string rules(std::string_view css, const CssPolicy& policy, StyleSheetAllowance& allowance,
                  bool insideMedia, CssNotes& notes) {
  std::string out;
  std::size_t at = 0;
  // Stops as soon as no rules are left in the allowance, even in the middle of the text.
  while (at < css.size() && allowance.rules > 0) {
    while (at < css.size() && space(css[at])) ++at;
    if (at < css.size()) at = rule(css, at, policy, allowance, insideMedia, notes, out);
  }
  return out;
}

}  // namespace

std::string decimal(double value) {
  char text[32];
  // Example: 153.846 prints as "153.85". 2000 prints as "2000.00", loses its zeros to "2000." and
  // then loses its point.
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string out = text;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out;
}

std::string boundedDeclarations(std::string_view css, const CssPolicy& policy, CssNotes& notes) {
  // Comments are stripped here as well, so a style attribute passed straight in is treated like a
  // rule's body.
  const std::string text = withoutComments(css);
  const std::string_view all = text;
  std::string out;
  std::size_t at = 0;
  while (at < all.size()) {
    // Declarations are split at ';' outside strings and brackets, and the last one may lack its
    // ';'. Then at = end + 1 goes past the end and the loop stops.
    std::size_t end = findOutside(all, at, ";");
    if (end == std::string_view::npos) end = all.size();
    const std::string_view declaration = all.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = findOutside(declaration, 0, ":");
    // A piece with no ':' outside strings, such as the empty one in ";;", is dropped.
    if (colon == std::string_view::npos) continue;
    std::string property(trimmed(declaration.substr(0, colon)));
    for (char& c : property)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    std::string value(trimmed(declaration.substr(colon + 1)));
    if (property.empty() || property.starts_with("-qt-") || property.starts_with("qt-")) continue;
    // Only float: left or float: right counts, so float: none stays and sets no note even when
    // floats are barred.
    if (property == "float" && (startsWithWord(value, "left") || startsWithWord(value, "right"))) {
      if (!policy.floats) continue;
      notes.floated = true;
    }
    // startsWithWord takes '-' as the end of a word, so pre-wrap and pre-line count as unwrapped
    // as well.
    if (property == "white-space" &&
        (startsWithWord(value, "nowrap") || startsWithWord(value, "pre")))
      notes.unwrapped = true;
    // Without local files every url() is removed. A value that held only a url() is then empty,
    // and the declaration goes.
    if (!policy.localFiles) value = std::string(trimmed(withoutUrls(value)));
    if (value.empty() || breaksOut(property) || breaksOut(value)) continue;
    out += property;
    out += ':';
    // The font shorthand uses the font-size limit, so every number in it, the line height
    // included, is capped at 200 pixels' worth.
    out += clampedNumbers(value, property == "font-size" || property == "font");
    out += ';';
  }
  return out;
}

std::string boundedStyleSheet(std::string_view css, const CssPolicy& policy,
                              StyleSheetAllowance& allowance, CssNotes& notes) {
  return rules(withoutComments(css), policy, allowance, false, notes);
}

}  // namespace qkv
