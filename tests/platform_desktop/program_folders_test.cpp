// The program folder is the executable's, whatever the current folder is.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/linux/desktop/program_folders.h"

namespace qkv {
namespace {

TEST(ProgramFoldersTest, TheProgramFolderIsTheExecutablesAndTheCurrentFolderFollowsChanges) {
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path before = std::filesystem::current_path();
  QTemporaryDir elsewhere;
  std::filesystem::current_path(elsewhere.path().toStdString());

  ProgramFolders folders;
  const std::filesystem::path program = folders.programFolder();
  const std::filesystem::path current = folders.currentFolder();
  std::filesystem::current_path(before);

  EXPECT_TRUE(std::filesystem::equivalent(program, executable.parent_path()));
  EXPECT_TRUE(std::filesystem::equivalent(current, elsewhere.path().toStdString()));
}

}  // namespace
}  // namespace qkv
