#pragma once
// The program folder (the folder of the executable) and the current folder.

#include <filesystem>

namespace qkv {

class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::filesystem::path programFolder() = 0;
  virtual std::filesystem::path currentFolder() = 0;
};

// Fixed folders, as a test or a program that knows its folder sets them.
class FixedFolders : public Folders {
 public:
  FixedFolders(std::filesystem::path program, std::filesystem::path current)
      : program_(std::move(program)), current_(std::move(current)) {}
  std::filesystem::path programFolder() override { return program_; }
  std::filesystem::path currentFolder() override { return current_; }

 private:
  std::filesystem::path program_, current_;
};

}  // namespace qkv
