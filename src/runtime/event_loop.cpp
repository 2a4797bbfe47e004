#include "runtime/event_loop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/timing_debug.h"

namespace qkv {

Micros toMicros(double seconds) {
  if (!std::isfinite(seconds)) return seconds > 0 ? std::numeric_limits<Micros>::max() / 4 : 0;
  const double micros = std::round(seconds * 1e6);
  constexpr double kLimit = static_cast<double>(std::numeric_limits<Micros>::max() / 4);
  return static_cast<Micros>(std::clamp(micros, -kLimit, kLimit));
}

// Sets when the work about to run was due, for as long as it runs.
class EventLoop::DueScope {
 public:
  DueScope(std::optional<Micros>& due, std::optional<Micros> value) : due_(due), saved_(due) {
    due_ = value;
  }
  ~DueScope() { due_ = saved_; }
  DueScope(const DueScope&) = delete;
  DueScope& operator=(const DueScope&) = delete;

 private:
  std::optional<Micros>& due_;
  std::optional<Micros> saved_;
};

// One wait for as long as it runs, also when the end of the program leaves it: counts the nesting.
// A wait that begins at the bound holds outside input back, one that begins below it lets it in
// again, and so do the waits that end, once they have unwound far enough.
class EventLoop::Nested {
 public:
  explicit Nested(EventLoop& loop) : loop_(loop) {
    const bool hold = ++loop_.nesting_ >= kMostNested;
    if (hold != loop_.holding_) {
      loop_.holding_ = hold;
      loop_.backend_.holdOutside(hold);
    }
  }
  ~Nested() {
    if (--loop_.nesting_ <= kLetInAgain && loop_.holding_) {
      loop_.holding_ = false;
      loop_.backend_.holdOutside(false);
    }
  }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;

 private:
  EventLoop& loop_;
};

// For the debug output: work of the loop's own schedule that began later than the loop reaches
// back, so that what it sounds or waits for from there moves by the rest.
void EventLoop::noteLateStart(const char* what, Micros late) const {
  if (late <= kMostBehind || !timingDebugOn()) return;
  timingDebug(std::string("late wake-up: ") + what + " " + std::to_string(late / 1000.0) +
              " ms late, more than the " + std::to_string(kMostBehind / 1000) +
              " ms the loop reaches back: what follows moves " +
              std::to_string((late - kMostBehind) / 1000.0) + " ms" + threadAccountSinceWaiting());
}

Micros EventLoop::dueNow() const {
  const Micros at = now();
  if (!due_) return at;
  return std::max(std::min(*due_, at), at - kMostBehind);
}

void EventLoop::post(Task task) {
  queue_.push_back({dueNow(), std::move(task)});
  backend_.passWanted(now());
}

void EventLoop::postInput(Task task) {
  input_.push_back(std::move(task));
  backend_.passWanted(now());
}

EventLoop::TimerId EventLoop::schedule(Micros when, Task task) {
  const TimerId id = nextId_++;
  timed_.emplace(when, Timed{id, std::move(task)});
  backend_.passWanted(when);
  return id;
}

void EventLoop::cancel(TimerId id) {
  for (auto it = timed_.begin(); it != timed_.end(); ++it) {
    if (it->second.id == id) {
      timed_.erase(it);
      return;
    }
  }
}

Micros EventLoop::nextDue() const {
  if (!queue_.empty() || inputReady()) return now();
  if (!timed_.empty()) return timed_.begin()->first;
  return std::numeric_limits<Micros>::max();
}

void EventLoop::runQueued() {
  // Events run in the order they were queued, and what they queue in turn runs right after them,
  // before any timed task: keys a handler sends arrive before the next tick. Bounded, so that
  // events that keep queueing one another cannot starve the timers and the user's input. Events
  // are taken from the front one by one, so a pass nested inside one of them (a `pause`) keeps
  // the queue's order.
  constexpr int kMostRounds = 100;
  for (int round = 0; round < kMostRounds && !queue_.empty(); ++round) {
    for (size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
      Queued event = std::move(queue_.front());
      queue_.pop_front();
      DueScope scope(due_, event.due);
      event.task();
    }
  }
}

// Taken from the front one by one, as the queued events are: a wait inside one input lets the
// next in, in order.
void EventLoop::runInput() {
  while (inputReady()) {
    Task input = std::move(input_.front());
    input_.pop_front();
    input();
  }
}

void EventLoop::pass() {
  {
    DueScope outside(due_, std::nullopt);
    backend_.pollOutside();
    runInput();
  }
  runQueued();
  // The timed tasks due when the timers' turn came, in due order. A task that reschedules itself
  // for now waits for the next pass, so a pass always ends. What a task queues (keys sent by a
  // tick) runs as soon as it returns, before the next task of the same instant.
  const Micros at = now();
  std::vector<TimerId> due;
  for (const auto& [when, timed] : timed_) {
    if (when > at) break;
    due.push_back(timed.id);
  }
  for (TimerId id : due) {
    auto it = std::find_if(timed_.begin(), timed_.end(),
                           [id](const auto& entry) { return entry.second.id == id; });
    if (it == timed_.end()) continue;  // cancelled by an earlier task of this pass
    const Micros when = it->first;
    Task task = std::move(it->second.task);
    timed_.erase(it);
    noteLateStart("a timed task began", now() - when);
    {
      DueScope scope(due_, when);
      task();
    }
    runQueued();
  }
  markThreadWaiting();
}

void EventLoop::runUntil(Micros deadline) {
  Nested wait(*this);
  pass();
  if (leaveCheck_) leaveCheck_();
  while (now() < deadline) {
    {
      DueScope outside(due_, std::nullopt);  // input handled during the wait is due when it came
      backend_.waitUntil(std::min(deadline, nextDue()));
    }
    pass();
    if (leaveCheck_) leaveCheck_();
  }
}

void EventLoop::pause(double seconds) {
  const Micros until = dueNow() + std::max<Micros>(0, toMicros(seconds));
  const Micros began = now();
  runUntil(until);
  // A wait whose end had passed when it began (the loop was behind) is not late itself.
  if (due_) noteLateStart("a wait ended", now() - std::max(until, began));
  // The work goes on from the wait's end, however late the wake-up came.
  if (due_) due_ = until;
}

}  // namespace qkv
