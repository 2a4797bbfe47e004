#pragma once
// The program's debug output about timing: why a rhythm of sounds had to stretch an interval (a
// wait that ended late, a cue that came late for its frame, a sound stream that ran dry) and
// what the sound thread's priority is. Off unless the environment variable QKV_TIMING_DEBUG is
// set (to anything but "0"); then each line goes to the standard error.

#include <string>

namespace qkv {

bool timingDebugOn();
// One line, written at once, from any thread.
void timingDebug(const std::string& line);

}  // namespace qkv
