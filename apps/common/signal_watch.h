#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly end of the program, so that an end by signal
// also gives the screen its mode back and removes the tray icon.

#include <functional>

namespace qkv {

// Calls `end` from the event loop when one of the signals arrives.
void watchEndSignals(std::function<void()> end);

}  // namespace qkv
