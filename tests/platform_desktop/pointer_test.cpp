// Holding the pointer within a rectangle: an X pointer grab where there is X, nothing (and no
// failure) elsewhere. Run under Xvfb with QT_QPA_PLATFORM=xcb to check the grab itself.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/linux/desktop/qt_pointer.h"
#include "platform/linux/desktop/x11_pointer_grab.h"

namespace qkv {
namespace {

// Tells the tests which half of them to run: the grab can only be checked when Qt runs on the xcb
// platform.
bool onX() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Another program on the same X server.
struct OtherClient {
  // A second X connection of its own, so its grabs and warps compete with the grab under test; the
  // null display name makes xcb take the display from the DISPLAY variable, and the root is that
  // of the first screen.
  OtherClient() : connection(xcb_connect(nullptr, nullptr)) {
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  }
  ~OtherClient() { xcb_disconnect(connection); }
  // Tries a pointer grab on the root; it fails while another client holds the pointer. A grab that
  // succeeds is released at once and flushed, so checking does not itself leave the pointer held.
  bool grabs() {
    auto cookie = xcb_grab_pointer(connection, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                   XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    // xcb allocates replies with malloc, so std::free releases them; a null reply, as on an error,
    // counts as no grab.
    std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
        xcb_grab_pointer_reply(connection, cookie, nullptr), &std::free);
    const bool got = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (got) xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
    return got;
  }
  // Warps to absolute root coordinates and then asks where the pointer is; the query's round trip
  // comes after the warp on the same connection. Gives {-1, -1} without a reply.
  std::pair<int, int> pointerAfterWarpTo(int x, int y) {
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, static_cast<int16_t>(x),
                     static_cast<int16_t>(y));
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr),
        &std::free);
    return reply ? std::pair<int, int>{reply->root_x, reply->root_y} : std::pair<int, int>{-1, -1};
  }
  xcb_connection_t* connection;
  xcb_window_t root = XCB_NONE;
};

// Without X, grab reports false and nothing is held, and QtPointer takes every call without
// failing, even releasing a window that never confined it and releasing twice.
TEST(PointerConfinement, WithoutXNothingIsHeldAndNothingFails) {
  if (onX()) GTEST_SKIP() << "on X the grab is tested below";
  X11PointerGrab grab;
  EXPECT_FALSE(grab.grab({10, 10, 50, 50}));
  EXPECT_FALSE(grab.held());
  QtPointer pointer;
  pointer.confine({10, 10, 50, 50}, "morse");
  pointer.release("Form1");
  pointer.release("morse");
  pointer.releaseAll();
}

TEST(PointerConfinement, OnXTheGrabHoldsThePointerWithinTheRectangleUntilReleased) {
  if (!onX()) GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb)";
  OtherClient other;
  X11PointerGrab grab;
  ASSERT_TRUE(grab.grab({100, 120, 200, 150}));
  // The rectangle {100, 120, 200, 150} holds x in [100, 200) and y in [120, 150), so a warp to
  // (500, 10) must land inside it.
  const auto [x, y] = other.pointerAfterWarpTo(500, 10);
  EXPECT_TRUE(x >= 100 && x < 200 && y >= 120 && y < 150) << x << " " << y;

  ASSERT_TRUE(grab.grab({300, 300, 310, 310})) << "a new rectangle replaces the old";
  const auto [x2, y2] = other.pointerAfterWarpTo(0, 0);
  EXPECT_TRUE(x2 >= 300 && x2 < 310 && y2 >= 300 && y2 < 310) << x2 << " " << y2;
  // Last: Xvfb lifts the confinement when another client tries to grab.
  EXPECT_FALSE(other.grabs()) << "the pointer is held";

  // After ungrab, the other client can grab, and a warp to (5, 6) lands exactly there.
  grab.ungrab();
  EXPECT_TRUE(other.grabs()) << "released";
  EXPECT_EQ(other.pointerAfterWarpTo(5, 6), (std::pair<int, int>{5, 6}));
}

// QtPointer keeps the confinement per window name: releasing "Form1" leaves the one for "morse",
// and releaseAll drops it whatever its name.
TEST(PointerConfinement, OnXAWindowReleasesOnlyItsOwnConfinement) {
  if (!onX()) GTEST_SKIP() << "needs an X display (QT_QPA_PLATFORM=xcb)";
  OtherClient other;
  QtPointer pointer;
  pointer.confine({100, 100, 200, 200}, "morse");
  pointer.release("Form1");
  EXPECT_FALSE(other.grabs()) << "another window's release leaves it held";
  pointer.release("morse");
  EXPECT_TRUE(other.grabs());
  pointer.confine({100, 100, 200, 200}, "morse");
  pointer.releaseAll();
  EXPECT_TRUE(other.grabs());
}

}  // namespace
}  // namespace qkv
