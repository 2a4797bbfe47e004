#pragma once
// Pages under the help browser's 4 MiB cap that once crashed it, froze it or filled the memory
// (deep or wide tables, long words, deep nesting, many rules, attributes or end tags), and one
// from the net that names pictures of this computer. Each is made from a short recipe, by name.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct HostilePage {
  std::string name;
  std::string what;  // what the page holds, as the report's table says it
};

// Every page, in the report's order.
const std::vector<HostilePage>& hostilePages();

// The page's bytes (UTF-8); `programFolder` is where its local pictures lie. Empty for a name
// that is none.
std::string hostilePage(const std::string& name, const std::filesystem::path& programFolder);

}  // namespace bench
