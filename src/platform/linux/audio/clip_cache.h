#pragma once
// Decoded cues by path, so a Morse rhythm does not decode the same file for every dot. A file
// that changes on disk (time or size) is decoded again; a file that cannot be read is not
// remembered, so it plays once it appears.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/linux/audio/audio_clip.h"

namespace qkv {

class ClipCache {
 public:
  // The decoded clip, or null for silence.
  std::shared_ptr<const AudioClip> get(const std::filesystem::path& file);

 private:
  struct Entry {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const AudioClip> clip;
  };
  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace qkv
