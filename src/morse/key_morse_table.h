#pragma once
// The keys that the key echo shows and sounds in Morse, by the German keyboard's key codes.

#include <optional>

#include "runtime/text.h"

namespace qkv {

struct KeyMorse {
  const char16_t* shown;        // the text for the echo display; nullptr keeps the display
  const char16_t* signs;        // "." and "-", played from left to right
  double pause = 0;             // the space bar's wait in place of signs
  bool shortFirstDash = false;  // X waits 0.3 seconds after its first dash
};

// The entry of a key; nothing for a key without one. Shift, Ctrl and Alt make no difference,
// except on the key "." (190), which echoes ":" with Shift.
std::optional<KeyMorse> KeyMorseTable(int keyCode, int shift);

}  // namespace qkv
