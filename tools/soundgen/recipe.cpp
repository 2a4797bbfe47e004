/*
 * Splits a recipe file into Recipe records: parseRecipes skips blank and comment lines, and
 * parseLine reads the name, the kind and then key=value pairs with two scanners that move one
 * shared position along the line. The first malformed line stops the parse, and the error names
 * that line's number while the result is empty.
 */
#include "recipe.h"

#include <cctype>

namespace qkv::soundgen {
namespace {

void skipBlanks(const std::string& text, size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

std::string word(const std::string& text, size_t& at) {
  const size_t start = at;
  // Stops at a blank or at '=', so "freq=800" gives "freq" and leaves `at` on the '=' for the
  // caller to check.
  while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '=')
    ++at;
  return text.substr(start, at - start);
}

// Parses one non-empty, non-comment line into `recipe`; returns an error message or "".
std::string parseLine(const std::string& text, Recipe& recipe) {
  size_t at = 0;
  skipBlanks(text, at);
  recipe.name = word(text, at);
  skipBlanks(text, at);
  recipe.kind = word(text, at);
  if (recipe.name.empty() || recipe.kind.empty()) return "expected a name and a kind";
  for (skipBlanks(text, at); at < text.size(); skipBlanks(text, at)) {
    const std::string key = word(text, at);
    if (key.empty() || at >= text.size() || text[at] != '=') return "expected key=value";
    ++at;
    std::string value;
    // A quoted value runs to the next double quote, with no escapes; a bare value ends at a blank
    // and may be empty, as in "ms= ".
    if (at < text.size() && text[at] == '"') {
      const size_t close = text.find('"', at + 1);
      if (close == std::string::npos) return "unclosed quote";
      value = text.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      value = word(text, at);
    }
    // emplace keeps the first value of a repeated key and reports the clash through a false
    // second.
    if (!recipe.values.emplace(key, value).second) return "\"" + key + "\" given twice";
  }
  return "";
}

}  // namespace

std::vector<Recipe> parseRecipes(std::istream& in, std::string& error) {
  std::vector<Recipe> recipes;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    size_t first = 0;
    skipBlanks(text, first);
    // Only a '#' as the first non-blank marks a comment; a later '#' is read as part of a word.
    if (first == text.size() || text[first] == '#') continue;
    Recipe recipe;
    recipe.line = line;
    if (const std::string problem = parseLine(text, recipe); !problem.empty()) {
      error = "line " + std::to_string(line) + ": " + problem;
      return {};
    }
    recipes.push_back(std::move(recipe));
  }
  return recipes;
}

}  // namespace qkv::soundgen
