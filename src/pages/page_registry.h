#pragma once
// The C++ implementations of the local pages, by the file name of the page as it is written
// (case counts): a navigation to that file in the program folder shows the implementation.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "runtime/browser.h"

namespace qkv {

class PageRegistry {
 public:
  // Makes the page's document; receives the path of the page file that was opened.
  using Factory = std::function<std::unique_ptr<Document>(const std::filesystem::path& file)>;

  // Registers (or replaces) the implementation of the page of that file name.
  void add(TextView fileName, Factory factory);
  // Registers a page class constructed from the page file's path.
  template <class Page>
  void add(TextView fileName) {
    add(fileName, [](const std::filesystem::path& file) { return std::make_unique<Page>(file); });
  }
  // nullptr when no page of that file name is registered.
  const Factory* find(TextView fileName) const;

 private:
  std::map<Text, Factory, std::less<>> factories_;
};

}  // namespace qkv
