#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>

namespace qkv {
namespace {

namespace fs = std::filesystem;

std::error_code systemError(int error) {
  return {error != 0 ? error : EIO, std::generic_category()};
}

// The temporary files of a target are named ".<name>.tmp<pid>-<n>": hidden, beside the target so
// that the rename stays on one file system, and telling which process wrote them.
std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp";
}

bool allDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote this temporary file of the target, or nothing for any other name.
std::optional<pid_t> writerOf(std::string_view entry, std::string_view prefix) {
  if (!entry.starts_with(prefix)) return std::nullopt;
  entry.remove_prefix(prefix.size());
  const size_t dash = entry.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pid = entry.substr(0, dash);
  if (!allDigits(pid) || !allDigits(entry.substr(dash + 1)) || pid.size() > 9) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool processRuns(pid_t pid) {
  return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// A process killed while it wrote leaves its temporary file, as large as what it had written.
// Only files whose writer has ended go: one that runs may be writing its file right now.
void removeLeftovers(const fs::path& folder, const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = writerOf(entry.path().filename().string(), prefix);
    if (writer && *writer != ::getpid() && !processRuns(*writer)) fs::remove(entry.path(), error);
  }
}

std::error_code writeAll(int fd, std::string_view bytes, const WriteSome& write) {
  size_t written = 0;
  while (written < bytes.size()) {
    errno = 0;
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return systemError(n == 0 ? ENOSPC : errno);
    written += static_cast<size_t>(n);
  }
  return {};
}

// The rename is an entry of the folder: until the folder is synced, a power cut may leave the old
// entry. A folder that cannot be opened for it (no right to read it) is left as it is.
std::error_code syncFolder(const fs::path& folder, const SyncToDisk& sync) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  std::error_code error;
  // A file system that cannot sync a folder says so with EINVAL; it has nothing to keep.
  if (sync(fd) != 0 && errno != EINVAL) error = systemError(errno);
  ::close(fd);
  return error;
}

}  // namespace

std::error_code replaceFileAtomically(const fs::path& target, std::string_view bytes) {
  return replaceFileAtomically(
      target, bytes, [](int fd, const char* data, size_t size) { return ::write(fd, data, size); });
}

std::error_code replaceFileAtomically(const fs::path& target, std::string_view bytes,
                                      const WriteSome& write, const SyncToDisk& sync) {
  if (target.filename().empty()) return systemError(EISDIR);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code error;
  if (!fs::is_directory(folder, error))
    return systemError(fs::exists(folder, error) ? ENOTDIR : ENOENT);
  removeLeftovers(folder, target);

  static std::atomic<unsigned> counter{0};
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder / (temporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return systemError(errno);
  }
  if (fd < 0) return systemError(EEXIST);

  error = writeAll(fd, bytes, write);
  // The replacement keeps the permissions the user gave the old file.
  struct stat old {};
  if (!error && ::stat(target.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
    error = systemError(errno);
  // On disk before the rename, so a crash cannot leave an empty file in place of the old one.
  if (!error && sync(fd) != 0) error = systemError(errno);
  if (::close(fd) != 0 && !error) error = systemError(errno);
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = systemError(errno);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  return syncFolder(folder, sync);
}

}  // namespace qkv
