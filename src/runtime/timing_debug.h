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

// A late wake-up has one of three causes: the thread was busy (its own work, or a toolkit's
// between the loop's passes), it was ready but waited for a processor (a busy machine), or the
// wake-up itself came late. The thread's own account from the kernel tells them apart: a loop
// marks where it goes back to waiting, and a late start says what the thread did since.
void markThreadWaiting();
// ", of the N ms since the thread last went to wait: R ms running, Q ms ready and waiting for a
// processor", or nothing where the kernel keeps no such account.
std::string threadAccountSinceWaiting();

}  // namespace qkv
