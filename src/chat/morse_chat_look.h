#pragma once
// The Morse chat's colours and pointers, shared by its control table and its hover colours.

#include "runtime/design.h"

namespace qkv::morse_chat_look {

inline constexpr Color kLightGrey = 0x00E0E0E0;    // the grey buttons
inline constexpr Color kLightYellow = 0x0080FFFF;  // the one-button key's second picture
inline constexpr Color kBlue = 0x00FF0000;         // the status line, the held key's frame
inline constexpr Color kDarkBlue = 0x00800000;     // the line that flashes at each change
inline constexpr Color kDarkGrey = 0x00404040;     // behind the sign being played
inline constexpr Color kGreen = 0x0000FF00;        // the store's text

// The window's own pointer over what can be clicked.
inline constexpr const char16_t* kHandPointer = u"bilder/zeiger.png";

// The pictures that the cells of a played letter show; the empty one lets the area's own colour
// show, on the cells and on the keys and red boxes.
inline constexpr const char16_t* kDotPicture = u"bilder/punkt.png";
inline constexpr const char16_t* kDashPicture = u"bilder/strich.png";
inline constexpr const char16_t* kEmptyPicture = u"bilder/leer.png";
// The web-site pictures and the help window's icon.
inline constexpr const char16_t* kIconPicture = u"bilder/icon.png";
inline constexpr const char16_t* kSmallIconPicture = u"bilder/verstecken.png";

}  // namespace qkv::morse_chat_look
