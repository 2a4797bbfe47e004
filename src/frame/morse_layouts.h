#pragma once
// The arrangements that launchers apply to the Morse window before use: an ordered list of steps,
// each writing one property of the Morse window. A step that fails is skipped; a value that
// changes a control runs its handler before the next step.

#include <optional>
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
    FixedLeft,  // the value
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

// Where an opener departs from a layout as it stands; the steps keep their order.
struct MorseLayoutDifferences {
  std::optional<int> height;                     // another height
  std::optional<MorseLayoutStep> top;            // another top, relative or fixed
  std::optional<MorseLayoutStep::Kind> leftOut;  // a step left out
};

// Keying with the mouse key, spoken: the keying panel in view, the pointer on the key.
extern const MorseLayout KeyingLayout;
// A text played as Morse: the audio panel in view, placed under the start window.
extern const MorseLayout AudioLayout;
// The same from the tray: a little shorter, and left where it is.
extern const MorseLayout TrayAudioLayout;
// The mouse keyboard's typed text: the one-line strip near the screen's top-left corner.
extern const MorseLayout MouseKeyboardLayout;
// Every change of the playback box played at once, for dictation software.
extern const MorseLayout DictationLayout;
// Every copied text played as Morse, the window kept in front.
extern const MorseLayout ClipboardMorseLayout;
// The speaking chat's lines played as Morse: a small window in the screen's top-left corner that
// plays each line as it is handed over.
extern const MorseLayout ChatLayout;

// Applies the layout's steps in order. When a step closes the Morse window (unticking clipboard
// Morse ends it), the new window is shown and gets the steps before it once more, so that the
// layout always ends with its window shown and laid out.
void MorseWindowLayout(const MorseLayout& layout, const MorseLayoutDifferences& differences = {});

}  // namespace qkv
