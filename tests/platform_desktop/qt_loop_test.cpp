// The runtime's loop on Qt's loops and the real clock: passes from the main loop, pauses, modal
// message boxes and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/desktop/qt_message_box.h"
#include "platform_desktop/modal_dialogs.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"

namespace qkv {
namespace {

using Steps = std::vector<std::string>;

struct Beating : Form {
  static constexpr const char* kName = "Beating";
  Beating() : Form(kName, {}) {}
  Timer Timer1{this, "Timer1", {.enabled = false, .interval = 100}};
};

class QtLoopTest : public ::testing::Test {
 protected:
  QtLoopTest() {
    driveRuntime(backend, rt);
    rt.setMessageBoxHost(&boxes);
  }

  Micros in(double seconds) { return rt.loop().now() + toMicros(seconds); }

  // Runs a Qt loop as the program's main loop until a task quits it; false when it had to be
  // ended by the safety timer because nothing quit it.
  bool runMainLoop() {
    QTimer safety;
    safety.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&safety, &QTimer::timeout, [&] {
      timedOut = true;
      mainLoop.quit();
    });
    safety.start(10000);
    mainLoop.exec();
    return !timedOut;
  }
  void quitMainLoop() { mainLoop.quit(); }

  // Runs a task as a handler of the program, so that it counts as a running handler.
  void asHandler(std::function<void()> task) { rt.fire(task); }

  QtLoopBackend backend;
  Runtime rt{backend};
  QtMessageBoxHost boxes;
  QEventLoop mainLoop;
};

TEST_F(QtLoopTest, AQueuedEventRunsAtTheNextPassOfTheMainLoop) {
  bool ran = false;
  rt.loop().post([&] {
    ran = true;
    quitMainLoop();
  });
  EXPECT_FALSE(ran) << "queued events wait for a pass";
  ASSERT_TRUE(runMainLoop());
  EXPECT_TRUE(ran);
}

TEST_F(QtLoopTest, TimedTasksRunInTheMainLoopInDueOrderAndNotBeforeTheirTime) {
  Steps order;
  const Micros start = rt.loop().now();
  Micros lateRanAt = 0;
  rt.loop().schedule(start + toMicros(0.04), [&] {
    order.push_back("late");
    lateRanAt = rt.loop().now();
    quitMainLoop();
  });
  rt.loop().schedule(start + toMicros(0.02), [&] { order.push_back("early"); });
  ASSERT_TRUE(runMainLoop());
  EXPECT_EQ(order, (Steps{"early", "late"}));
  EXPECT_GE(lateRanAt - start, toMicros(0.04));
}

TEST_F(QtLoopTest, AfterAPauseTheMainLoopStillRunsTheLaterTasks) {
  // The pass timer fires inside the pause's own wait, where the pause runs the pass; the main
  // loop must still be woken for the task that falls due after the pause.
  Steps order;
  rt.loop().schedule(in(0.01), [&] { order.push_back("during the pause"); });
  rt.loop().schedule(in(0.05), [&] {
    order.push_back("after the pause");
    quitMainLoop();
  });
  rt.loop().pause(0.02);
  EXPECT_EQ(order, (Steps{"during the pause"}));
  ASSERT_TRUE(runMainLoop());
  EXPECT_EQ(order, (Steps{"during the pause", "after the pause"}));
}

TEST_F(QtLoopTest, APeriodicTimerInTheMainLoopTicksWholePeriodsApartOnItsSchedule) {
  // The main loop delivers each tick late, a little on a quiet machine, much on a busy one. A
  // timer that counted from the delivery would add that lateness to the next period; one that
  // counts from when its tick was due stays on its schedule, whole periods apart whatever the
  // load (how well the beat is kept is bench/timer_beat's figure). Each tick knows when it was
  // due as far back as the loop reaches; a tick later than that cannot tell and is left out.
  constexpr Micros kPeriod = 50000;
  auto& w = rt.form<Beating>();
  std::vector<Micros> dues;
  int ticks = 0;
  w.Timer1.Tick = [&] {
    // One reading of when it was due: the clock moves between two readings.
    const Micros due = rt.loop().due();
    if (rt.loop().now() - due < EventLoop::kMostBehind - 1000) dues.push_back(due);
    if (++ticks == 12) quitMainLoop();
  };
  w.Timer1.setInterval(static_cast<int>(kPeriod / 1000));
  w.Timer1.setEnabled(true);
  ASSERT_TRUE(runMainLoop());
  for (size_t i = 1; i < dues.size(); ++i) {
    EXPECT_GT(dues[i], dues[i - 1]) << i;
    EXPECT_EQ((dues[i] - dues[i - 1]) % kPeriod, 0)
        << "ticks " << i - 1 << " and " << i << " were due " << dues[i] - dues[i - 1]
        << " us apart";
  }
}

TEST_F(QtLoopTest, APauseLastsItsTimeAndHandlesWhatArrivesMeanwhile) {
  Steps seen;
  QTimer::singleShot(10, [&] {
    seen.push_back("qt event");
    rt.loop().post([&] { seen.push_back("queued during the pause"); });
  });
  rt.loop().schedule(in(0.02), [&] { seen.push_back("timer"); });
  const auto wallStart = std::chrono::steady_clock::now();
  const Micros start = rt.loop().now();

  rt.loop().pause(0.05);

  EXPECT_GE(rt.loop().now() - start, toMicros(0.05));
  EXPECT_GE(std::chrono::steady_clock::now() - wallStart, std::chrono::milliseconds(50));
  EXPECT_EQ(seen, (Steps{"qt event", "queued during the pause", "timer"}));
}

TEST_F(QtLoopTest, APauseOfNoTimeStillDeliversWaitingEvents) {
  Steps seen;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { seen.push_back("qt event"); }, Qt::QueuedConnection);
  rt.loop().post([&] { seen.push_back("queued"); });
  rt.loop().pause(0);
  EXPECT_EQ(seen, (Steps{"qt event", "queued"}));
}

