#pragma once
// Replacing a file in one step, for every file that holds what the user cannot lose (the
// settings, the letter head): the new bytes go into a temporary file beside the target, which is
// then renamed over it, and the folder is synced so that the rename itself is on the disk. A
// reader, a crash, a power cut or a full disk finds either the old file whole or the new one,
// never a part.

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace qkv {

// Writes some of the bytes to the descriptor as ::write does: how many it wrote, or -1 with errno.
using WriteSome = std::function<ssize_t(int fd, const char* bytes, size_t size)>;
// Puts what the descriptor (the file or its folder) holds on the disk as ::fsync does: 0, or -1
// with errno.
using SyncToDisk = std::function<int(int fd)>;

// Replaces (or creates) the file with the bytes, keeping the permissions of the file it replaces.
// Returns the system's error of the step that failed, the old file untouched and no temporary file
// left; the folder is never created. The one error that comes after the rename is the folder's
// sync: the new file then stands, but a power cut may still bring back the old one. Temporary
// files of this target that a process left when it ended in the middle of a write are removed
// first; those of a process that still runs stay.
std::error_code replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The same with the writing and syncing steps given, so that a test can fail them as a full disk
// would, or watch what is on the disk when each sync comes.
std::error_code replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                      const WriteSome& write, const SyncToDisk& sync = ::fsync);

}  // namespace qkv
