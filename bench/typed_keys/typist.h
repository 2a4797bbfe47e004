#pragma once
// Keys sent to the X server through XTest from a thread of its own, on an X connection of its own,
// at a steady rate: the X server hands them to the window with the focus as the user's own keys.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Types the text's letters and blanks at the rate given, a capital with Shift held, and notes when
// each key went down.
class Typist {
 public:
  Typist(std::string text, double keysPerSecond);
  ~Typist();
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  void start();
  // Keys sent so far; the moment of each of them is there to read.
  size_t sent() const { return count_.load(std::memory_order_acquire); }
  Clock::time_point sentAt(size_t i) const { return sent_[i]; }
  // No X display to send to.
  bool failed() const { return failed_.load(); }

 private:
  void type();

  std::string text_;
  double rate_;
  std::vector<Clock::time_point> sent_;
  std::atomic<size_t> count_{0};
  std::atomic<bool> failed_{false};
  std::thread thread_;
};

}  // namespace bench
