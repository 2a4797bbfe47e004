#pragma once
// Holding the pointer within a screen rectangle with an X pointer grab on Qt's own connection.
//
// The grab is confined to an input-only window of our own placed on the rectangle at grab time,
// so the confinement stays where it was set when the window that asked for it moves. That window
// lies below every other window: it takes no clicks, it only has to be mapped for the grab.
// Where there is no X connection (Wayland, the offscreen platform) nothing is held.

#include <cstdint>

#include "platform/pointer.h"

namespace qkv {

class X11PointerGrab {
 public:
  X11PointerGrab() = default;
  ~X11PointerGrab();
  X11PointerGrab(const X11PointerGrab&) = delete;
  X11PointerGrab& operator=(const X11PointerGrab&) = delete;

  // Grabs the pointer within `rect` (screen pixels); false when the grab could not be had.
  bool grab(const ScreenRect& rect);
  void ungrab();
  bool held() const { return held_; }

 private:
  std::uint32_t window_ = 0;  // the input-only window the grab is confined to
  bool held_ = false;
};

}  // namespace qkv
