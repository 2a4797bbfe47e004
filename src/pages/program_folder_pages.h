#pragma once
// The local pages: files of the program folder. A file whose name has a registered
// implementation shows that implementation; any other file shows its text as a plain document
// without forms. A file that is missing, unreadable or outside the program folder gives no
// document, recorded as a quiet failure.

#include <filesystem>
#include <memory>

#include "pages/page_registry.h"

namespace qkv {

class Runtime;

class ProgramFolderPages {
 public:
  explicit ProgramFolderPages(const std::filesystem::path& programFolder);

  PageRegistry& registry() { return registry_; }
  // Whether the file is a page of the program folder with an implementation of its own.
  bool implements(const std::filesystem::path& file) const;
  std::unique_ptr<Document> open(const std::filesystem::path& file, Runtime& rt) const;

 private:
  bool inProgramFolder(const std::filesystem::path& file) const;
  static std::unique_ptr<Document> plainDocument(const std::filesystem::path& file, Runtime& rt);

  std::filesystem::path folder_;
  PageRegistry registry_;
};

}  // namespace qkv
