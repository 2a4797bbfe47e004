// The user's input held back while the runtime's waits nest at their bound: real Qt events from
// the window system, taken off before their window sees them and handed on later in their order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <string>

#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/held_input.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "view/view.h"

namespace qkv {
namespace {

void settle() {
  QCoreApplication::processEvents();
}

// A key as the window system reports it, to the window that has the focus.
void typeInto(QWidget& window, char key) {
  QTest::keyClick(window.windowHandle(), key);
}

// The same from Qt's queue, so that it comes inside whichever loop runs next, as the window
// system's events come inside the runtime's waits.
void typeLater(QWidget& window, char key) {
  QMetaObject::invokeMethod(
      &window, [&window, key] { typeInto(window, key); }, Qt::QueuedConnection);
}

// A window with two line edits, the first with the focus.
struct TwoLines : QWidget {
  TwoLines() {
    resize(300, 100);
    second.move(0, 50);
    show();
    QApplication::setActiveWindow(this);
    first.setFocus();
    settle();
  }
  void clickSecond() {
    QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, second.geometry().center());
  }
  QLineEdit first{this};
  QLineEdit second{this};
};

TEST(HeldInputTest, KeysAndClicksComeLaterInTheOrderTheyCame) {
  TwoLines window;
  HeldInput held;
  held.hold(true);
  typeInto(window, 'a');
  typeInto(window, 'b');
  window.clickSecond();
  typeInto(window, 'c');
  settle();
  EXPECT_EQ(window.first.text(), "");
  EXPECT_TRUE(window.first.hasFocus());
  EXPECT_FALSE(held.ready());

  held.hold(false);
  EXPECT_TRUE(held.ready());
  held.handOn();
  typeInto(window, 'd');
  EXPECT_EQ(window.first.text(), "ab");
  EXPECT_EQ(window.second.text(), "cd");
  EXPECT_TRUE(window.second.hasFocus()) << "the held click gave the focus";
  EXPECT_FALSE(held.ready());
}

TEST(HeldInputTest, HeldInputIsHandedOnByItselfWhenTheRuntimeHasNothingToDo) {
  TwoLines window;
  HeldInput held;
  held.hold(true);
  typeInto(window, 'x');
  held.hold(false);
  EXPECT_EQ(window.first.text(), "");
  settle();
  EXPECT_EQ(window.first.text(), "x");
}

TEST(HeldInputTest, AModalDialogTakesItsInputWhileTheRestWaits) {
  TwoLines window;
  HeldInput held;
  held.hold(true);
  typeInto(window, 'a');
  QDialog dialog(&window);
  QLineEdit answer(&dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  answer.setFocus();
  settle();
  typeInto(dialog, 'j');
  EXPECT_EQ(answer.text(), "j");
  held.hold(false);
  held.handOn();
  EXPECT_EQ(window.first.text(), "") << "nothing is handed on to a window the dialog blocks";
  dialog.close();
  QTest::qWait(50);  // the loop hands it on before it sleeps
  EXPECT_EQ(window.first.text(), "a");
}

// A box whose change waits, as the start window's command box does, on the real loop and view.
struct WaitingBox : Form {
  static constexpr const char* kName = "WaitingBox";
  WaitingBox() : Form(kName, {.caption = u"Kasten", .clientWidth = 3000, .clientHeight = 1000}) {
    Text1.Change = [this] {
      deepest = std::max(deepest, runtime().loop().nesting() + 1);
      pause(wait);
    };
  }
  TextBox Text1{this, "Text1", {.left = 0, .top = 0, .width = 2400, .height = 285}};
  double wait = 0.02;
  int deepest = 0;
};

class HeldInputLoopTest : public ::testing::Test {
 protected:
  HeldInputLoopTest() {
    driveRuntime(backend, rt);
    rt.setViewHooks(&view);
    rt.run([&] {
      box().show();
      box().Text1.setFocus();
    });
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    settle();
  }
  ~HeldInputLoopTest() override { rt.setViewHooks(nullptr); }
  WaitingBox& box() { return rt.form<WaitingBox>(); }
  QWidget* window() { return view.windowOf(box()); }
  std::string text() { return toUtf8(box().Text1.text()); }

  QtLoopBackend backend;
  Runtime rt{backend};
  QTemporaryDir folder;
  View view{rt, folder.path().toStdString()};
};

TEST_F(HeldInputLoopTest, KeysFasterThanTheWaitsNestToTheBoundAndAllArriveInOrder) {
  // A key every millisecond, each change waiting 20 ms: the changes nest until the bound holds
  // the keys back, and the held keys come as the waits unwind.
  const std::string typed = [] {
    std::string keys;
    for (int i = 0; i < 400; ++i) keys += static_cast<char>('a' + i % 26);
    return keys;
  }();
  size_t next = 0;
  bool held = false;
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    held = held || rt.loop().holdingOutside();
    if (next < typed.size()) typeLater(*window(), typed[next++]);
  });
  typist.start(1);
  rt.run([&] {
    while (next < typed.size() || text().size() < typed.size()) pause(0.1);
  });
  EXPECT_EQ(text(), typed);
  EXPECT_TRUE(held) << "the keys came faster than the waits unwound";
  EXPECT_EQ(box().deepest, EventLoop::kMostNested);
  EXPECT_EQ(rt.loop().nesting(), 0);
}

TEST_F(HeldInputLoopTest, AWaitThatHoldsInputWaitsWithoutSpinning) {
  int typed = 0;
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    if (typed < 20) typeLater(*window(), static_cast<char>('a' + typed++));
  });
  backend.holdOutside(true);
  typist.start(10);
  const std::clock_t before = std::clock();
  const Micros start = rt.loop().now();
  rt.run([] { pause(0.4); });
  const double processor = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  EXPECT_GE(rt.loop().now() - start, toMicros(0.4));
  EXPECT_EQ(text(), "") << "held";
  EXPECT_LT(processor, 0.1) << "seconds of processor time in a 0.4 s wait";
  EXPECT_GE(typed, 20);

  backend.holdOutside(false);
  rt.run([] { pause(0.1); });
  EXPECT_EQ(text(), "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace qkv
