#pragma once
// Reads a sound file through libsndfile and converts it to the mixer's format.

#include <filesystem>
#include <optional>

#include "platform/linux/audio/audio_clip.h"

namespace qkv {

// Any file libsndfile reads (WAV in practice), any rate, mono (played on both speakers) or
// stereo; of more channels the first two. Nothing for a missing, unreadable, empty or implausibly
// long file (about ten minutes and more), which the program treats as silence.
std::optional<AudioClip> readClip(const std::filesystem::path& file);

}  // namespace qkv
