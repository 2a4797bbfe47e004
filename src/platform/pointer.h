#pragma once
// The mouse pointer: placing it, holding it within a rectangle, and its busy shape.

namespace qkv {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // pixels, right and bottom exclusive
  bool operator==(const ScreenRect&) const = default;
};

class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual void moveTo(int x, int y) = 0;  // screen pixels
  virtual void confine(const ScreenRect& rect) = 0;
  virtual void release() = 0;
  virtual void setBusy(bool busy) = 0;
};

}  // namespace qkv
