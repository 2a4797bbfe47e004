/*
 * Stands in for the loop's backend in tests: now_ moves only through waitUntil, and outside inputs
 * wait in a time-ordered queue until pollOutside runs them. The wall clock is now_ plus
 * wallOffset_, split into whole days past firstDay_ and microseconds within the day. Setting the
 * wall clock or the date changes only that offset and first day, never now_.
 */
#include "runtime/virtual_backend.h"

#include <algorithm>
#include <cmath>

namespace qkv {

namespace {

constexpr Micros kDay = 86400LL * 1000000LL;

// Rounds toward minus infinity, unlike /. For example, floorDiv(-1, kDay) is 0 - 1 = -1, so an
// instant before the first midnight falls on the day before.
long long floorDiv(Micros a, Micros b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1 January 2000 of a date of the Gregorian calendar, and back.
long long daysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // The subtraction makes 1 January 2000 day 0: year 1999, era 4, year of era 399 and day of year
  // 306 give 584388 + 146037 = 730425.
  return static_cast<long long>(era) * 146097 + dayOfEra - 730425;
}

void civilFromDays(long long days, WallTime& out) {
  days += 730425;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

}  // namespace

void VirtualBackend::arrive(Micros when, Task input) {
  arriving_.emplace(when, std::move(input));
}

// One input at a time, each taken off before it runs: an input's handler may wait, and the pass
// inside that wait delivers the next one, or none once the loop holds input back.
void VirtualBackend::pollOutside() {
  while (!held_ && !arriving_.empty() && arriving_.begin()->first <= now_) {
    Task input = std::move(arriving_.begin()->second);
    arriving_.erase(arriving_.begin());
    input();
  }
}

void VirtualBackend::waitUntil(Micros until) {
  // A wait stops at the first due input unless input is held, and it never moves time back.
  if (!held_ && !arriving_.empty()) until = std::min(until, arriving_.begin()->first);
  if (until > now_) now_ = until;
}

double VirtualBackend::secondsSinceMidnight() const {
  Micros wall = (now_ + wallOffset_) % kDay;
  // % keeps the dividend's sign, so this correction is needed: -1 µs becomes kDay - 1, just before
  // midnight.
  if (wall < 0) wall += kDay;
  return static_cast<double>(wall) / 1e6;
}

WallTime VirtualBackend::wallTime() const {
  WallTime time;
  civilFromDays(firstDay_ + wallDays(), time);
  time.secondsSinceMidnight = secondsSinceMidnight();
  return time;
}

long long VirtualBackend::wallDays() const {
  return floorDiv(now_ + wallOffset_, kDay);
}

void VirtualBackend::setWallClock(double secondsSinceMidnight) {
  // Today's date is taken before the offset moves; firstDay_ is then rebased so that the date
  // stays the same.
  const long long today = firstDay_ + wallDays();
  wallOffset_ = toMicros(secondsSinceMidnight) - now_;
  firstDay_ = today - wallDays();
}

void VirtualBackend::setDate(int year, int month, int day) {
  firstDay_ = daysFromCivil(year, month, day) - wallDays();
}

}  // namespace qkv
