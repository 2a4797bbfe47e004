// Where a window stands on the screen: its outer frame at its Left and Top, from its first showing
// on. The launchers show a window and place it at once, before the window manager has framed it.
// On the offscreen platform Qt knows a frame at once; the same tests run once more under Xvfb with
// openbox, which frames a window only once it maps it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <string>

#include "platform/linux/desktop/x11_frame_extents.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/virtual_backend.h"
#include "view/qt_window_system.h"
#include "view/view.h"

namespace qkv {
namespace {

// A window with a title bar, and a tool window with a small one.
template <BorderStyle kBorder>
struct PlacedWindow : Form {
  static constexpr const char* kName =
      kBorder == BorderStyle::ToolWindow ? "PlacedTool" : "PlacedWindow";
  PlacedWindow()
      : Form(kName, {.caption = u"Platziert",
                     .clientWidth = 4500,
                     .clientHeight = 3000,
                     .border = kBorder,
                     .startPosition = StartPosition::CenterScreen}) {}
};
using Placed = PlacedWindow<BorderStyle::FixedSingle>;
using PlacedTool = PlacedWindow<BorderStyle::ToolWindow>;

// Under Xvfb the window manager starts beside the tests: until it runs, nothing frames a window.
void waitForTheWindowManager() {
  if (QGuiApplication::platformName() != "xcb") return;
  QWidget probe;
  probe.winId();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 5000) {
    const std::optional<QMargins> frame =
        requestFrameExtents(*probe.windowHandle(), std::chrono::milliseconds(250));
    if (frame && !frame->isNull()) return;
    QThread::msleep(50);
  }
}

class WindowPlaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { waitForTheWindowManager(); }

  WindowPlaceTest() {
    rt.setViewHooks(&view);
    // As the program asks before its first window; offscreen, the platform's own frame.
    view.learnFrames([](QWindow& window) -> std::optional<QMargins> {
      if (QGuiApplication::platformName() != "xcb") return window.frameMargins();
      return requestFrameExtents(window, std::chrono::milliseconds(250));
    });
    view.askPlacesWith(outerPlaceOnX);
  }
  ~WindowPlaceTest() override { rt.setViewHooks(nullptr); }

  // Lets the window system answer: until the window's frame is known and has stood still a while.
  void letTheWindowSystemAnswer(const QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    QRect last;
    int still = 0;
    while (waited.elapsed() < 3000 && still < 10) {
      QCoreApplication::processEvents();
      QThread::msleep(20);
      const QRect frame = window.frameGeometry();
      still = frame == last && !window.windowHandle()->frameMargins().isNull() ? still + 1 : 0;
      last = frame;
    }
  }

  // Shows the window and places it at once, as a launcher does; the window's outer frame as the
  // screen has it then.
  template <class F>
  QPoint shownAndPlacedAt(int left, int top) {
    F& form = rt.form<F>();
    rt.run([&] {
      form.show();
      form.setTop(top);
      form.setLeft(left);
    });
    QWidget* window = view.windowOf(form);
    letTheWindowSystemAnswer(*window);
    return window->frameGeometry().topLeft();
  }

  VirtualBackend backend;
  Runtime rt{backend};
  QTemporaryDir folder;
  View view{rt, folder.path().toStdString()};
};

TEST_F(WindowPlaceTest, AWindowPlacedAsItFirstShowsHasItsOuterFrameThere) {
  const QPoint frame = shownAndPlacedAt<Placed>(596 * 15, 531 * 15);
  EXPECT_EQ(frame, QPoint(596, 531));
  EXPECT_EQ(rt.form<Placed>().left(), 596 * 15) << "the program's place stands";
  EXPECT_EQ(rt.form<Placed>().top(), 531 * 15);

  rt.run([&] { rt.form<Placed>().move(352 * 15, 457 * 15); });
  letTheWindowSystemAnswer(*view.windowOf(rt.form<Placed>()));
  EXPECT_EQ(view.windowOf(rt.form<Placed>())->frameGeometry().topLeft(), QPoint(352, 457))
      << "placed again";
}

TEST_F(WindowPlaceTest, AToolWindowPlacedAsItFirstShowsHasItsOuterFrameThere) {
  EXPECT_EQ(shownAndPlacedAt<PlacedTool>(7 * 15, 0), QPoint(7, 0)) << "its title bar on the screen";
}

// Keeping a window on top makes Qt a new native window for it, hidden and shown again, which the
// window manager frames anew: the window keeps its place, and the program the same.
TEST_F(WindowPlaceTest, AWindowKeptOnTopAsItFirstShowsKeepsItsPlace) {
  QtWindowSystem windows(view);
  Placed& form = rt.form<Placed>();
  rt.run([&] {
    form.show();
    form.move(316 * 15, 450 * 15);
    windows.setTopMost(form, TopMost::Always);
  });
  QWidget* window = view.windowOf(form);
  letTheWindowSystemAnswer(*window);
  ASSERT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(316, 450));
  EXPECT_EQ(form.left(), 316 * 15);
  EXPECT_EQ(form.top(), 450 * 15);
}

}  // namespace
}  // namespace qkv
