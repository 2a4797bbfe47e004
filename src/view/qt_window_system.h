#pragma once
// The window system's services for the program's own windows, on the view's Qt windows.

#include "platform/window_system.h"

class QRegion;

namespace qkv {

class View;

class QtWindowSystem : public WindowSystem {
 public:
  explicit QtWindowSystem(View& view) : view_(view) {}

  // Called on every repaint: the window's flags change only when the mode does, because new flags
  // re-create the native window.
  void setTopMost(Form& form, TopMost mode) override;
  void setShape(Form& form, const Region* region) override;
  // Hands the pressed left button to the window system's move; nothing where it cannot.
  void beginDrag(Form& form) override;
  std::pair<int, int> clientToScreen(Form& form, int xTwips, int yTwips) override;

 private:
  View& view_;
};

// The region as Qt's: the runs as one-pixel-high rectangles.
QRegion toQRegion(const Region& region);

}  // namespace qkv
