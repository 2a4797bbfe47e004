#pragma once
// The hot spots of the mouse keyboard: one row per transparent label that lies over the key
// picture, with its place inside the picture box, what its buttons write or do, and its caption.

#include <vector>

#include "runtime/design.h"
#include "runtime/text.h"

namespace qkv {

// Click keys act on a completed click of the left or the right button, both alike; press keys act
// as the button goes down, the left button writing the first character, the right the second.
enum class KeyKind { Click, Press };

enum class KeyAction {
  Write,            // the button's character into the typing field
  FocusAndWrite,    // the same, after giving the typing field the focus
  DeleteBackwards,  // as Backspace in the typing field
  DeleteForwards,   // as Delete in the typing field
  Clear,            // the typing field emptied
  OpenAddress,      // the typed text opened by the desktop
  Enter,            // the typed text handed on by the chosen mode
  StartWindow,      // the start window shown
  Exit,             // the start window shown, the keyboard closed
};

struct MouseKey {
  const char* label;
  int left, top, width, height;  // twips inside the key picture's box
  KeyKind kind;
  KeyAction action;
  Text leftText;   // what the left button writes
  Text rightText;  // what the right button writes
  Text caption;    // drawn over the picture; blank where the picture shows the key
  Font font;
  int alignment = 0;  // 0 left, 2 centred
  Text toolTip;
  Color captionColor = kBlack;
};

// The 67 hot spots in the order they lie: a later one lies above an earlier one where they
// overlap.
const std::vector<MouseKey>& MouseKeyMap();

// What a screen reader calls a character key: where its two buttons write different characters
// both, left then right ("' \""), whatever its caption shows; else its caption, or where that is
// blank the key it writes. A command key has no name of its own: the words of its caption name it
// as they stand, and the Enter key's change with the mode.
Text keyName(const MouseKey& key);

}  // namespace qkv
