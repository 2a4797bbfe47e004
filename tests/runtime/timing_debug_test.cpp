// The age of a window system's input stamp: X keeps the monotonic clock's milliseconds in 32
// bits, so the age must hold across the wrap, and a stamp of some other clock gives none rather
// than a nonsense figure on the debug output.

#include "runtime/timing_debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace qkv {
namespace {

constexpr int64_t kWrap = int64_t{1} << 32;

TEST(InputEventAge, CountsBackFromNowAcrossTheWrap) {
  const struct {
    const char* name;
    uint64_t stamp;
    int64_t now;
    std::optional<int64_t> age;
  } cases[] = {
      {"just stamped", 1'000'000, 1'000'000, 0},
      {"17 ms back", 1'000'000, 1'000'017, 17},
      {"now past 32 bits", 1'000'000, kWrap + 1'000'040, 40},
      {"stamp before the wrap, now after it", kWrap - 5, kWrap + 10, 15},
      {"unstamped", 0, 1'000'000, std::nullopt},
      {"stamp ahead of now: another clock", 1'000'010, 1'000'000, std::nullopt},
      {"more than a minute back: another clock", 1'000, 1'000 + 60'001, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inputEventAge(c.stamp, c.now), c.age);
  }
}

}  // namespace
}  // namespace qkv
