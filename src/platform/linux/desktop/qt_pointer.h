#pragma once
// The mouse pointer on the desktop: placed with Qt, held within a rectangle by an X pointer grab,
// the busy shape as Qt's override cursor.

#include <string>

#include "platform/linux/desktop/x11_pointer_grab.h"
#include "platform/pointer.h"

namespace qkv {

class QtPointer : public Pointer {
 public:
  ~QtPointer() override;
  void moveTo(int x, int y) override;
  // Fails quietly where the window system offers no grab (Wayland, another program holding the
  // pointer): the pointer then stays free.
  void confine(const ScreenRect& rect, std::string_view owner) override;
  void release(std::string_view owner) override;
  void releaseAll() override;
  void setBusy(bool busy) override;

 private:
  bool busy_ = false;
  X11PointerGrab grab_;
  std::string owner_;  // the window whose confinement holds the pointer
};

}  // namespace qkv
