// The virtual wall clock's date: set by a test, turning at each midnight, kept when the time of
// day is set.
#include <gtest/gtest.h>

#include "runtime/event_loop.h"
#include "runtime/virtual_backend.h"

namespace qkv {
namespace {

// Defaulted equality lets EXPECT_EQ compare just the calendar fields taken from a WallTime.
struct Date {
  int year, month, day;
  bool operator==(const Date&) const = default;
};

Date dateOf(const WallTime& time) {
  return {time.year, time.month, time.day};
}

TEST(WallClockTest, TheDateTurnsAtMidnightAcrossMonthsYearsAndLeapDays) {
  const std::pair<Date, Date> cases[] = {
      {{2026, 12, 31}, {2027, 1, 1}}, {{2028, 2, 28}, {2028, 2, 29}}, {{2027, 2, 28}, {2027, 3, 1}},
      {{2100, 2, 28}, {2100, 3, 1}},  {{2000, 2, 29}, {2000, 3, 1}},
  };
  // Each case starts half a second before midnight on its first day. After 0.499 s the date still
  // holds, and the last millisecond turns it to the next date at second 0. The cases cover a
  // year's end, the leap days of 2028 and 2000, and 2100, a century year without one.
  for (const auto& [day, next] : cases) {
    VirtualBackend backend;
    backend.setDate(day.year, day.month, day.day);
    backend.setWallClock(86400 - 0.5);
    EXPECT_EQ(dateOf(backend.wallTime()), day);
    backend.waitUntil(backend.now() + toMicros(0.499));
    EXPECT_EQ(dateOf(backend.wallTime()), day);
    backend.waitUntil(backend.now() + toMicros(0.001));
    EXPECT_EQ(dateOf(backend.wallTime()), next);
    EXPECT_EQ(backend.wallTime().secondsSinceMidnight, 0);
  }
}

TEST(WallClockTest, SettingTheTimeOfDayKeepsTheDate) {
  VirtualBackend backend;
  backend.setDate(2026, 3, 7);
  backend.waitUntil(toMicros(20 * 3600.0));  // past midnight from noon
  EXPECT_EQ(dateOf(backend.wallTime()), (Date{2026, 3, 8}));
  // Setting 09:00 after the date has turned keeps the turned date, 8 March, not the one that was
  // set.
  backend.setWallClock(9 * 3600);
  EXPECT_EQ(dateOf(backend.wallTime()), (Date{2026, 3, 8}));
  EXPECT_EQ(backend.wallTime().secondsSinceMidnight, 9 * 3600);
}

}  // namespace
}  // namespace qkv
