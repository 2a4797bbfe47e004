#include "runtime/timing_debug.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qkv {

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

}  // namespace qkv
