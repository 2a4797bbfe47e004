// Replacing a file in one step: a write that fails (a full disk, a folder the user may not write
// to) leaves the old file whole and no temporary file; temporary files that a killed process left
// go with the next write of their file, those of a running process stay.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/ordinary_user.h"

namespace qkv {
namespace {

namespace fs = std::filesystem;

struct AtomicFileTest : ::testing::Test {
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qkv-atomic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    ::chmod(folder.c_str(), 0700);
    fs::remove_all(folder);
  }
  static std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  fs::path folder;
};

// A disk with room for so many bytes: the writes go through until it is full, then fail.
WriteSome diskWithRoom(size_t room, int failure) {
  auto used = std::make_shared<size_t>(0);
  return [=](int fd, const char* bytes, size_t size) -> ssize_t {
    if (*used >= room) {
      errno = failure;
      return -1;
    }
    const ssize_t n = ::write(fd, bytes, std::min(size, room - *used));
    if (n > 0) *used += static_cast<size_t>(n);
    return n;
  };
}

struct FullDiskCase {
  const char* name;
  size_t room;
  int failure;
};
void PrintTo(const FullDiskCase& c, std::ostream* os) {
  *os << c.name;
}

class AtomicFileFullDiskTest : public AtomicFileTest,
                               public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(AtomicFileFullDiskTest, TheOldFileStaysWholeAndNothingIsLeft) {
  const fs::path target = folder / "briefkopf1.txt";
  const std::string old = "\"Hans Muster\r\nDorfstrasse 1\"\r\n";
  put(target, old);
  const std::string larger(20000, 'x');

  const std::error_code error =
      replaceFileAtomically(target, larger, diskWithRoom(GetParam().room, GetParam().failure));
  EXPECT_EQ(error, std::error_code(GetParam().failure, std::generic_category()));
  EXPECT_EQ(contentsOf(target), old);
  EXPECT_EQ(entries(), std::set<std::string>{"briefkopf1.txt"});
}

INSTANTIATE_TEST_SUITE_P(Failures, AtomicFileFullDiskTest,
                         ::testing::Values(FullDiskCase{"FullAtOnce", 0, ENOSPC},
                                           FullDiskCase{"FullAfterAPage", 4096, ENOSPC},
                                           FullDiskCase{"QuotaUsedUp", 100, EDQUOT},
                                           FullDiskCase{"DeviceFails", 100, EIO}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(AtomicFileTest, AFolderTheUserMayNotWriteKeepsTheOldFile) {
  const fs::path target = folder / "optionen.txt";
  put(target, "[optionen]\r\nnick=Anna\r\n");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  std::error_code error;
  {
    testing::AsOrdinaryUser user;
    error = replaceFileAtomically(target, "[optionen]\r\nnick=Bert\r\n");
  }
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(contentsOf(target), "[optionen]\r\nnick=Anna\r\n");
  EXPECT_EQ(entries(), std::set<std::string>{"optionen.txt"});
}

ssize_t plainWrite(int fd, const char* bytes, size_t size) {
  return ::write(fd, bytes, size);
}

bool isFolder(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// A power cut keeps what is on the disk: the new bytes are synced before the rename, and the
// folder, whose entry the rename changes, after it.
TEST_F(AtomicFileTest, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
  const fs::path target = folder / "optionen.txt";
  put(target, "alt");
  std::vector<std::string> syncs;
  const std::error_code error = replaceFileAtomically(target, "neu", plainWrite, [&](int fd) {
    syncs.push_back((isFolder(fd) ? "folder, the file holding " : "file, the file holding ") +
                    contentsOf(target));
    return ::fsync(fd);
  });
  EXPECT_FALSE(error);
  EXPECT_EQ(syncs, (std::vector<std::string>{"file, the file holding alt",
                                             "folder, the file holding neu"}));
}

TEST_F(AtomicFileTest, AFolderThatCannotBeSyncedIsReportedUnlessItsFileSystemCannotSyncFolders) {
  const fs::path target = folder / "briefkopf1.txt";
  struct Case {
    int failure;
    std::error_code reported;
  };
  for (const Case& c : {Case{EIO, std::error_code(EIO, std::generic_category())},
                        Case{EINVAL, std::error_code()}}) {
    put(target, "alt");
    const std::error_code error = replaceFileAtomically(target, "neu", plainWrite, [&](int fd) {
      if (!isFolder(fd)) return ::fsync(fd);
      errno = c.failure;
      return -1;
    });
    EXPECT_EQ(error, c.reported) << c.failure;
    EXPECT_EQ(contentsOf(target), "neu") << "the rename came before";
    EXPECT_EQ(entries(), std::set<std::string>{"briefkopf1.txt"});
  }
}

// A process that begins to write the file and is killed in the middle of it.
void killedWhileWriting(const fs::path& target) {
  const pid_t child = ::fork();
  if (child == 0) {
    replaceFileAtomically(target, std::string(1000, 'x'), [](int fd, const char* bytes, size_t) {
      [[maybe_unused]] const ssize_t n = ::write(fd, bytes, 10);
      ::raise(SIGKILL);
      return ssize_t{-1};
    });
    ::_exit(1);
  }
  ::waitpid(child, nullptr, 0);
}

// A process held in the middle of writing the file until finish(), or the end of the test.
class WriterHeldInTheMiddle {
 public:
  explicit WriterHeldInTheMiddle(const fs::path& target) {
    int started[2];
    if (::pipe(started) != 0 || ::pipe(hold_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(started[0]);
      ::close(hold_[1]);
      const std::error_code error =
          replaceFileAtomically(target, "spaet", [&](int fd, const char* bytes, size_t size) {
            [[maybe_unused]] const ssize_t sent = ::write(started[1], "s", 1);
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(hold_[0], &byte, 1);
            return ::write(fd, bytes, size);
          });
      ::_exit(error ? 1 : 0);
    }
    ::close(started[1]);
    ::close(hold_[0]);
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(started[0], &byte, 1);
    ::close(started[0]);
  }
  ~WriterHeldInTheMiddle() { finish(); }
  // Lets it write to its end; true when it replaced the file.
  bool finish() {
    if (child_ <= 0) return false;
    ::close(hold_[1]);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  int hold_[2] = {-1, -1};
  pid_t child_ = -1;
};

TEST_F(AtomicFileTest, AKilledWritersTemporaryFileGoesWithTheNextWriteOfItsFile) {
  const fs::path settings = folder / "optionen.txt";
  const fs::path head = folder / "briefkopf1.txt";
  put(settings, "[optionen]\r\nnick=Anna\r\n");
  put(folder / "optionen.txt.bak", "x");
  WriterHeldInTheMiddle running(settings);
  const std::set<std::string> runningOnly = entries();
  ASSERT_EQ(runningOnly.size(), 3u) << "the running writer has its temporary file";
  killedWhileWriting(settings);
  killedWhileWriting(head);
  const std::set<std::string> before = entries();
  ASSERT_EQ(before.size(), 5u) << "each killed writer left its temporary file";

  ASSERT_FALSE(replaceFileAtomically(settings, "[optionen]\r\nnick=Bert\r\n"));
  const std::set<std::string> after = entries();
  EXPECT_EQ(contentsOf(settings), "[optionen]\r\nnick=Bert\r\n");
  EXPECT_EQ(after.size(), 4u) << "only the killed writer's file of this name went";
  for (const std::string& name : runningOnly) {
    EXPECT_TRUE(after.contains(name)) << name << " of the running writer stays";
  }
  for (const std::string& name : before) {
    if (name.starts_with(".briefkopf1.txt.tmp")) {
      EXPECT_TRUE(after.contains(name)) << name << " goes when its own file is written";
    }
  }

  // The running writer's file goes where it belongs when that writer ends.
  EXPECT_TRUE(running.finish());
  EXPECT_EQ(contentsOf(settings), "spaet");
  EXPECT_EQ(entries().size(), 3u);
}

}  // namespace
}  // namespace qkv
