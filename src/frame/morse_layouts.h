#pragma once
// The arrangements that launchers apply to the Morse window before use: an ordered list of steps,
// each writing one property of the Morse window. A step that fails is skipped; a value that
// changes a control runs its handler before the next step.

#include <vector>

#include "runtime/text.h"

namespace qkv {

struct MorseLayoutStep {
  enum class Kind {
    Show,       // show the window, creating it with its start-up
    Caption,    // the layout's caption
    Frame,      // the audio panel shown (1) or hidden (0)
    Height,     // outer height, twips
    Check6,     // dictation mode
    Check8,     // clipboard Morse
    Check9,     // topmost switch of the audio panel
    Lights,     // the indicator panel shown
    Focus,      // the focus into the playback box
    Top,        // the start window's top plus the value
    FixedTop,   // the value
    Left,       // the start window's left plus the value
    HelpLabel,  // "RRRRR" into the help label
    Key,        // "A-zu" pressed: focus and pointer onto the mouse key
    Check12,    // help mirror
  };
  Kind kind;
  int value = 0;
};

struct MorseLayout {
  Text caption;
  std::vector<MorseLayoutStep> steps;
};

// Keying with the mouse key, spoken: the keying panel in view, the pointer on the key.
extern const MorseLayout KeyingLayout;

void MorseWindowLayout(const MorseLayout& layout);

}  // namespace qkv
