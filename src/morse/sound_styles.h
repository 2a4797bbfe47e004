#pragma once
// The eight sound styles of Morse playback: each style's sounds and waits, its gaps and its help.

#include <optional>

#include "runtime/text.h"

namespace qkv {

struct SoundStyle {
  const char16_t* dotSound;  // with "Stereo Morsen" ticked
  const char16_t* dotMonoSound;
  double dotWait;  // seconds from the start of the sound to the next token
  const char16_t* dashSound;
  const char16_t* dashMonoSound;
  double dashWait;
  const char16_t* letterGap;  // the captions a style change writes
  const char16_t* wordGap;
};

// By the index of the style button: "S1.", "S2", "100.", "150.", "Trommel", "Extra L+R.",
// "Extra", "Normal.".
inline constexpr int kSoundStyleCount = 8;
inline constexpr int kDrumStyle = 4;
inline constexpr int kLeftRightStyle = 5;
extern const SoundStyle SoundStyleTable[kSoundStyleCount];

// A gap caption in seconds: digits with at most one point or comma as the decimal separator.
// Anything else ("abc", "1e3", "-1", "") is no number and gives no wait.
std::optional<double> gapSeconds(TextView caption);

}  // namespace qkv
