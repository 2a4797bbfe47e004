#pragma once
// Left clicks sent to the X server through XTest from a thread of its own, on an X connection of
// its own, each at the moment asked for: the X server hands them to the window under the pointer
// as the user's own, and they take Qt's whole way into the program.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

class Clicker {
 public:
  Clicker();
  // Sends the clicks still asked for, then closes its connection.
  ~Clicker();
  Clicker(const Clicker&) = delete;
  Clicker& operator=(const Clicker&) = delete;

  // A left click at `at` on the screen's point x, y: the pointer goes there first where it is not.
  void clickAt(Clock::time_point at, int x, int y);
  // When each click's press went down, in the order they were asked for.
  std::vector<Clock::time_point> pressed() const;
  // No X display to send to.
  bool failed() const;

 private:
  struct Click {
    Clock::time_point at;
    int x, y;
  };
  void run();

  mutable std::mutex mutex_;
  std::condition_variable asked_;
  std::deque<Click> clicks_;
  std::vector<Clock::time_point> pressed_;
  bool quit_ = false;
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace bench
