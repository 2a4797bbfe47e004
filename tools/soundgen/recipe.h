#pragma once
// A sound recipe: one line of a recipe file, "<name> <kind> key=value ...", where a value with
// blanks is written in double quotes and "#" starts a comment line. Example:
//   punkt   tone    freq=800 ms=80 channels=2

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace qkv::soundgen {

struct Recipe {
  int line = 0;  // in its file, for messages
  std::string name;
  std::string kind;
  std::map<std::string, std::string> values;
};

// All recipes of a file; on a malformed line, `error` names it and the result is empty.
std::vector<Recipe> parseRecipes(std::istream& in, std::string& error);

}  // namespace qkv::soundgen
