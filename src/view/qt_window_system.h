#pragma once
// The window system's services for the program's own windows, on the view's Qt windows.

#include <functional>
#include <memory>

#include "platform/window_system.h"
#include "runtime/runtime.h"

class QMargins;
class QRegion;
class QWidget;
class QWindow;

namespace qkv {

class View;

class QtWindowSystem : public WindowSystem {
 public:
  // How the window system's move is started; the window's own by default.
  using StartMove = std::function<void(QWindow&)>;
  explicit QtWindowSystem(View& view, StartMove startMove = {});
  ~QtWindowSystem() override;

  // Called on every repaint: the window's flags change only when the mode does, because new flags
  // re-create the native window.
  void setTopMost(Form& form, TopMost mode) override;
  void setShape(Form& form, const Region* region) override;
  // Hands the pressed left button to the window system's move once the pointer moves with it held;
  // a release before that leaves the window where it is. Nothing where the system cannot move it.
  void beginDrag(Form& form) override;
  std::pair<int, int> clientToScreen(Form& form, int xTwips, int yTwips) override;

 private:
  class MoveOnMotion;
  View& view_;
  StartMove startMove_;
  std::unique_ptr<MoveOnMotion> pendingMove_;
};

namespace view {
class Units;
}

// The frame that the window system drew around a window, as the runtime's frame metrics: the left
// edge's width for every side, what the top edge has beyond it as the caption, and what the bottom
// edge has beyond it as the base.
FrameMetrics frameMetricsOf(const QMargins& margins, const view::Units& units);
// Once the window system has framed a shown window, its real frame extents become the runtime's
// frame metrics for windows of that border style, so Left, Top, Width and Height of every such
// window are the places and sizes on the screen.
void learnFrameMetrics(Runtime& rt, Form& form, const QWidget& window, const view::Units& units);

// The region as Qt's: the runs as one-pixel-high rectangles.
QRegion toQRegion(const Region& region);

}  // namespace qkv
