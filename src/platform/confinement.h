#pragma once
// The pointer's confinement belongs to the window that set it: it ends when that window is hidden
// or unloaded, whichever statement or route does it, and with every window at the end of the
// program. Window code only confines and releases; it never has to remember to give it back.

namespace qkv {

class Pointer;
class Runtime;

void tieConfinementToWindows(Runtime& runtime, Pointer& pointer);

}  // namespace qkv
