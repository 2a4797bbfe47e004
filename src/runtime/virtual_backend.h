#pragma once
// The clock of the tests: time moves only when a test advances it or a waiting handler waits.
// Waiting jumps straight to the next due event, so a test of minutes runs in microseconds.
// A test's input from outside (the user's keys and clicks) arrives at its time as the real
// window system's does: it ends a wait and comes with the next pass, unless the loop holds it.

#include <map>

#include "runtime/event_loop.h"

namespace qkv {

class VirtualBackend : public LoopBackend {
 public:
  Micros now() const override { return now_; }
  double secondsSinceMidnight() const override;
  WallTime wallTime() const override;
  void pollOutside() override;
  void waitUntil(Micros until) override;
  void passWanted(Micros) override {}
  void holdOutside(bool held) override { held_ = held; }

  // Outside input that arrives at `when`; inputs of the same moment come in the order given.
  void arrive(Micros when, Task input);
  // Input that has arrived or will arrive, not yet delivered.
  size_t inputsWaiting() const { return arriving_.size(); }

  // Sets the wall clock to the given seconds since midnight at the present instant; the date
  // stays.
  void setWallClock(double secondsSinceMidnight);
  // Sets the wall clock's date at the present instant; it turns at each midnight after.
  void setDate(int year, int month, int day);

 private:
  long long wallDays() const;  // whole days of the wall clock since the first day

  std::multimap<Micros, Task> arriving_;
  bool held_ = false;
  Micros now_ = 0;
  Micros wallOffset_ = toMicros(12 * 3600.0);  // noon, far from midnight unless a test asks
  long long firstDay_ = 0;                     // days since 1 January 2000 of the first day
};

}  // namespace qkv
