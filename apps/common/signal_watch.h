#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an orderly end of the program, so that an end by signal
// also gives the screen its mode back and removes the tray icon; and keeps a file-size limit from
// ending the program at all.

#include <functional>

namespace qkv {

// Calls `end` from the event loop when one of the signals arrives.
void watchEndSignals(std::function<void()> end);

// A write past the file-size limit (ulimit -f, prlimit) then fails with EFBIG, which the writer
// reports as it reports a full disk, instead of SIGXFSZ ending the program with the user's words.
// Called first in main, before any thread starts.
void ignoreFileSizeSignal();

}  // namespace qkv
