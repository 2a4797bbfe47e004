/*
 * Keeps decoded clips by path and reuses one while the file's modification time and size are
 * unchanged, decoding the file again otherwise.
 */
#include "platform/linux/audio/clip_cache.h"

#include <system_error>

#include "platform/linux/audio/wav_clip.h"

namespace qkv {

std::shared_ptr<const AudioClip> ClipCache::get(const std::filesystem::path& file) {
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(file, error);
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  // A file that cannot be examined or decoded loses its entry and yields null.
  if (error) {
    entries_.erase(file);
    return nullptr;
  }
  auto found = entries_.find(file);
  if (found != entries_.end() && found->second.modified == modified && found->second.size == size)
    return found->second.clip;

  auto clip = readClip(file);
  if (!clip) {
    entries_.erase(file);
    return nullptr;
  }
  // Callers holding an older clip keep it alive after its entry is replaced.
  auto shared = std::make_shared<const AudioClip>(std::move(*clip));
  entries_[file] = Entry{modified, size, shared};
  return shared;
}

}  // namespace qkv
