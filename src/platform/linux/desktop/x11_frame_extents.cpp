/*
 * Asks the X window manager for a window's frame before the window is shown, and finds where a
 * shown window's outer frame stands, both over Qt's own xcb connection. requestFrameExtents checks
 * the root window for a manager and for its support of the request, sends the request, then polls
 * the window's _NET_FRAME_EXTENTS property until the deadline. outerPlaceOnX translates the
 * window's origin to root coordinates and subtracts the frame. Both turn server pixels into Qt's
 * logical pixels by the window's device pixel ratio.
 */
#include "platform/linux/desktop/x11_frame_extents.h"

#include "platform/linux/desktop/qt_x11_connection.h"
#include "platform/linux/desktop/x11_properties.h"

#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace qkv {

using x11::atom;
using x11::property;
using x11::Reply;

std::optional<QMargins> requestFrameExtents(QWindow& window, std::chrono::milliseconds patience) {
  xcb_connection_t* c = qtX11Connection();
  if (!c || xcb_connection_has_error(c)) return std::nullopt;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  if (screens.rem <= 0) return std::nullopt;
  const xcb_window_t root = screens.data->root;

  // A window manager names its check window on the root; without one nothing frames a window.
  if (property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1).empty())
    return QMargins();
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  bool offered = false;
  // Up to 4096 supported atoms are read and scanned for the request atom.
  for (std::uint32_t supported : property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096))
    offered = offered || supported == request;
  // A manager that does not list the request would never set the property, so waiting would only
  // use up the patience.
  if (!offered || request == XCB_NONE || extents == XCB_NONE) return std::nullopt;

  const auto id = static_cast<xcb_window_t>(window.winId());
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // Following the EWMH convention, a client message meant for the window manager goes to the root
  // with both substructure masks.
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  // Flushed so the request leaves now, ahead of the polling below.
  xcb_flush(c);
  // The manager answers at once as a rule; the wait is bounded, so a silent one delays nothing
  // for long.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  do {
    const std::vector<std::uint32_t> frame = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
    if (frame.size() == 4) {  // left, right, top, bottom, in the screen's pixels
      const qreal ratio = window.devicePixelRatio();
      auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
      // The property orders left, right, top, bottom, while QMargins takes left, top, right,
      // bottom, hence indices 0, 2, 1, 3; at ratio 2 a 4-pixel border becomes 2.
      return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
    }
    // Even with a patience of zero the property is read once before the loop ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

std::optional<QPoint> outerPlaceOnX(QWindow& window, QMargins unframed) {
  xcb_connection_t* c = qtX11Connection();
  // Without a native handle there is no X window to ask about.
  if (!c || xcb_connection_has_error(c) || !window.handle()) return std::nullopt;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  if (screens.rem <= 0) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const Reply<xcb_translate_coordinates_reply_t> client(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, id, screens.data->root, 0, 0), nullptr));
  if (!client) return std::nullopt;
  const qreal ratio = window.devicePixelRatio();
  auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
  // Until the manager sets the property, the caller's unframed margins are used as the frame.
  QMargins frame = unframed;
  const std::vector<std::uint32_t> extents =
      property(c, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
  if (extents.size() == 4)  // left, right, top, bottom
    frame = QMargins(logical(static_cast<int>(extents[0])), logical(static_cast<int>(extents[2])),
                     logical(static_cast<int>(extents[1])), logical(static_cast<int>(extents[3])));
  // Example at ratio 1: a client area at (110, 130) with a 10-pixel left and 30-pixel top frame
  // gives (100, 100).
  return QPoint(logical(client->dst_x) - frame.left(), logical(client->dst_y) - frame.top());
}

}  // namespace qkv
