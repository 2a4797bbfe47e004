#pragma once
// The frame that the X11 window manager draws around a window, asked before the window is mapped
// (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that a window's outer size is
// right at its first showing.

#include <QMargins>
#include <QPoint>
#include <chrono>
#include <optional>

class QWindow;

namespace qkv {

// The window's frame as the window manager will draw it; no frame where no window manager runs;
// nothing away from X, where the manager does not answer the request, or does not answer in time.
std::optional<QMargins> requestFrameExtents(QWindow& window, std::chrono::milliseconds patience);

// Where the shown window's outer frame stands now, asked of the X server itself: its client area's
// place on the screen less the frame that the window manager has put around it, or less
// `unframed` while the manager has not framed it yet. Nothing away from X. Qt's own idea of the
// place comes from the events in the order it handles them, which may end on a stale one.
std::optional<QPoint> outerPlaceOnX(QWindow& window, QMargins unframed);

}  // namespace qkv