TEST_F(QtLoopTest, APauseInsideATaskOfTheMainLoopRunsOtherTasksNested) {
  Steps order;
  Micros ended = 0;
  // The pause counts from when its task was due, however late the main loop ran it.
  const Micros due = in(0.01);
  rt.loop().schedule(due, [&] {
    asHandler([&] {
      order.push_back("outer start");
      pause(0.04);
      ended = rt.loop().now();
      order.push_back("outer end");
    });
    quitMainLoop();
  });
  rt.loop().schedule(in(0.03), [&] { order.push_back("inner"); });
  ASSERT_TRUE(runMainLoop());
  EXPECT_EQ(order, (Steps{"outer start", "inner", "outer end"}));
  EXPECT_GE(ended, due + toMicros(0.04));
}

TEST_F(QtLoopTest, TimersAndQueuedEventsRunWhileAMessageBoxIsOpen) {
  testing::DialogSafety safety;
  Steps seen;
  int answer = 0;
  rt.loop().post([&] {
    asHandler([&] {
      rt.loop().post([&] { seen.push_back("queued"); });
      rt.loop().schedule(in(0.03), [&] {
        seen.push_back("timer");
        if (!testing::clickMessageBoxButton("Nein")) seen.push_back("no box open");
      });
      answer = MsgBox(u"Weiter?", mb::YesNoCancel);
      seen.push_back("answered");
    });
    quitMainLoop();
  });
  ASSERT_TRUE(runMainLoop());
  EXPECT_EQ(seen, (Steps{"queued", "timer", "answered"}));
  EXPECT_EQ(answer, mb::No);
}

TEST_F(QtLoopTest, AWindowClosedUnderItsOpenMessageBoxEndsTheBoxAsEsc) {
  testing::DialogSafety safety;
  auto window = std::make_unique<QWidget>();
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_EQ(QApplication::activeWindow(), window.get());
  int answer = 0;
  rt.loop().post([&] {
    asHandler([&] { answer = MsgBox(u"Weiter?", mb::YesNo); });
    quitMainLoop();
  });
  rt.loop().schedule(in(0.03), [&] { window.reset(); });
  ASSERT_TRUE(runMainLoop());
  EXPECT_EQ(answer, mb::No);
}

TEST_F(QtLoopTest, EndingTheProgramInsideAMessageBoxQuitsTheAppAndLeavesTheHandler) {
  testing::DialogSafety safety;
  connectProgramEnd(rt, *QCoreApplication::instance());
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed()) << "the program lives on in the tray";
  Steps seen;
  rt.loop().post([&] {
    asHandler([&] {
      seen.push_back("box");
      MsgBox(u"Ende?");
      seen.push_back("after the box");
    });
    seen.push_back("after the handler");
  });
  rt.loop().schedule(in(0.03), [&] {
    seen.push_back("end");
    endProgram();
  });

  QTimer stuck;
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(10000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(seen, (Steps{"box", "end"}));
}

// An end signal comes from outside the runtime, through a Qt event of the box's own loop: the box
// and the handler that opened it are left in order, and the window the box belongs to goes later
// without a trace of the box.
TEST_F(QtLoopTest, AnEndFromOutsideWhileAMessageBoxIsOpenLeavesTheBoxAndItsHandlerInOrder) {
  testing::DialogSafety safety;
  connectProgramEnd(rt, *QCoreApplication::instance());
  auto window = std::make_unique<QWidget>();
  window->show();
  QApplication::setActiveWindow(window.get());
  Steps seen;
  rt.loop().post([&] {
    asHandler([&] {
      seen.push_back("box");
      MsgBox(u"Möchten Sie die Programm Änderungen wirklich speichern ?", mb::YesNo);
      seen.push_back("after the box");
    });
    seen.push_back("after the handler");
  });
  QTimer signal;  // as the end signal's notifier fires, outside the runtime
  signal.setSingleShot(true);
  QObject::connect(&signal, &QTimer::timeout, [&] {
    seen.push_back(testing::openDialog<QMessageBox>() ? "signal, the box open" : "signal");
    rt.runFromOutside([] { endProgram(); });
  });
  signal.start(50);

  QTimer stuck;
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(10000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(seen, (Steps{"box", "signal, the box open"}));
  EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty()) << "the box is gone";
  window.reset();  // the end of main: the box's loop must not outlive the box
}

}  // namespace
}  // namespace qkv
