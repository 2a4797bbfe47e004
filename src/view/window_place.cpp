#include "view/window_place.h"

#include <QWindow>

#include "runtime/runtime.h"
#include "view/form_window.h"
#include "view/units.h"

namespace qkv::view {

namespace {

// A native window that Qt knows no frame of: its position in Qt is its client area's.
bool unframedNative(const FormWindow& window) {
  const QWindow* handle = window.windowHandle();
  return window.testAttribute(Qt::WA_WState_Created) && handle && handle->frameMargins().isNull();
}

QPoint offsetOf(const QMargins& frame) {
  return {frame.left(), frame.top()};
}

}  // namespace

QMargins framePixelsOf(const FrameMetrics& metrics, const Units& units) {
  const int border = units.pixels(metrics.border);
  return {border, units.pixels(metrics.border + metrics.caption), border,
          units.pixels(metrics.border + metrics.base)};
}

QPoint movePointFor(const FormWindow& window, QPoint outer, const QMargins& learned) {
  return unframedNative(window) ? outer + offsetOf(learned) : outer;
}

QPoint outerPlaceOf(FormWindow& window, const QMargins& learned, const PlaceQuery& query) {
  // Qt's reports can come in another order than the window system's answers (a stale one last):
  // the window system's present answer does not depend on it.
  if (QWindow* handle = window.windowHandle(); handle && query)
    if (const std::optional<QPoint> place = query(*handle, learned)) return *place;
  if (unframedNative(window)) return window.geometry().topLeft() - offsetOf(learned);
  return window.frameGeometry().topLeft();
}

}  // namespace qkv::view
