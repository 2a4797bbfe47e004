#pragma once
// What the program asks of the window system for its own windows: staying on top, a shaped
// outline, dragging a borderless window, and where a window's client area lies on the screen.

#include <utility>
#include <vector>

#include "platform/pointer.h"

namespace qkv {

class Form;

// A set of pixels as rows of runs, in the window's pixel coordinates.
struct Region {
  struct Run {
    int y, x0, x1;  // pixels x0 <= x < x1 of row y
    bool operator==(const Run&) const = default;
  };
  int width = 0, height = 0;
  std::vector<Run> runs;
  bool empty() const { return runs.empty(); }
  bool contains(int x, int y) const;
  bool operator==(const Region&) const = default;
};

// Topmost modes: stay on top of all windows, an ordinary window again, or brought to the top.
enum class TopMost { Always = -1, Never = 0, BringToTop = 1 };

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual void setTopMost(Form& form, TopMost mode) = 0;
  // Cuts the window to the region; nullptr leaves it unshaped.
  virtual void setShape(Form& form, const Region* region) = 0;
  // Lets the user drag the window by the pressed left button, as by a title bar.
  virtual void beginDrag(Form& form) = 0;
  // The screen pixel of a point of the window's client area given in twips.
  virtual std::pair<int, int> clientToScreen(Form& form, int xTwips, int yTwips) = 0;
};

}  // namespace qkv
