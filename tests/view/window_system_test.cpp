// The window system's services on the view's windows, painting, and the end of a window.
#include <QPointer>
#include <QWindow>
#include <optional>

#include "view/qt_window_system.h"
#include "view/units.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

// Counts the times a widget was hidden, as new window flags hide it.
struct HideCounter : QObject {
  int hides = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return false;
  }
};

struct WindowSystemTest : ViewFixture {
  QtWindowSystem windows{view};
};

TEST_F(WindowSystemTest, StayingOnTopFromEveryPaintChangesTheWindowOnlyWhenTheModeChanges) {
  auto& w = shown<Showcase>();
  HideCounter counter;
  window(w)->installEventFilter(&counter);
  TopMost mode = TopMost::Always;
  w.Paint = [&] {
    ++w.paints;
    windows.setTopMost(w, mode);
  };
  for (int i = 0; i < 3; ++i) {
    window(w)->grab();
    settle();
  }
  EXPECT_GE(w.paints, 3) << "a Paint for every paint, and more when the new window shows";
  EXPECT_TRUE(window(w)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(counter.hides, 1);
  EXPECT_TRUE(window(w)->isVisible());

  mode = TopMost::Never;
  window(w)->grab();
  settle();
  window(w)->grab();
  settle();
  EXPECT_FALSE(window(w)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(counter.hides, 2);

  windows.setTopMost(w, TopMost::BringToTop);
  settle();
  EXPECT_EQ(counter.hides, 2) << "bringing to the top makes no new window";
}

TEST_F(WindowSystemTest, AShapeCutsTheWindowToItsRuns) {
  auto& w = shown<Showcase>();
  Region region{.width = 10, .height = 2, .runs = {{1, 5, 8}, {0, 0, 3}, {0, 3, 6}, {1, 0, 2}}};
  windows.setShape(w, &region);
  const QRegion mask = window(w)->mask();
  EXPECT_EQ(mask, QRegion(0, 0, 6, 1) + QRegion(0, 1, 2, 1) + QRegion(5, 1, 3, 1));
  EXPECT_EQ(mask.rectCount(), 3) << "touching runs of a row are one rectangle";
  windows.setShape(w, nullptr);
  EXPECT_TRUE(window(w)->mask().isEmpty());
}

TEST_F(WindowSystemTest, ClientPointsInTwipsBecomeScreenPixels) {
  auto& w = shown<Showcase>();
  // The Morse key's marker centre: 3668 / 15 = 244.53 and 3128 / 15 = 208.53 round up.
  const QPoint expected = window(w)->mapToGlobal(QPoint(245, 209));
  EXPECT_EQ(windows.clientToScreen(w, 3668, 3128), std::make_pair(expected.x(), expected.y()));
}

// Switch and dwell tools click without moving: such a click on a handle that drags the window must
// leave the window where it is, while a press that moves drags it at once.
TEST_F(WindowSystemTest, AHandleMovesTheWindowOnlyWhenThePointerMovesWithTheButtonHeld) {
  int moves = 0;
  QtWindowSystem dragging(view, [&](QWindow&) { ++moves; });
  auto& w = shown<Showcase>();
  w.Label1.MouseDown = [&](MouseButton, int, double, double) { dragging.beginDrag(w); };
  QWindow* handle = window(w)->windowHandle();
  const QPoint at = inWindow(widget(w, "Label1"), QPoint(4, 4));

  click(widget(w, "Label1"), QPoint(4, 4));
  QTest::mouseMove(handle, at + QPoint(40, 0));
  EXPECT_EQ(moves, 0) << "an instant click";

  QTest::mousePress(handle, Qt::LeftButton, {}, at);
  QTest::mouseMove(handle, at + QPoint(40, 10));
  QTest::mouseMove(handle, at + QPoint(80, 20));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(80, 20));
  EXPECT_EQ(moves, 1) << "a drag starts the window system's move once";

  dragging.beginDrag(w);
  QTest::mouseMove(handle, at);
  EXPECT_EQ(moves, 1) << "no button held: nothing to drag";
}

TEST_F(WindowSystemTest, TheRealFrameSetsTheOuterGeometryOfTheWindows) {
  auto& w = shown<Showcase>();
  const QWidget* shownWindow = window(w);
  const QMargins margins = shownWindow->windowHandle()->frameMargins();
  ASSERT_NE(margins.left(), 4) << "the platform must draw another frame than the defaults";
  const view::Units& units = view.units();
  const QRect frame = shownWindow->frameGeometry();
  EXPECT_EQ(units.pixels(w.width()), frame.width());
  EXPECT_EQ(units.pixels(w.height()), frame.height());
  EXPECT_EQ(units.pixels(w.left()), frame.left());
  EXPECT_EQ(units.pixels(w.top()), frame.top());
  // A client area placed at a screen point lands there.
  const FormDesign placed = withClientAt({.border = BorderStyle::Sizable}, 3000, 1500);
  EXPECT_EQ(units.pixels(placed.left) + margins.left(), units.pixels(3000));
  EXPECT_EQ(units.pixels(placed.top) + margins.top(), units.pixels(1500));
}

// The frame is known before the first window shows: a window given its outer height before its
// first showing has that height on the screen at once.
TEST_F(WindowSystemTest, FramesLearnedBeforeTheFirstWindowMakeItsFirstShowingRight) {
  view.learnFrames([](QWindow& window) { return std::optional(window.frameMargins()); });
  auto& w = rt.form<Showcase>();
  rt.run([&] {
    w.setHeight(6000);
    w.show();
  });
  settle();
  const QRect frame = window(w)->frameGeometry();
  ASSERT_GT(frame.height(), window(w)->height()) << "the platform draws a frame";
  EXPECT_EQ(view.units().pixels(w.height()), frame.height());
  EXPECT_EQ(frame.height(), 400);
}

// Qt's reports of a window's moves can come in another order than the window system's answers,
// a stale one last: Left and Top follow where the window system has the window now.
TEST_F(WindowSystemTest, LeftAndTopFollowTheWindowSystemsPresentAnswerNotTheLastReport) {
  std::optional<QPoint> real;  // where the window system has the window; none: it cannot tell
  view.askPlacesWith([&](QWindow&, QMargins) { return real; });
  auto& w = shown<Showcase>();
  ASSERT_EQ(w.left(), 1500);

  real = QPoint(296, 250);
  window(w)->move(0, 0);  // a report from before the window system placed the window
  settle();
  EXPECT_EQ(w.left(), 296 * 15);
  EXPECT_EQ(w.top(), 250 * 15);

  real.reset();
  window(w)->move(40, 30);  // the user dragged it, and only Qt's report tells
  settle();
  EXPECT_EQ(w.left(), 40 * 15);
  EXPECT_EQ(w.top(), 30 * 15);
}

// A hidden window stands nowhere; what Qt does to it meanwhile (a new native window for a topmost
// switch) is no place of the window's.
TEST_F(WindowSystemTest, AHiddenWindowKeepsThePlaceTheProgramGaveIt) {
  auto& w = shown<Showcase>();
  rt.run([&] { w.hide(); });
  window(w)->move(1, 20);
  settle();
  EXPECT_EQ(w.left(), 1500);
  EXPECT_EQ(w.top(), 1200);
}

TEST_F(WindowSystemTest, WithoutAWindowManagerTheClientIsTheWholeWindow) {
  view.learnFrames([](QWindow&) { return std::optional(QMargins()); });
  for (BorderStyle border :
       {BorderStyle::Sizable, BorderStyle::FixedDialog, BorderStyle::ToolWindow}) {
    EXPECT_EQ(rt.frameMetrics(border).border, 0);
    EXPECT_EQ(rt.frameMetrics(border).caption, 0);
  }
  view.learnFrames([](QWindow&) { return std::optional<QMargins>(); });
  EXPECT_EQ(rt.frameMetrics(BorderStyle::Sizable).caption, 0) << "what cannot be told stays";
}

TEST(FrameMetrics, TheLeftEdgeIsEverySideAndTheTopHasTheCaptionBeyondIt) {
  const view::Units units(15.0);
  struct Case {
    QMargins margins;
    FrameMetrics metrics;  // at 15 twips a pixel
  };
  const Case cases[] = {
      {{4, 22, 4, 4}, {60, 270, 0}},
      {{2, 2, 2, 2}, {30, 0, 0}},
      {{0, 0, 0, 0}, {0, 0, 0}},
      {{1, 20, 1, 5}, {15, 285, 60}},  // a grip along the bottom edge
  };
  for (const Case& c : cases) {
    const FrameMetrics metrics = frameMetricsOf(c.margins, units);
    EXPECT_EQ(metrics.border, c.metrics.border) << c.margins.top();
    EXPECT_EQ(metrics.caption, c.metrics.caption) << c.margins.top();
    EXPECT_EQ(metrics.base, c.metrics.base) << c.margins.top();
  }
}

TEST_F(WindowSystemTest, ADiscardedWindowsWidgetsAreGoneAndItsFreshInstanceHasNew) {
  auto& w = shown<Showcase>();
  QPointer<QWidget> save = widget(w, "Save");
  rt.run([&] { w.unload(); });
  EXPECT_EQ(view.windowOf(w), nullptr);
  // Input that still arrives at the old widget reaches nothing and creates no window.
  QTest::mouseClick(save, Qt::LeftButton);
  EXPECT_FALSE(rt.isOpen<Showcase>());
  settle();
  EXPECT_TRUE(save.isNull());

  auto& fresh = rt.form<Showcase>();
  ASSERT_NE(widget(fresh, "Save"), nullptr);
  EXPECT_FALSE(window(fresh)->isVisible());
}

TEST_F(WindowSystemTest, AWindowClosedOrTheProgramEndedByItsOwnClickLeavesNothingBehind) {
  auto& w = shown<Showcase>();
  w.Save.Click = [&] { w.unload(); };
  QPointer<QWidget> closing = window(w);
  click(widget(w, "Save"));
  settle();
  EXPECT_FALSE(rt.isOpen<Showcase>());
  EXPECT_TRUE(closing.isNull());

  auto& again = shown<Showcase>();
  again.Save.Click = [] { endProgram(); };
  closing = window(again);
  click(widget(again, "Save"));
  settle();
  EXPECT_TRUE(rt.ended());
  EXPECT_TRUE(closing.isNull());
}

}  // namespace
}  // namespace qkv::testing
