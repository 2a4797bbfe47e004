/*
 * Confines the pointer to a screen rectangle with an X pointer grab on Qt's connection. grab
 * creates one input-only, override-redirect window on first use, moves it onto the rectangle, maps
 * it and grabs the pointer confined to it. The window is kept between grabs and destroyed only by
 * the destructor, after ungrab. ungrab releases the grab and unmaps the window; held_ records
 * whether a grab is in force.
 */
#include "platform/linux/desktop/x11_pointer_grab.h"

#include "platform/linux/desktop/qt_x11_connection.h"

#include <algorithm>
#include <cstdlib>

namespace qkv {

namespace {

xcb_window_t rootOf(xcb_connection_t* connection) {
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // The first screen's root, or XCB_NONE when the setup lists no screen.
  return screens.rem > 0 ? screens.data->root : XCB_NONE;
}

}  // namespace

X11PointerGrab::~X11PointerGrab() {
  ungrab();
  if (xcb_connection_t* connection = qtX11Connection(); connection && window_) {
    xcb_destroy_window(connection, window_);
    xcb_flush(connection);
  }
}

bool X11PointerGrab::grab(const ScreenRect& rect) {
  xcb_connection_t* connection = qtX11Connection();
  if (!connection || xcb_connection_has_error(connection)) return false;
  const xcb_window_t root = rootOf(connection);
  if (root == XCB_NONE) return false;

  const std::uint32_t place[] = {
      static_cast<std::uint32_t>(rect.left), static_cast<std::uint32_t>(rect.top),
      static_cast<std::uint32_t>(std::max(1, rect.right - rect.left)),
      static_cast<std::uint32_t>(std::max(1, rect.bottom - rect.top)), XCB_STACK_MODE_BELOW};
  if (!window_) {
    window_ = xcb_generate_id(connection);
    // Override-redirect: the window manager neither frames nor moves it.
    const std::uint32_t unmanaged = 1;
    // Created 1x1 at the origin; its real place comes from the configure below, on every grab.
    xcb_create_window(connection, 0, window_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
  }
  xcb_configure_window(connection, window_,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                       place);
  // The grab confines the pointer to this window, and X refuses a grab confined to a window that
  // is not viewable, so it is mapped first.
  xcb_map_window(connection, window_);
  // Owner events: our own windows get the pointer's events as usual while it is held.
  const xcb_grab_pointer_cookie_t cookie =
      xcb_grab_pointer(connection, 1, window_, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, window_,
                       XCB_NONE, XCB_CURRENT_TIME);
  xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection, cookie, nullptr);
  // The reply is waited for, so held_ is the server's answer; any status other than success counts
  // as not held.
  held_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(reply);
  // A failed grab leaves the window unmapped, as it is between grabs.
  if (!held_) xcb_unmap_window(connection, window_);
  xcb_flush(connection);
  return held_;
}

void X11PointerGrab::ungrab() {
  xcb_connection_t* connection = qtX11Connection();
  // Without a grab or a connection there is nothing to release; only the flag is cleared.
  if (!held_ || !connection) {
    held_ = false;
    return;
  }
  held_ = false;
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  xcb_unmap_window(connection, window_);
  // A round trip: the pointer is free when this returns, before the program goes on (or ends).
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace qkv
