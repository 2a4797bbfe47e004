#pragma once
// The main program as a whole: how it starts and what every end of it does.

#include <functional>

#include "runtime/runtime.h"

namespace qkv {

// Every end of the program, whichever window ends it: the pointer is freed, the screen gets back
// the mode it had before this run changed it, the desktop shows again and the tray icon goes;
// then `quit`. A confinement of the pointer also ends when the window that set it hides.
// Needs the platform installed.
void installProgramEnd(Runtime& runtime, std::function<void()> quit);

// Starts the program: the start window with its whole start-up, then shown.
void startQuillet(Runtime& runtime, std::function<void()> quit);

}  // namespace qkv
