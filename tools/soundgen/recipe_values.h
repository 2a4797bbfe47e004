#pragma once
// Typed access to a recipe's key=value pairs that notices keys nobody asked for, so a misspelt
// key stops the build instead of being ignored.

#include <set>
#include <string>
#include <vector>

#include "recipe.h"

namespace qkv::soundgen {

class RecipeValues {
 public:
  explicit RecipeValues(const Recipe& recipe) : recipe_(recipe) {}

  double number(const std::string& key, double fallback);
  // A comma-separated list such as "880,1320"; `fallback` when the key is absent.
  std::vector<double> numbers(const std::string& key, std::vector<double> fallback);
  std::string text(const std::string& key, const std::string& fallback);
  // One of `choices`; the first when the key is absent.
  std::string choice(const std::string& key, const std::vector<std::string>& choices);

  // Throws when the recipe holds a key that was never asked for.
  void checkAllUsed() const;

 private:
  const std::string* find(const std::string& key);

  const Recipe& recipe_;
  std::set<std::string> used_;
};

}  // namespace qkv::soundgen
