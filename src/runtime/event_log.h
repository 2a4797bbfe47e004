#pragma once
// One ordered record of what the program did to the outside world (sounds, speech, opened files,
// pointer moves) and of every statement that failed quietly, each stamped with the time of the
// program's clock. Tests assert on the exact sequence. The running program keeps nothing: a
// program that runs for days would otherwise hold every quiet failure it ever had.

#include <functional>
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
  // What the program hands over ahead of its moment (a cue of a rhythm that runs ahead), stamped
  // with that moment.
  void recordAhead(double seconds, std::string channel, Text detail) {
    if (!keeping_) return;
    entries_.push_back(
        {(clock_ ? clock_() : 0.0) + seconds, std::move(channel), std::move(detail)});
  }
  // From now on nothing is kept; what was kept is dropped.
  void keepNothing() {
    keeping_ = false;
    entries_ = {};
  }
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
