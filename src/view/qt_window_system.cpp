#include "view/qt_window_system.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "view/form_window.h"
#include "view/units.h"
#include "view/view.h"

namespace qkv {

namespace {

// Re-setting a window's flags hides it and makes a new native window; done from inside a paint,
// it waits for the event loop. Qt keeps the position it read from the old native window, which
// counts the client area as the frame while the window manager has not framed the window yet (a
// window kept on top as it first shows): the new one is placed where the program has the window.
void setStaysOnTop(View& view, QWidget& window, bool onTop) {
  QPointer<QWidget> guarded(&window);
  QTimer::singleShot(0, &window, [&view, guarded, onTop] {
    if (!guarded || guarded->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool wasVisible = guarded->isVisible();
    guarded->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    view.placeAgain(*guarded);
    if (wasVisible) guarded->show();
  });
}

}  // namespace

// A press that may become a move of its window. The move starts with the first motion of the held
// left button beyond the drag distance, so a click from a switch or a dwell tool, which does not
// move, never leaves the window following the pointer; the release ends the wait.
class QtWindowSystem::MoveOnMotion : public QObject {
 public:
  MoveOnMotion(QWidget& window, StartMove start)
      : window_(&window), start_(std::move(start)), pressedAt_(QCursor::pos()) {
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (done_) return false;
    if (event->type() == QEvent::MouseButtonRelease) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) finish();
    } else if (event->type() == QEvent::MouseMove) {
      const auto& move = static_cast<QMouseEvent&>(*event);
      if (!(move.buttons() & Qt::LeftButton)) {
        finish();  // the release went elsewhere
      } else if ((move.globalPosition().toPoint() - pressedAt_).manhattanLength() >=
                 QApplication::startDragDistance()) {
        finish();
        if (window_ && window_->windowHandle()) start_(*window_->windowHandle());
      }
    }
    return false;
  }

 private:
  void finish() {
    done_ = true;
    QApplication::instance()->removeEventFilter(this);
  }

  QPointer<QWidget> window_;
  StartMove start_;
  QPoint pressedAt_;
  bool done_ = false;
};

QtWindowSystem::QtWindowSystem(View& view, StartMove startMove)
    : view_(view), startMove_(std::move(startMove)) {
  if (!startMove_) startMove_ = [](QWindow& window) { window.startSystemMove(); };
}

QtWindowSystem::~QtWindowSystem() = default;

void QtWindowSystem::setTopMost(Form& form, TopMost mode) {
  QWidget* window = view_.windowOf(form);
  if (!window) return;
  if (mode == TopMost::BringToTop) {
    window->raise();
    return;
  }
  const bool onTop = mode == TopMost::Always;
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
    setStaysOnTop(view_, *window, onTop);
}

void QtWindowSystem::setShape(Form& form, const Region* region) {
  QWidget* window = view_.windowOf(form);
  if (!window) return;
  if (!region)
    window->clearMask();
  else
    window->setMask(toQRegion(*region));
}

void QtWindowSystem::beginDrag(Form& form) {
  QWidget* window = view_.windowOf(form);
  // A handler that waited may run after the button came up: then there is nothing to drag.
  if (!window || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  pendingMove_ = std::make_unique<MoveOnMotion>(*window, startMove_);
}

std::pair<int, int> QtWindowSystem::clientToScreen(Form& form, int xTwips, int yTwips) {
  const view::Units& units = view_.units();
  QPoint client(units.pixels(xTwips), units.pixels(yTwips));
  QWidget* window = view_.windowOf(form);
  if (auto* framed = dynamic_cast<view::FormWindow*>(window))
    client.ry() += framed->clientTop();  // the client area begins below the menu bar
  const QPoint screen = window ? window->mapToGlobal(client) : client;
  return {screen.x(), screen.y()};
}

FrameMetrics frameMetricsOf(const QMargins& margins, const view::Units& units) {
  const int border = std::max(0, margins.left());
  return {units.twipsOf(border), units.twipsOf(std::max(0, margins.top() - border)),
          units.twipsOf(std::max(0, margins.bottom() - border))};
}

void learnFrameMetrics(Runtime& rt, Form& form, const QWidget& window, const view::Units& units) {
  const QWindow* handle = window.windowHandle();
  // Until the window is on the screen the window manager may not have framed it yet, and a frame
  // of nothing would undo the frame learned before the first window.
  if (!handle || !window.isVisible() || !handle->isExposed()) return;
  const FrameMetrics real = frameMetricsOf(handle->frameMargins(), units);
  const FrameMetrics known = rt.frameMetrics(form.borderStyle());
  if (real.border != known.border || real.caption != known.caption || real.base != known.base)
    rt.setFrameMetrics(form.borderStyle(), real);
}

QRegion toQRegion(const Region& region) {
  std::vector<Region::Run> runs = region.runs;
  std::sort(runs.begin(), runs.end(), [](const Region::Run& a, const Region::Run& b) {
    return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
  });
  // Qt takes banded rectangles: sorted by row and column, neither overlapping nor touching.
  std::vector<QRect> rects;
  for (const Region::Run& run : runs) {
    if (run.x1 <= run.x0) continue;
    QRect* last = rects.empty() ? nullptr : &rects.back();
    if (last && last->top() == run.y && run.x0 <= last->right() + 1) {
      last->setRight(std::max(last->right(), run.x1 - 1));
      continue;
    }
    rects.emplace_back(run.x0, run.y, run.x1 - run.x0, 1);
  }
  QRegion out;
  out.setRects(rects.data(), static_cast<int>(rects.size()));
  return out;
}

}  // namespace qkv
