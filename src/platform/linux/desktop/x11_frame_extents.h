#pragma once
// The frame that the X11 window manager draws around a window, asked before the window is mapped
// (_NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS), so that a window's outer size is
// right at its first showing.

#include <QMargins>
#include <chrono>
#include <optional>

class QWindow;

namespace qkv {

// The window's frame as the window manager will draw it; no frame where no window manager runs;
// nothing away from X, where the manager does not answer the request, or does not answer in time.
std::optional<QMargins> requestFrameExtents(QWindow& window, std::chrono::milliseconds patience);

}  // namespace qkv
