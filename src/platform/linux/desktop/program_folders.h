#pragma once
// The folders of the running program: its own (where the executable lies, whatever folder it was
// started from) and the current folder.

#include "platform/folders.h"

namespace qkv {

class ProgramFolders : public Folders {
 public:
  std::filesystem::path programFolder() override;
  std::filesystem::path currentFolder() override;
};

}  // namespace qkv
