#pragma once
// The program's page host: local addresses open the pages of the program folder. Remote pages are
// not served yet; an address of a web server gives no document.

#include <filesystem>

#include "pages/program_folder_pages.h"
#include "runtime/browser.h"

namespace qkv {

class ProgramPageHost : public PageHost {
 public:
  explicit ProgramPageHost(const std::filesystem::path& programFolder) : local_(programFolder) {}

  // Where the C++ implementations of the local pages are registered.
  PageRegistry& localPages() { return local_.registry(); }

  std::unique_ptr<Document> open(TextView address, Browser& browser) override;

 private:
  ProgramFolderPages local_;
};

}  // namespace qkv
