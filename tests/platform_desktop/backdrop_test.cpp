// The backdrop that hides the desktop is a desktop window to the window manager: it lies below
// every other window and never takes the keyboard, the first time and every time it comes. Run
// under Xvfb with QT_QPA_PLATFORM=xcb to read its hints as the window manager reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "platform/linux/desktop/backdrop_desktop.h"
#include "platform/linux/desktop/x11_properties.h"

namespace qkv {
namespace {

// The window manager's view: another client of the same X server.
struct WindowManagerView {
  WindowManagerView() : connection(xcb_connect(nullptr, nullptr)) {}
  ~WindowManagerView() { xcb_disconnect(connection); }
  std::vector<std::uint32_t> atoms(xcb_window_t window, const char* name) {
    return x11::property(connection, window, x11::atom(connection, name), XCB_ATOM_ATOM, 64);
  }
  xcb_atom_t atom(const char* name) { return x11::atom(connection, name); }
  // ICCCM's WM_HINTS: whether the window says that it takes the keyboard, when it says so.
  std::optional<bool> takesInput(xcb_window_t window) {
    const std::vector<std::uint32_t> hints =
        x11::property(connection, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 9);
    constexpr std::uint32_t kInputHint = 1;
    if (hints.size() < 2 || !(hints[0] & kInputHint)) return std::nullopt;
    return hints[1] != 0;
  }
  xcb_connection_t* connection;
};

xcb_window_t backdropWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "Desktop") return static_cast<xcb_window_t>(widget->winId());
  return XCB_NONE;
}

TEST(Backdrop, IsADesktopWindowThatNeverTakesTheKeyboard) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "the window manager's hints exist on X only";
  BackdropDesktop desktop;
  WindowManagerView manager;
  // The user ticks "&Desktop", unticks it and ticks it again.
  for (const char* tick : {"first", "second"}) {
    SCOPED_TRACE(tick);
    desktop.hide(0x808000);
    ASSERT_TRUE(desktop.hidden());
    const xcb_window_t window = backdropWindow();
    ASSERT_NE(window, static_cast<xcb_window_t>(XCB_NONE));
    const std::vector<std::uint32_t> types = manager.atoms(window, "_NET_WM_WINDOW_TYPE");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), manager.atom("_NET_WM_WINDOW_TYPE_DESKTOP"))
        << "the window manager takes the first type it knows";
    EXPECT_EQ(manager.takesInput(window), std::optional<bool>(false));
    const std::vector<std::uint32_t> protocols = manager.atoms(window, "WM_PROTOCOLS");
    EXPECT_EQ(std::count(protocols.begin(), protocols.end(), manager.atom("WM_TAKE_FOCUS")), 0)
        << "no offer to take the focus";
    desktop.show();
    EXPECT_FALSE(desktop.hidden());
  }
}

}  // namespace
}  // namespace qkv
