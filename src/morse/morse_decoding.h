#pragma once
// The decode table of the Morse line: ordered replacement steps, each a pattern and its
// replacement. The order is binding: short patterns without blanks also match inside longer
// codes, so every longer code that contains them is replaced first.

#include <array>

#include "morse/morse_window.h"

namespace qkv {

struct MorseDecodeStep {
  const char16_t* pattern;
  const char16_t* replacement;
  // Where a step reads its pattern or replacement from a parameter box of the window instead.
  TextBox morse::*patternBox = nullptr;
  TextBox morse::*replacementBox = nullptr;
};

extern const std::array<MorseDecodeStep, 52> MorseDecodeTable;

}  // namespace qkv
