/*
 * Reads and writes the fixed words and numbers of the files. numberSpelling trims blanks, checks
 * that the text is a sign, digits and at most one point, and turns it into ASCII. The number
 * readers hand that spelling to std::from_chars, which reports overflow and any leftover
 * characters. readBooleanWord tries its four words first, then a whole number.
 */
#include "runtime/words.h"

#include <charconv>
#include <string>

namespace qkv {
namespace {

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

TextView withoutBlanks(TextView text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Only the text's ASCII capitals are folded, so word must be given in lower case. When the sizes
// differ, the answer is false at once.
bool equalsIgnoringAsciiCase(TextView text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}

// The text as ASCII when it is a sign followed by digits with at most one point among them and at
// least one digit; otherwise nothing. The sign "+" is dropped because std::from_chars refuses it.
std::optional<std::string> numberSpelling(TextView text, bool pointAllowed) {
  text = withoutBlanks(text);
  std::string ascii;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    if (text.front() == u'-') ascii.push_back('-');
    text.remove_prefix(1);
  }
  bool sawDigit = false;
  bool sawPoint = false;
  for (const char16_t c : text) {
    if (isDigit(c)) {
      sawDigit = true;
    } else if (c == u'.' && pointAllowed && !sawPoint) {
      sawPoint = true;
    } else {
      return std::nullopt;
    }
    // Only digits and at most one point reach here, so narrowing each to char keeps its value.
    ascii.push_back(static_cast<char>(c));
  }
  // A sign or a point alone, such as "-" or ".", is no number.
  if (!sawDigit) return std::nullopt;
  return ascii;
}

}  // namespace

Text booleanWord(bool value) {
  return value ? u"Wahr" : u"Falsch";
}

std::optional<bool> readBooleanWord(TextView text) {
  const TextView word = withoutBlanks(text);
  if (equalsIgnoringAsciiCase(word, "wahr") || equalsIgnoringAsciiCase(word, "true")) return true;
  if (equalsIgnoringAsciiCase(word, "falsch") || equalsIgnoringAsciiCase(word, "false")) {
    return false;
  }
  // Any whole number counts, however long: only its being zero matters.
  const auto digits = numberSpelling(word, false);
  if (!digits) return std::nullopt;
  // True for any digit other than 0, so "-000" is false and "007" is true. There is no conversion,
  // so a long number cannot overflow.
  return digits->find_first_not_of("-0") != std::string::npos;
}

std::optional<double> readPointNumber(TextView text) {
  const auto spelling = numberSpelling(text, true);
  if (!spelling) return std::nullopt;
  double value = 0;
  const char* end = spelling->data() + spelling->size();
  const auto [stop, error] =
      std::from_chars(spelling->data(), end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<long long> readWholeNumber(TextView text) {
  const auto spelling = numberSpelling(text, false);
  if (!spelling) return std::nullopt;
  long long value = 0;
  const char* end = spelling->data() + spelling->size();
  // A value past long long's range gives result_out_of_range, hence nothing.
  const auto [stop, error] = std::from_chars(spelling->data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace qkv
