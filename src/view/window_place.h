#pragma once
// Where a window's outer frame stands, and where to move the window so that its frame stands at a
// place, whether the window system has framed it yet or not. A window shown a moment ago has no
// frame for Qt until the window manager answers: moved then, its client area would land where its
// frame belongs, and read then, its client area would pass for its frame. Until the answer the
// frame learned for windows of its border style stands in.

#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>

class QWindow;

namespace qkv {
class Runtime;
struct FrameMetrics;
}  // namespace qkv

namespace qkv::view {

class FormWindow;
class Units;

// The runtime's frame metrics as the margins of a window in pixels.
QMargins framePixelsOf(const FrameMetrics& metrics, const Units& units);

// Asks the window system where a shown window's outer frame stands now; `unframed` is the frame to
// count where the window manager has not framed the window yet. Nothing where it cannot tell.
using PlaceQuery = std::function<std::optional<QPoint>(QWindow& window, QMargins unframed)>;

// The point to move the window to (QWidget::move) so that its frame stands at `outer`.
QPoint movePointFor(const FormWindow& window, QPoint outer, const QMargins& learned);

// Where the shown window's frame stands: the window system's present answer where the query has
// one, else Qt's latest report, read with the learned frame where Qt knows none yet.
QPoint outerPlaceOf(FormWindow& window, const QMargins& learned, const PlaceQuery& query);

}  // namespace qkv::view
