#pragma once
// The colours of the Morse window, and the size of its audio panel, shared by the files of its
// concerns.

#include "runtime/design.h"

namespace qkv::morse_look {

inline constexpr Color kFocus = 0x0080FFFF;     // a control with the focus; also the Morse line
inline constexpr Color kPink = 0x00C0C0FF;      // the boxes around the mouse keys
inline constexpr Color kOrange = 0x0080C0FF;    // help buttons and the help-option panel
inline constexpr Color kListGrey = 0x00E0E0E0;  // the collected list
inline constexpr int kAudioPanelHeight = 3735;  // twips: the audio panel as designed

}  // namespace qkv::morse_look
