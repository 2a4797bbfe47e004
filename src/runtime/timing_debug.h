#pragma once
// The program's debug output about timing: why a rhythm of sounds had to stretch an interval (a
// wait that ended late, a cue that came late for its frame, a sound stream that ran dry), why a
// key's answer came late (an input event that reached its handler late) and what the sound
// thread's priority is. Off unless the environment variable QKV_TIMING_DEBUG is
// set (to anything but "0"); then each line goes to the standard error.

#include <cstdint>
#include <optional>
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

// How many milliseconds before `nowMs` (the monotonic clock's) the window system stamped an input
// event. X stamps events with the same clock in milliseconds, cut to 32 bits. None for an
// unstamped event (0) or a stamp of another clock: one ahead of now or more than a minute back.
std::optional<int64_t> inputEventAge(uint64_t stamp, int64_t nowMs);
// An input event that reached the program's handler later than a key's answer may take, with
// what the thread did meanwhile: the main loop's share of a late answer.
void noteLateInput(const char* what, uint64_t stamp);

}  // namespace qkv
