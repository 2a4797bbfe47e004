#pragma once
// The mouse pointer on the desktop: placed with Qt, the busy shape as Qt's override cursor.

#include "platform/pointer.h"

namespace qkv {

class QtPointer : public Pointer {
 public:
  ~QtPointer() override;
  void moveTo(int x, int y) override;
  // Holding the pointer within a rectangle is not offered yet: the pointer stays free.
  void confine(const ScreenRect& rect) override;
  void release() override;
  void setBusy(bool busy) override;

 private:
  bool busy_ = false;
};

}  // namespace qkv
