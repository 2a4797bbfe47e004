#include "runtime/timing_debug.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

namespace qkv {
namespace {

// The kernel's account of the calling thread, in nanoseconds.
struct ThreadAccount {
  int64_t wall = 0;
  int64_t running = 0;
  int64_t waitingForProcessor = 0;
};

std::optional<ThreadAccount> readThreadAccount() {
  std::ifstream schedstat("/proc/thread-self/schedstat");
  ThreadAccount account;
  if (!(schedstat >> account.running >> account.waitingForProcessor)) return std::nullopt;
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
