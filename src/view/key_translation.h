#pragma once
// The user's keys as the program's keystrokes: the key codes of the German PC keyboard that the
// program's key tables are made for, the shift state and the typed character.

#include <QString>
#include <Qt>
#include <optional>

#include "runtime/keys.h"

namespace qkv::view {

// Shift=1, Ctrl=2, Alt=4; Super (the Windows key) is in no shift state, the keystroke marks it.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The keystroke for a key press; nothing for keys that have no code (media keys and the like).
// A character that no key of the layout types on its own comes as the code of a typed packet.
std::optional<KeyStroke> keyStrokeFor(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const QString& text);

// Whether a key that no control and no menu took goes on to the widget. Alt with a character types
// nothing on the platform the windows were made for, where it only looks for an access key or a
// menu, and neither does Ctrl with Alt: AltGr, which types, comes on X without them. A key held
// with Super (the Windows key) is the desktop's and never edits a box.
bool reachesWidget(Qt::KeyboardModifiers modifiers, const QString& text);

inline constexpr int kPacketKey = 231;  // a character with no key of its own

}  // namespace qkv::view
