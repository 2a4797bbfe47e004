/*
 * Raises the calling thread's scheduling by trying four ways in order and stopping at the first
 * that works: real time set by the thread itself, real time granted by RealtimeKit, a lower nice
 * level set by the thread itself, and a lower nice level from RealtimeKit. Every system call goes
 * through a SchedulingCalls table, so systemScheduling supplies the real calls while
 * raiseSoundThread runs its ladder on whatever table it is given. describe turns the result into
 * words.
 */
#include "platform/linux/audio/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace qkv {
namespace {

// Above ordinary threads, below what the system's own audio threads usually take.
constexpr int kRealtimePriority = 10;
constexpr int kNice = -11;
// A real-time thread that spins longer than this without sleeping is a fault: the kernel stops
// it rather than let it freeze the desktop. The sound thread sleeps every few milliseconds.
constexpr int64_t kLongestRealtimeRun = 200'000;

}  // namespace

SchedulingCalls systemScheduling() {
  SchedulingCalls calls;
  calls.setRealtime = [](int priority) {
    sched_param param{};
    param.sched_priority = priority;
    // SCHED_RESET_ON_FORK makes any child forked from this thread start with ordinary scheduling.
    return pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
  };
  calls.setNice = [](int nice) {
    // PRIO_PROCESS with a kernel thread id changes the nice level of this one thread on Linux, not
    // of the whole process.
    return setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), nice) == 0;
  };
  calls.limitRealtimeRun = [](int64_t microseconds) {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
    const auto wanted = static_cast<rlim_t>(microseconds);
    // A finite hard limit already below the wanted run is tighter than asked for and satisfies
    // RealtimeKit, so it is kept and counts as success.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return true;
    limit.rlim_cur = limit.rlim_max = wanted;
    return setrlimit(RLIMIT_RTTIME, &limit) == 0;
  };
  calls.threadId = [] { return static_cast<uint64_t>(::syscall(SYS_gettid)); };
  return calls;
}

ThreadPriority raiseSoundThread(const SchedulingCalls& calls, RealtimeKit* kit) {
  if (calls.setRealtime(kRealtimePriority)) return ThreadPriority::kRealtime;
  const uint64_t thread = calls.threadId();
  if (kit) {
    const auto most = kit->property("MaxRealtimePriority");
    const auto longest = kit->property("RTTimeUSecMax");
    // With RTTimeUSecMax 100000 the limit becomes min(200000, 100000) = 100000 microseconds; with
    // MaxRealtimePriority 5 the priority asked for becomes min(10, 5) = 5.
    if (most && *most > 0 && longest && *longest > 0 &&
        calls.limitRealtimeRun(std::min(kLongestRealtimeRun, *longest)) &&
        kit->makeThreadRealtime(thread,
                                static_cast<uint32_t>(std::min<int64_t>(kRealtimePriority, *most))))
      return ThreadPriority::kRealtimeKit;
  }
  if (calls.setNice(kNice)) return ThreadPriority::kNice;
  if (kit) {
    const auto least = kit->property("MinNiceLevel");
    // A negative MinNiceLevel bounds the request: -15 gives max(-11, -15) = -11, and -5 gives -5.
    if (least && *least < 0 &&
        kit->makeThreadHighPriority(thread, static_cast<int32_t>(std::max<int64_t>(kNice, *least))))
      return ThreadPriority::kRealtimeKitNice;
  }
  return ThreadPriority::kUnchanged;
}

std::string describe(ThreadPriority priority) {
  switch (priority) {
    case ThreadPriority::kRealtime:
      return "real time";
    case ThreadPriority::kRealtimeKit:
      return "real time from RealtimeKit";
    case ThreadPriority::kNice:
      return "nice " + std::to_string(kNice);
    case ThreadPriority::kRealtimeKitNice:
      return "a lower nice level from RealtimeKit";
    case ThreadPriority::kUnchanged:
      break;
  }
  return "ordinary priority";
}

}  // namespace qkv
