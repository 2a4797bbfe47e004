// The program folder is the executable's, whatever the current folder is; the mounted file
// systems come from the mount table.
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

namespace qkv {
namespace {

// Only the file systems of devices are offered, the root first, each once, blanks read back.
TEST(MountedFileSystems, TheDevicesMountPointsOfAMountTable) {
  const std::string table =
      "proc /proc proc rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "/dev/sda1 / ext4 rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/Mein\\040Stick vfat rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n";
  EXPECT_EQ(deviceMountPoints(table),
            (std::vector<std::filesystem::path>{"/", "/home", "/media/Mein Stick"}));
  EXPECT_EQ(deviceMountPoints(""), std::vector<std::filesystem::path>{"/"});
}

}  // namespace
}  // namespace qkv
