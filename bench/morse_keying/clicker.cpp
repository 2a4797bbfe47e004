#include "clicker.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {
namespace {

// A click as a hand makes it: the button is held a while before it is let go.
constexpr auto kHeld = std::chrono::milliseconds(60);

void movePointer(Display* display, int x, int y) {
  Window root = 0, child = 0;
  int atX = 0, atY = 0, inX = 0, inY = 0;
  unsigned mask = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &atX, &atY, &inX, &inY, &mask);
  if (atX == x && atY == y) return;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
}

}  // namespace

Clicker::Clicker() : thread_([this] { run(); }) {}

Clicker::~Clicker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  asked_.notify_all();
  thread_.join();
}

void Clicker::clickAt(Clock::time_point at, int x, int y) {
  {
    std::lock_guard lock(mutex_);
    clicks_.push_back({at, x, y});
  }
  asked_.notify_all();
}

std::vector<Clock::time_point> Clicker::pressed() const {
  std::lock_guard lock(mutex_);
  return pressed_;
}

bool Clicker::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void Clicker::run() {
  Display* display = XOpenDisplay(nullptr);
  std::unique_lock lock(mutex_);
  if (!display) {
    failed_ = true;
    return;
  }
  for (;;) {
    asked_.wait(lock, [this] { return quit_ || !clicks_.empty(); });
    if (clicks_.empty()) break;
    const Click click = clicks_.front();
    clicks_.pop_front();
    lock.unlock();
    // The pointer rests on the key before the press, as a hand that clicks holds the mouse still.
    movePointer(display, click.x, click.y);
    std::this_thread::sleep_until(click.at);
    const Clock::time_point down = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(kHeld);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    lock.lock();
    pressed_.push_back(down);
  }
  lock.unlock();
  XCloseDisplay(display);
}

}  // namespace bench
