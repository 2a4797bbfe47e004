#pragma once
// The sound thread must come on time every few milliseconds, also while the machine is busy, or
// the stream runs dry. It asks for real-time scheduling the way sound clients on a Linux desktop
// do: itself where the system allows it (a real-time limit, as audio groups grant), else from
// RealtimeKit over the system bus, which hands out a modest real-time priority to desktop users;
// failing that, a higher priority (a lower nice level), again itself or from RealtimeKit; and
// without any of these it stays as it is and the output's leads cover its delays.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qkv {

// RealtimeKit's service on the system bus (org.freedesktop.RealtimeKit1).
class RealtimeKit {
 public:
  virtual ~RealtimeKit() = default;
  // MaxRealtimePriority, MinNiceLevel or RTTimeUSecMax; none when the service does not answer.
  virtual std::optional<int64_t> property(const char* name) = 0;
  // The calls of the same names for a thread of this process (its kernel id); true when granted.
  virtual bool makeThreadRealtime(uint64_t thread, uint32_t priority) = 0;
  virtual bool makeThreadHighPriority(uint64_t thread, int32_t nice) = 0;
};

// What the calling thread can do to itself, as the system allows it.
struct SchedulingCalls {
  std::function<bool(int priority)> setRealtime;  // round robin, not passed on to children
  std::function<bool(int nice)> setNice;
  // RealtimeKit grants real time only to a process that limits its real-time run (RLIMIT_RTTIME).
  std::function<bool(int64_t microseconds)> limitRealtimeRun;
  std::function<uint64_t()> threadId;
};

// The calls of the running system, for the calling thread.
SchedulingCalls systemScheduling();

enum class ThreadPriority { kRealtime, kRealtimeKit, kNice, kRealtimeKitNice, kUnchanged };

// Raises the calling thread as far as it gets (see above); `kit` may be null. Returns what it got.
ThreadPriority raiseSoundThread(const SchedulingCalls& calls, RealtimeKit* kit);

// For the debug output: what the thread got, in a few words.
std::string describe(ThreadPriority priority);

}  // namespace qkv
