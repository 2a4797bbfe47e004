#pragma once
// The pointer aids of the Morse window: the pointer onto the mouse key (or another marked spot),
// and held inside the pink box around the mouse key or around "3-Maus".

#include "runtime/controls.h"

namespace qkv {

// The pointer onto the centre of a marker shape of the Morse window.
void SetMouseToShape(Shape& shape);
// The pointer onto the mouse Morse key.
void SetMouseToMorseKey();
// Holds the pointer inside the pink box around the mouse key, where the box lies on the screen
// now; the place stays when the window moves afterwards. The confinement is the Morse window's:
// it ends when that window is hidden or closed.
void ConfineMouseToMorseKey();
// The same for the pink box around "3-Maus".
void ConfineMouseToThreeButtonKey();
// Frees the pointer from the Morse window's confinement; one that another window set stays.
void ReleaseMouseConfinement();

}  // namespace qkv
