#pragma once
// The clock of the tests: time moves only when a test advances it or a waiting handler waits.
// Waiting jumps straight to the next due event, so a test of minutes runs in microseconds.

#include "runtime/event_loop.h"

namespace qkv {

class VirtualBackend : public LoopBackend {
 public:
  Micros now() const override { return now_; }
  double secondsSinceMidnight() const override;
  WallTime wallTime() const override;
  void pollOutside() override {}
  void waitUntil(Micros until) override {
    if (until > now_) now_ = until;
  }
  void passWanted(Micros) override {}

  // Sets the wall clock to the given seconds since midnight at the present instant; the date
  // stays.
  void setWallClock(double secondsSinceMidnight);
  // Sets the wall clock's date at the present instant; it turns at each midnight after.
  void setDate(int year, int month, int day);

 private:
  long long wallDays() const;  // whole days of the wall clock since the first day

  Micros now_ = 0;
  Micros wallOffset_ = toMicros(12 * 3600.0);  // noon, far from midnight unless a test asks
  long long firstDay_ = 0;                     // days since 1 January 2000 of the first day
};

}  // namespace qkv
