#pragma once
// The mouse pointer: placing it, holding it within a rectangle, and its busy shape.

#include <string_view>

namespace qkv {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
  bool operator==(const ScreenRect&) const = default;
};

class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual void moveTo(int x, int y) = 0;  // screen pixels
  // Holds the pointer within `rect`, fixed on the screen as it is now, for the window named
  // `owner`. One confinement at a time: a new one replaces the one before, whoever set it.
  virtual void confine(const ScreenRect& rect, std::string_view owner) = 0;
  // Ends the confinement, but only when `owner` set it: a window never frees a pointer that
  // another window holds.
  virtual void release(std::string_view owner) = 0;
  // Ends any confinement: the end of the program.
  virtual void releaseAll() = 0;

  // The busy shape for as long as anyone holds it. Both chats fetch on their own and a hand-over
  // to the desktop may come between, so the pointer comes back only when the last hold ends.
  void holdBusy() {
    if (busyHolds_++ == 0) setBusy(true);
  }
  void releaseBusy() {
    if (busyHolds_ > 0 && --busyHolds_ == 0) setBusy(false);
  }

 protected:
  // Shows or ends the busy shape; only the holds above switch it.
  virtual void setBusy(bool busy) = 0;

 private:
  int busyHolds_ = 0;
};

}  // namespace qkv
