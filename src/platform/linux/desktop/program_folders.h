#pragma once
// The folders of the running program: its own (where the executable lies, whatever folder it was
// started from) and the current folder.

#include <string>

#include "platform/folders.h"

namespace qkv {

class ProgramFolders : public Folders {
 public:
  std::filesystem::path programFolder() override;
  std::filesystem::path currentFolder() override;
  std::vector<std::filesystem::path> mountedFileSystems() override;
};

// The mount points of a mount table (the lines of /proc/self/mounts) that hold a device's file
// system, "/" first; blanks and other characters escaped in the table are read back.
std::vector<std::filesystem::path> deviceMountPoints(const std::string& mountTable);

}  // namespace qkv
