#pragma once
// The program's one event loop. Handlers never run on their own: queued events and timer ticks
// are delivered only at a pass of this loop, which happens in the main loop, inside a `pause`,
// or while a message box is open. Queued events run before timer ticks of the same instant,
// also those that a handler or a tick queued: they run as soon as it returns.
//
// Time is kept in whole microseconds so that "2 seconds after the last step" is exactly 2 seconds
// whatever the sums of intervals; the backend supplies the clock and the waiting, so the same loop
// runs on the real clock (Qt) and on the virtual clock of the tests.
//
// On the real clock every wake-up comes a little late, and a handler that waits, sounds and waits
// again (the Morse playback walks a whole text so) would add each delay to its rhythm. So the loop
// knows when the work it runs was due: a timed task at its time, a queued event when the work
// that queued it was due, a handler after its `pause` at the wait's end. A `pause` counts from
// there, and a sound started there can be placed there. Input from outside is due when it comes.
// The loop never catches up more than `kMostBehind`: after a longer stall it starts afresh from
// the present. On the virtual clock work is never late, so this changes nothing there.
//
// Waits nest: a handler that waits is entered again by what its wait lets through, and each wait
// takes stack. The user's input alone could nest them without end (every key typed into a box
// whose change waits half a second nests one wait deeper while the waits before it still run).
// So once `kMostNested` waits run inside one another, the loop holds outside input back: its
// passes and waits still run the queued events and the timers, and still wait without spinning,
// but the backend delivers none of the user's keys, clicks and moves. Waits that end unwind at
// once, and when they have unwound to `kLetInAgain` the backend delivers what it held, in the
// order it came, as one burst: each input nests in the wait of the one before, so the burst's
// waits run side by side and the input keeps up with the typing. A handler that waits once more
// on its way out, after the waits nested in its first one have ended, lets the held input in at
// that fresh wait already, so that the wait is not spent idle while input waits. Such a second
// wait can begin only once everything nested in the first is over, one after the other: input to
// a handler that waits twice in a row is taken no faster than one per second wait, and faster
// input falls behind; it still comes, all of it and in order.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace qkv {

using Micros = std::int64_t;

// A moment of the wall clock: the date and the time of day.
struct WallTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  double secondsSinceMidnight = 0;
};
using Task = std::function<void()>;

// Seconds (as the program's handlers pass them, often single precision) to microseconds.
Micros toMicros(double seconds);

class LoopBackend {
 public:
  virtual ~LoopBackend() = default;
  // The monotonic clock that waits and timers are measured on.
  virtual Micros now() const = 0;
  // The wall clock, seconds since midnight, for times of day that are shown or stored.
  virtual double secondsSinceMidnight() const = 0;
  // The wall clock with its date, for names and texts that carry the day.
  virtual WallTime wallTime() const = 0;
  // Delivers outside input that is waiting (the user's clicks and keys); part of every pass.
  virtual void pollOutside() = 0;
  // Waits without spinning until `until`, or until outside input or a wake-up arrives.
  virtual void waitUntil(Micros until) = 0;
  // The loop has work due at `when` (a queued event: now). A backend driven by an outer main
  // loop arranges for a pass then; a waiting backend returns from its wait.
  virtual void passWanted(Micros when) = 0;
  // From now on, until told otherwise, `pollOutside` and `waitUntil` deliver no outside input and
  // a wait does not end for it; the backend keeps what comes meanwhile, in order, and delivers it
  // once it is let in again, before anything that comes later. A backend with no outside input
  // has nothing to hold.
  virtual void holdOutside(bool /*held*/) {}
};

class EventLoop {
 public:
  using TimerId = std::uint64_t;

  explicit EventLoop(LoopBackend& backend) : backend_(backend) {}

  Micros now() const { return backend_.now(); }
  double seconds() const { return static_cast<double>(now()) / 1e6; }
  double secondsSinceMidnight() const { return backend_.secondsSinceMidnight(); }
  WallTime wallTime() const { return backend_.wallTime(); }

  // Queues an event for the next pass.
  void post(Task task);
  // Queues input from outside that must not run inside the call that brings it (a screen reader
  // waits for the answer to its press, and the press may open a message box that waits for the
  // user). It comes at the next pass with the backend's input: in the order it came, before the
  // queued events and the timed tasks, and held back with the backend's input while the waits
  // are nested at their bound.
  void postInput(Task task);
  // Schedules a task for the first pass at or after `when`; returns an id to cancel it.
  TimerId schedule(Micros when, Task task);
  void cancel(TimerId id);

  // One pass: outside input, the queued events, then the due timed tasks, each followed by the
  // events it queued. A pass ends with nothing queued, so a wait that ends with it leaves
  // nothing of its last instant undelivered.
  void pass();
  // Runs at least one pass, then passes until `seconds` have passed on the monotonic clock since
  // the running work was due.
  void pause(double seconds);
  void runUntil(Micros deadline);
  // Called after each pass of a wait; it throws to leave the wait, as once the program has ended
  // every handler that waits is left, whichever loop delivered the end.
  void setLeaveCheck(std::function<void()> check) { leaveCheck_ = std::move(check); }

  // When the next pass has work: now for queued events and input, else the earliest timed task.
  bool hasWork() const { return !queue_.empty() || inputReady() || !timed_.empty(); }
  Micros nextDue() const;

  // How far the work that runs now is behind the moment it was due (0 to kMostBehind).
  Micros behind() const { return now() - dueNow(); }
  // The moment the work that runs now was due, from one reading of the clock: what it starts is
  // placed there, and two things it starts at once land on the same moment.
  Micros due() const { return dueNow(); }
  // The work that runs now was due at a moment of the loop's own schedule (a timed task, the end
  // of a wait, or queued by work): not input from outside, nor a call from outside the loop.
  bool onSchedule() const { return due_.has_value(); }
  // A busy machine wakes the loop this late now and then; the sound output's rhythm lead covers
  // it, so that a rhythm of waits and sounds keeps its beat through it.
  static constexpr Micros kMostBehind = 60000;

  // How many waits (`pause`, `runUntil`) run inside one another now.
  int nesting() const { return nesting_; }
  // Whether outside input is held back now, because the waits nested to the bound.
  bool holdingOutside() const { return holding_; }
  static constexpr int kMostNested = 96;
  static constexpr int kLetInAgain = 8;

 private:
  class DueScope;
  class Nested;
  Micros dueNow() const;
  void noteLateStart(const char* what, Micros late) const;
  void runQueued();
  void runInput();
  bool inputReady() const { return !holding_ && !input_.empty(); }

  struct Timed {
    TimerId id;
    Task task;
  };
  struct Queued {
    Micros due;
    Task task;
  };
  LoopBackend& backend_;
  std::deque<Queued> queue_;
  std::deque<Task> input_;     // posted input from outside, not yet run
  std::optional<Micros> due_;  // when the running work was due; none outside the loop's own work
  std::multimap<Micros, Timed> timed_;  // due time -> task, in the order they were scheduled
  TimerId nextId_ = 1;
  int nesting_ = 0;
  bool holding_ = false;
  std::function<void()> leaveCheck_;
};

}  // namespace qkv
