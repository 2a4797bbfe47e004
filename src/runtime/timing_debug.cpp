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

}  // namespace qkv
