#pragma once
// The one sample format inside the program's audio: 32-bit float, stereo, 44100 frames a second.
// 44100 is twice espeak-ng's 22050, so speech needs no fractional resampling.

#include <cstddef>
#include <vector>

namespace qkv {

inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

// A decoded sound, ready for the mixer: interleaved left/right samples from -1 to 1.
struct AudioClip {
  std::vector<float> samples;
  size_t frames() const { return samples.size() / kMixChannels; }
};

}  // namespace qkv
