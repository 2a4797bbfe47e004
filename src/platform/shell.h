#pragma once
// Opening files, web addresses and mailto: links with the desktop's own programs, and starting
// programs. Targets travel as one argument each and never through a command interpreter.

#include <filesystem>
#include <vector>

#include "runtime/text.h"

namespace qkv {

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands the target to the desktop's opener; false when it could not be handed over.
  virtual bool open(TextView target) = 0;
  // Starts a program with its arguments, detached; false when it could not be started.
  virtual bool startProgram(const std::filesystem::path& program,
                            const std::vector<Text>& arguments) = 0;
  // Opens the desktop's file search on a folder.
  virtual bool searchFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace qkv
