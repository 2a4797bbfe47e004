#pragma once
// One ordered record of what the program did to the outside world (sounds, speech, opened files,
// pointer moves) and of every statement that failed quietly, each stamped with the time of the
// program's clock. Tests assert on the exact sequence. The running program keeps nothing: a
// program that runs for days would otherwise hold every quiet failure it ever had.

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace qkv {

struct LogEntry {
  double time = 0;      // seconds on the program's monotonic clock
  std::string channel;  // which service: "sound", "speech", "shell", "quiet-failure", ...
  Text detail;          // what happened, in the service's own words
};

class EventLog {
 public:
  explicit EventLog(std::function<double()> clock) : clock_(std::move(clock)) {}

  void record(std::string channel, Text detail) {
    recordAhead(0, std::move(channel), std::move(detail));
  }
  // What the program hands over ahead of its moment (a cue heard a little after it was asked
  // for), stamped with that moment.
  void recordAhead(double seconds, std::string channel, Text detail) {
    if (!keeping_) return;
    entries_.push_back({now() + seconds, std::move(channel), std::move(detail)});
  }
  // From now on nothing is kept; what was kept is dropped.
  void keepNothing() {
    keeping_ = false;
    entries_ = {};
  }
  // Takes back the last entry of `channel` with this time and detail, as if it had never been
  // recorded (a cue withdrawn before it was heard).
  void takeBack(const std::string& channel, double time, const Text& detail) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->channel == channel && it->time == time && it->detail == detail) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  double now() const { return clock_ ? clock_() : 0.0; }
  const std::vector<LogEntry>& entries() const { return entries_; }
  // The entries of one channel, in order.
  std::vector<LogEntry> of(const std::string& channel) const {
    std::vector<LogEntry> out;
    for (const auto& e : entries_)
      if (e.channel == channel) out.push_back(e);
    return out;
  }
  void clear() { entries_.clear(); }

 private:
  std::function<double()> clock_;
  std::vector<LogEntry> entries_;
  bool keeping_ = true;
};

}  // namespace qkv
