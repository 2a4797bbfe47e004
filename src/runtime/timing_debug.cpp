#include "runtime/timing_debug.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace qkv {
namespace {

// The kernel's account of the calling thread, in nanoseconds.
struct ThreadAccount {
  int64_t wall = 0;
  int64_t running = 0;
  int64_t waitingForProcessor = 0;
};

// Read at every pass of the loop while the debug output is on, so the file stays open and each
// read is one call.
std::optional<ThreadAccount> readThreadAccount() {
  thread_local const int schedstat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  char text[96];
  const ssize_t length = schedstat < 0 ? -1 : ::pread(schedstat, text, sizeof text - 1, 0);
  if (length <= 0) return std::nullopt;
  text[length] = '\0';
  ThreadAccount account;
  long long running = 0, waiting = 0;
  if (std::sscanf(text, "%lld %lld", &running, &waiting) != 2) return std::nullopt;
  account.running = running;
  account.waitingForProcessor = waiting;
  account.wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
  return account;
}

thread_local std::optional<ThreadAccount> lastWaiting;

// A key's answer should sound within 8 ms; an input event later than this has used most of that.
constexpr int64_t kLateInputMs = 5;
constexpr int64_t kOldestStampMs = 60'000;

int64_t monotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string milliseconds(int64_t nanoseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(nanoseconds) / 1e6);
  return text;
}

}  // namespace

bool timingDebugOn() {
  static const bool on = [] {
    const char* value = std::getenv("QKV_TIMING_DEBUG");
    return value && *value && std::strcmp(value, "0") != 0;
  }();
  return on;
}

void timingDebug(const std::string& line) {
  if (!timingDebugOn()) return;
  const std::string text = "timing: " + line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void markThreadWaiting() {
  if (timingDebugOn()) lastWaiting = readThreadAccount();
}

std::string threadAccountSinceWaiting() {
  const auto now = readThreadAccount();
  if (!now || !lastWaiting) return "";
  return ", of the " + milliseconds(now->wall - lastWaiting->wall) +
         " ms since the thread last went to wait: " +
         milliseconds(now->running - lastWaiting->running) + " ms running, " +
         milliseconds(now->waitingForProcessor - lastWaiting->waitingForProcessor) +
         " ms ready and waiting for a processor";
}

std::optional<int64_t> inputEventAge(uint64_t stamp, int64_t nowMs) {
  if (stamp == 0 || nowMs < 0) return std::nullopt;
  // Both cut to the stamp's 32 bits: the difference is right across a wrap of either.
  const uint32_t age = static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(stamp);
  if (age > kOldestStampMs) return std::nullopt;
  return static_cast<int64_t>(age);
}

void noteLateInput(const char* what, uint64_t stamp) {
  if (!timingDebugOn()) return;
  const auto age = inputEventAge(stamp, monotonicMs());
  if (!age || *age <= kLateInputMs) return;
  timingDebug(std::string("late input: ") + what + " reached its handler " + std::to_string(*age) +
              " ms after the window system's event" + threadAccountSinceWaiting());
}

}  // namespace qkv
