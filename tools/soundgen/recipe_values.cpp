/*
 * Reads a recipe's values by type. Every lookup goes through find, which records each key asked
 * for, so checkAllUsed, called once all readers have run, can name any key that no reader wanted.
 * An absent key yields the caller's fallback, and a malformed one throws a runtime_error naming
 * the key.
 */
#include "recipe_values.h"

#include <sstream>
#include <stdexcept>

namespace qkv::soundgen {
namespace {

double parseNumber(const std::string& key, const std::string& text) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be consumed: "80ms" stops after "80" and fails, and "" makes stod throw,
  // which leaves used at 0.
  if (used == 0 || used != text.size())
    throw std::runtime_error("\"" + key + "\" is not a number: " + text);
  return value;
}

}  // namespace

const std::string* RecipeValues::find(const std::string& key) {
  used_.insert(key);
  const auto found = recipe_.values.find(key);
  return found == recipe_.values.end() ? nullptr : &found->second;
}

double RecipeValues::number(const std::string& key, double fallback) {
  const std::string* value = find(key);
  return value ? parseNumber(key, *value) : fallback;
}

std::vector<double> RecipeValues::numbers(const std::string& key, std::vector<double> fallback) {
  const std::string* value = find(key);
  if (!value) return fallback;
  std::vector<double> out;
  std::stringstream list(*value);
  // getline drops a trailing comma, so "880," gives one number, but "880,,1320" fails on its empty
  // item.
  for (std::string item; std::getline(list, item, ',');) out.push_back(parseNumber(key, item));
  if (out.empty()) throw std::runtime_error("\"" + key + "\" is empty");
  return out;
}

std::string RecipeValues::text(const std::string& key, const std::string& fallback) {
  const std::string* value = find(key);
  return value ? *value : fallback;
}

std::string RecipeValues::choice(const std::string& key, const std::vector<std::string>& choices) {
  const std::string* value = find(key);
  // choices must not be empty, because front() is taken when the key is absent.
  if (!value) return choices.front();
  for (const auto& c : choices)
    if (c == *value) return c;
  throw std::runtime_error("\"" + key + "\" cannot be " + *value);
}

void RecipeValues::checkAllUsed() const {
  // Walks the recipe's own keys, so asking for keys the recipe lacks never throws here.
  for (const auto& [key, value] : recipe_.values)
    if (!used_.count(key)) throw std::runtime_error("unknown key \"" + key + "\"");
}

}  // namespace qkv::soundgen
