#pragma once
// The program folder (the folder of the executable), the current folder and the mounted file
// systems.

#include <filesystem>
#include <vector>

namespace qkv {

class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::filesystem::path programFolder() = 0;
  virtual std::filesystem::path currentFolder() = 0;
  // Where the file systems of the machine's disks and drives are mounted, the root first.
  virtual std::vector<std::filesystem::path> mountedFileSystems() { return {"/"}; }
};

// Fixed folders, as a test or a program that knows its folder sets them.
class FixedFolders : public Folders {
 public:
  FixedFolders(std::filesystem::path program, std::filesystem::path current)
      : program_(std::move(program)), current_(std::move(current)) {}
  std::filesystem::path programFolder() override { return program_; }
  std::filesystem::path currentFolder() override { return current_; }
  std::vector<std::filesystem::path> mountedFileSystems() override { return mounts; }
  std::vector<std::filesystem::path> mounts{"/"};

 private:
  std::filesystem::path program_, current_;
};

}  // namespace qkv
