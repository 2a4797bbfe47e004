// The event loop in virtual time: queued events, timers, pause and message boxes.
#include "runtime/controls.h"
#include "runtime/virtual_backend.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

struct Clocked : Form {
  static constexpr const char* kName = "Clocked";
  Clocked() : Form(kName, {}) {
    Timer1.Tick = [this] { ticks.push_back(runtime().loop().seconds()); };
  }
  Timer Timer1{this, "Timer1", {.enabled = false, .interval = 1000}};
  TextBox Text1{this, "Text1"};
  std::vector<double> ticks;
};

// Two timers that fall due together, and a text box for keys.
struct Ticking : Form {
  static constexpr const char* kName = "Ticking";
  Ticking() : Form(kName, {}) {}
  Timer Timer1{this, "Timer1", {.interval = 500}};
  Timer Timer2{this, "Timer2", {.interval = 500}};
  TextBox Text1{this, "Text1"};
};

using LoopTest = testing::RuntimeFixture;

TEST_F(LoopTest, QueuedEventsRunBeforeTimerTicksOfTheSameInstant) {
  std::vector<std::string> order;
  rt.loop().schedule(toMicros(1.0), [&] { order.push_back("tick"); });
  rt.loop().schedule(toMicros(1.0), [&] { rt.loop().post([&] { order.push_back("queued"); }); });
  rt.advance(1.0);
  rt.loop().schedule(toMicros(1.0), [&] { order.push_back("late tick"); });
  rt.loop().post([&] { order.push_back("queued first"); });
  rt.advance(0);
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "queued", "queued first", "late tick"}));
}

TEST_F(LoopTest, TimerRules) {
  auto& w = rt.form<Clocked>();
  // Interval 0 never fires.
  w.Timer1.setInterval(0);
  w.Timer1.setEnabled(true);
  rt.advance(5);
  EXPECT_TRUE(w.ticks.empty());

  // Enabling a disabled timer starts a fresh countdown.
  w.Timer1.setEnabled(false);
  w.Timer1.setInterval(1000);  // at 5.0
  w.Timer1.setEnabled(true);
  rt.advance(0.999);
  EXPECT_TRUE(w.ticks.empty());
  rt.advance(0.001);
  EXPECT_EQ(w.ticks, std::vector<double>{6.0});

  // Enabling an enabled timer leaves its countdown alone.
  rt.advance(0.5);
  w.Timer1.setEnabled(true);
  rt.advance(0.5);
  EXPECT_EQ(w.ticks, (std::vector<double>{6.0, 7.0}));

  // Assigning the interval of an enabled timer, even the same one, starts a fresh countdown.
  rt.advance(0.5);
  w.Timer1.setInterval(1000);
  rt.advance(0.999);
  EXPECT_EQ(w.ticks.size(), 2u);
  rt.advance(0.001);
  EXPECT_EQ(w.ticks.back(), 8.5);

  // A restart counts its new interval afresh, from a running timer as from a stopped one.
  rt.advance(0.5);
  w.Timer1.restart(300);  // at 9.0
  rt.advance(0.299);
  EXPECT_EQ(w.ticks.size(), 3u);
  rt.advance(0.001);
  EXPECT_EQ(w.ticks.back(), 9.3);
  w.Timer1.setEnabled(false);
  w.Timer1.restart(300);  // at 9.3
  rt.advance(0.3);
  EXPECT_EQ(w.ticks.back(), 9.6);
}

TEST_F(LoopTest, TicksThatFellDueWhileTheLoopWasBusyComeAsOne) {
  auto& w = rt.form<Clocked>();
  w.Timer1.setEnabled(true);
  backend.waitUntil(toMicros(3.5));  // a long busy step: three ticks fell due meanwhile
  rt.advance(0);
  EXPECT_EQ(w.ticks, std::vector<double>{3.5});
  // The timer keeps its beat: the next tick is the one due at 4.0.
  rt.advance(0.499);
  EXPECT_EQ(w.ticks, std::vector<double>{3.5});
  rt.advance(0.001);
  EXPECT_EQ(w.ticks, (std::vector<double>{3.5, 4.0}));
}

// A clock whose waits end a little late, as a real loop's do.
struct LateWaking : VirtualBackend {
  explicit LateWaking(Micros lateBy) : late(lateBy) {}
  void waitUntil(Micros until) override { VirtualBackend::waitUntil(until + late); }
  Micros late;
};

TEST_F(LoopTest, ATimerKeepsItsPeriodWhenItsTicksComeLate) {
  // The next countdown runs from the tick's due time, not from its late delivery, so a 10 ms
  // timer keeps its beat; a tick handler busy for longer than the period makes the ticks that
  // fell due meanwhile come as one.
  struct Case {
    Micros wakesLate;
    double busy;                     // seconds each tick keeps the loop busy
    std::vector<double> firstTicks;  // the first four
    size_t ticksBy1995ms;
  };
  const Case cases[] = {
      {0, 0.0, {0.01, 0.02, 0.03, 0.04}, 199},
      {800, 0.0, {0.0108, 0.0208, 0.0308, 0.0408}, 199},
      {800, 0.0091, {0.0108, 0.0208, 0.0308, 0.0408}, 199},
      {0, 0.025, {0.01, 0.035, 0.06, 0.085}, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wakesLate) + " " + std::to_string(c.busy));
    LateWaking clock(c.wakesLate);
    Runtime runtime(clock);
    auto& w = runtime.form<Clocked>();
    w.Timer1.Tick = [&] {
      w.ticks.push_back(runtime.loop().seconds());
      clock.VirtualBackend::waitUntil(runtime.loop().now() + toMicros(c.busy));
    };
    w.Timer1.setInterval(10);
    w.Timer1.setEnabled(true);
    runtime.advance(1.995);
    ASSERT_GE(w.ticks.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(w.ticks[i], c.firstTicks[i], 1e-9) << i;
    EXPECT_EQ(w.ticks.size(), c.ticksBy1995ms);
  }
}

// A walk on one-shot timers, each tick enabling the next (the Morse chat's player walks so), keeps
// its beat when every tick comes late: a timer that the loop's own work starts counts from when
// that work was due. One that the user's input starts counts from now.
TEST_F(LoopTest, ATimerStartedByLateWorkCountsFromWhenThatWorkWasDue) {
  LateWaking clock(8000);
  Runtime runtime(clock);
  auto& w = runtime.form<Clocked>();
  w.Timer1.Tick = [&] {
    w.ticks.push_back(runtime.loop().seconds());
    w.Timer1.setEnabled(false);
    w.Timer1.setEnabled(true);
  };
  w.Timer1.setInterval(100);
  runtime.run([&] { w.Timer1.setEnabled(true); });
  runtime.advance(0.45);
  ASSERT_EQ(w.ticks.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(w.ticks[i], 0.108 + 0.1 * i, 1e-9) << i;
}

TEST_F(LoopTest, KeysQueuedAtAnInstantComeBeforeTheOtherTicksOfThatInstant) {
  // Keys queued by the first tick, by a queued event or by a test step reach the text box before
  // the second tick of the same instant looks at it.
  enum class Sender { FirstTick, QueuedEvent, TestStep };
  for (Sender sender : {Sender::FirstTick, Sender::QueuedEvent, Sender::TestStep}) {
    SCOPED_TRACE(static_cast<int>(sender));
    testing::RuntimeWorld world;
    auto& w = world.rt.form<Ticking>();
    w.show();
    w.Text1.setFocus();
    std::vector<std::string> secondTickSaw;
    w.Timer1.Tick = [&] {
      if (sender == Sender::FirstTick) SendKeys(u"ab");
      if (sender == Sender::QueuedEvent) world.rt.loop().post([] { SendKeys(u"ab"); });
    };
    w.Timer2.Tick = [&] { secondTickSaw.push_back(toUtf8(w.Text1.text())); };
    world.rt.advance(0.499);
    if (sender == Sender::TestStep) world.rt.sendKeys(u"ab");
    world.rt.advance(0.001);
    EXPECT_EQ(secondTickSaw, std::vector<std::string>{"ab"});
  }
}

TEST_F(LoopTest, AdvanceDeliversEverythingQueuedAtItsLastInstant) {
  auto& w = rt.form<Clocked>();
  w.show();
  w.Text1.setFocus();
  // The tick at 1.0 sends keys; their change handler sends more. All of it is in place when
  // advance returns, and nothing later has run.
  w.Timer1.Tick = [&] { SendKeys(u"{END}x"); };
  w.Text1.Change = [&] {
    if (w.Text1.text() == u"x") SendKeys(u"y");
  };
  w.Timer1.setEnabled(true);
  rt.advance(1.0);
  EXPECT_EQ(w.Text1.text(), u"xy");
  EXPECT_DOUBLE_EQ(now(), 1.0);
}

TEST_F(LoopTest, ATimerTicksInsideItsOwnHandlersWait) {
  auto& w = rt.form<Clocked>();
  std::vector<std::string> order;
  int depth = 0;
  w.Timer1.Tick = [&] {
    order.push_back("tick " + std::to_string(depth) + " at " + std::to_string(now()));
    if (depth++ == 0) pause(1.5);
    --depth;
  };
  w.Timer1.setEnabled(true);
  rt.advance(1);
  EXPECT_EQ(order, (std::vector<std::string>{"tick 0 at 1.000000", "tick 1 at 2.000000"}));
  EXPECT_DOUBLE_EQ(now(), 2.5) << "the outer wait ends on time";
}

TEST_F(LoopTest, PauseRunsPendingEventsAtLeastOnceAndIsReentrantInsideChangeHandlers) {
  auto& w = rt.form<Clocked>();
  // Each change waits half a second; changes that come meanwhile run nested inside the wait,
  // and the outer handler sees the text as it stands when its wait ends.
  std::vector<std::string> seen;
  w.Text1.Change = [&] {
    pause(0.5);
    seen.push_back(toUtf8(w.Text1.text()));
  };
  w.show();
  w.Text1.setFocus();
  rt.sendKeys(u"ab");
  rt.advance(0);  // a 0-second wait: the queued keys are delivered
  EXPECT_EQ(seen, (std::vector<std::string>{"ab", "ab"}));
  EXPECT_DOUBLE_EQ(now(), 0.5) << "the inner wait ran inside the outer one";
}

TEST_F(LoopTest, PauseIsMeasuredOnTheMonotonicClockAcrossMidnight) {
  backend.setWallClock(86400 - 0.25);
  rt.run([] { pause(0.5f); });
  EXPECT_DOUBLE_EQ(now(), 0.5);
  EXPECT_NEAR(rt.loop().secondsSinceMidnight(), 0.25, 1e-6);
}

TEST_F(LoopTest, TimersAndQueuedEventsRunWhileAMessageBoxWaitsForItsAnswer) {
  auto& w = rt.form<Clocked>();
  w.Timer1.setEnabled(true);
  boxes.answer(mb::No, 2.5);
  int answer = 0;
  rt.run([&] { answer = MsgBox(u"Wirklich?", mb::YesNo); });
  EXPECT_EQ(answer, mb::No);
  EXPECT_EQ(w.ticks, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{"Quillet-KV: Wirklich?"});
}

TEST_F(LoopTest, AMessageBoxWithoutScriptGetsItsDefaultAnswer) {
  struct Case {
    int flags, answer;
  };
  for (Case c : {Case{mb::OkOnly, mb::Ok}, Case{mb::YesNo, mb::Yes},
                 Case{mb::YesNo | mb::DefaultButton2, mb::No},
                 Case{mb::YesNoCancel | mb::DefaultButton3, mb::Cancel}})
    EXPECT_EQ(MsgBox(u"?", c.flags, u"Warnung"), c.answer) << c.flags;
  EXPECT_EQ(boxes.shown().back().title, u"Warnung");
}

TEST_F(LoopTest, AFailingHandlerIsRecordedAndTheNextEventRuns) {
  auto& w = rt.form<Clocked>();
  w.Text1.Change = [] { throw std::runtime_error("Typen unverträglich"); };
  w.Text1.setText(u"x");
  EXPECT_EQ(w.Text1.text(), u"x");
  EXPECT_EQ(quietFailures(), std::vector<std::string>{"handler failed: Typen unverträglich"});
  EXPECT_FALSE(guard([] { throw std::out_of_range("Index"); }));
  EXPECT_TRUE(guard([] {}));
}

TEST_F(LoopTest, TheRunningProgramKeepsNoLogOfQuietFailures) {
  // Tests see every quiet failure; the program, which runs for days, keeps none of them.
  for (int i = 0; i < 3; ++i) rt.quietFailure("Fokus auf verstecktem Feld");
  EXPECT_EQ(quietFailures().size(), 3u);
  rt.log().keepNothing();
  EXPECT_TRUE(rt.log().entries().empty());
  for (int i = 0; i < 100000; ++i) rt.quietFailure("Fokus auf verstecktem Feld");
  EXPECT_TRUE(rt.log().entries().empty());
}

// A clock on which every wake-up comes `late` after its time, as on a busy machine.
class LateBackend : public LoopBackend {
 public:
  explicit LateBackend(Micros late, bool wakesLate = false) : late_(late), wakesLate_(wakesLate) {}
  bool wakesLate() const override { return wakesLate_; }
  Micros now() const override { return now_; }
  double secondsSinceMidnight() const override { return 0; }
  WallTime wallTime() const override { return {}; }
  void pollOutside() override {}
  void waitUntil(Micros until) override {
    if (until > now_) now_ = until + late_;
  }
  void passWanted(Micros) override {}

 private:
  Micros now_ = 0;
  Micros late_;
  bool wakesLate_;
};

// A walk of steps, each waiting 100 ms and queueing the next, keeps its rhythm however late each
// wake-up comes, up to the most the loop catches up; after a longer stall it goes on from there.
TEST(LateLoopTest, AWalkOfWaitsCountsFromWhenEachWaitWasDue) {
  struct Case {
    Micros late;
    std::vector<Micros> starts;  // ms
  };
  constexpr Micros most = EventLoop::kMostBehind / 1000;
  const Case cases[] = {
      {3000, {0, 103, 203, 303}},
      {most * 1000, {0, 100 + most, 200 + most, 300 + most}},
      // 30 ms more per step than the loop catches up
      {(most + 30) * 1000, {0, 130 + most, 260 + most, 390 + most}},
  };
  for (const Case& c : cases) {
    LateBackend clock(c.late);
    EventLoop loop(clock);
    std::vector<Micros> starts;
    std::function<void()> step = [&] {
      starts.push_back(loop.now() / 1000);
      loop.pause(0.1);
      if (starts.size() < 4) loop.post(step);
    };
    loop.post(step);
    loop.runUntil(toMicros(1.0));
    EXPECT_EQ(starts, c.starts) << "late " << c.late;
  }
}

// A rhythm's steps (each starts a sound, waits in the rhythm and queues the next, with a pause(0)
// on the way as the Morse walk has) are due exactly on their schedule while the wake-ups come
// later than the loop catches up, up to the run-ahead and the loop's reach together: the work
// after each wait runs ahead, so the sound it starts is handed over before it is due.
TEST(LateLoopTest, ARhythmKeepsItsScheduleThroughWakeUpsAsLateAsItRunsAhead) {
  constexpr Micros ahead = EventLoop::kRhythmRunAhead;
  struct Case {
    const char* name;
    bool wakesLate;
    Micros late;
    std::vector<Micros> due;  // ms, when each step's sound was due
  };
  const Case cases[] = {
      {"punctual clock", false, 0, {0, 300, 600, 900}},
      {"late by 3 ms", true, 3000, {0, 300, 600, 900}},
      {"late by the run-ahead", true, ahead, {0, 300, 600, 900}},
      {"late by the run-ahead and the loop's reach",
       true,
       ahead + EventLoop::kMostBehind,
       {0, 300, 600, 900}},
      // 20 ms more than both: each step moves by that much
      {"later still", true, ahead + EventLoop::kMostBehind + 20000, {0, 320, 640, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateBackend clock(c.late, c.wakesLate);
    EventLoop loop(clock);
    std::vector<Micros> due;
    std::function<void()> step = [&] {
      loop.pause(0);
      due.push_back((loop.now() - loop.behind()) / 1000);
      EXPECT_LE(loop.behind(), EventLoop::kMostBehind);
      loop.pauseInRhythm(0.3);
      if (due.size() < 4) loop.post(step);
    };
    loop.post(step);
    loop.runUntil(toMicros(2.0));
    EXPECT_EQ(due, c.due);
  }
}

// Work that runs ahead stays as far ahead through its ordinary waits, and what it queues is due
// when it was, until it waits for its moment; a rhythm's timed task runs as far ahead. On a
// punctual clock both are the ordinary wait and timed task.
TEST(LateLoopTest, WorkRunningAheadStaysAheadThroughItsWaitsAndWhatItQueues) {
  LateBackend clock(0, true);
  EventLoop loop(clock);
  Micros queuedBehind = 1, afterPause = 0, behindAfterPause = 0;
  loop.post([&] {
    loop.pauseInRhythm(0.2);  // ends at 70 ms, due at 200 ms
    loop.post([&] { queuedBehind = loop.behind(); });
    loop.pause(0.05);
    afterPause = loop.now();
    behindAfterPause = loop.behind();
  });
  loop.runUntil(toMicros(1.0));
  EXPECT_EQ(queuedBehind, -EventLoop::kRhythmRunAhead);
  EXPECT_EQ(afterPause, toMicros(0.25) - EventLoop::kRhythmRunAhead);
  EXPECT_EQ(behindAfterPause, -EventLoop::kRhythmRunAhead);
  loop.post([&] {
    loop.pauseInRhythm(0.2);
    loop.pauseUntilDue();
    afterPause = loop.now();
    behindAfterPause = loop.behind();
  });
  const Micros from = loop.now();
  loop.runUntil(from + toMicros(1.0));
  EXPECT_EQ(afterPause, from + toMicros(0.2)) << "waits away the run-ahead";
  EXPECT_EQ(behindAfterPause, 0);

  Micros ran = 0, ranBehind = 1;
  loop.scheduleInRhythm(loop.now() + toMicros(0.2), [&] {
    ran = loop.now();
    ranBehind = loop.behind();
  });
  const Micros scheduledAt = loop.now();
  loop.runUntil(scheduledAt + toMicros(1.0));
  EXPECT_EQ(ran, scheduledAt + toMicros(0.2) - EventLoop::kRhythmRunAhead);
  EXPECT_EQ(ranBehind, -EventLoop::kRhythmRunAhead) << "a rhythm's timed task runs ahead too";

  LateBackend punctual(0, false);
  EventLoop plain(punctual);
  plain.post([&] {
    plain.pauseInRhythm(0.2);
    afterPause = plain.now();
  });
  plain.scheduleInRhythm(toMicros(0.5), [&] { ran = plain.now(); });
  plain.runUntil(toMicros(1.0));
  EXPECT_EQ(afterPause, toMicros(0.2));
  EXPECT_EQ(ran, toMicros(0.5));
}

// A walk on one-shot timers (the Morse chat's player: each tick starts the next) is due on its
// schedule while every wake-up comes as late as the run-ahead and the loop's reach together, when
// its timer keeps a rhythm; on an ordinary timer each such wake-up moves the rest of the walk.
TEST(LateLoopTest, ATimerInARhythmKeepsItsWalkThroughWakeUpsAsLateAsItRunsAhead) {
  struct Case {
    const char* name;
    bool inRhythm;
    std::vector<Micros> due;  // ms, when each tick was due
  };
  const Case cases[] = {
      {"in a rhythm", true, {100, 200, 300, 400}},
      {"ordinary", false, {255, 510, 765, 1020}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateBackend clock(EventLoop::kRhythmRunAhead + EventLoop::kMostBehind, true);
    Runtime runtime(clock);
    auto& w = runtime.form<Clocked>();
    std::vector<Micros> due;
    EventLoop& loop = runtime.loop();
    w.Timer1.Tick = [&] {
      due.push_back((loop.now() - loop.behind()) / 1000);
      w.Timer1.setEnabled(false);
      if (due.size() < 4) w.Timer1.setEnabled(true);
    };
    if (c.inRhythm) w.Timer1.keepRhythm();
    w.Timer1.setInterval(100);
    runtime.run([&] { w.Timer1.setEnabled(true); });
    runtime.advance(2.0);
    EXPECT_EQ(due, c.due);
  }
}

// Work that runs ahead keeps the order of when it is due: a rhythm's timed task due after the end
// of a wait in progress runs once that wait is over, not inside it, though it could run ahead
// long before; one due before the wait's end runs inside it, as on time.
TEST(LateLoopTest, ARhythmsTaskRunsAheadButNotBeforeTheWaitThatEndsFirst) {
  struct Case {
    const char* name;
    double tickDue;  // s after the wait began; the wait lasts 0.1 s
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"due after the wait", 0.15, {"wait ended", "tick"}},
      {"due within the wait", 0.05, {"tick", "wait ended"}},
      // as on time, where the wait's last pass runs what is due at its end
      {"due at the wait's end", 0.1, {"tick", "wait ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateBackend clock(0, true);
    EventLoop loop(clock);
    std::vector<std::string> order;
    Micros tickBehind = 0;
    loop.post([&] {
      loop.scheduleInRhythm(loop.now() + toMicros(c.tickDue), [&] {
        order.push_back("tick");
        tickBehind = loop.behind();
      });
      loop.pause(0.1);
      order.push_back("wait ended");
    });
    loop.runUntil(toMicros(2.0));
    EXPECT_EQ(order, c.order);
    EXPECT_LT(tickBehind, 0) << "it still ran ahead of when it was due";
  }
}

TEST(LateLoopTest, ATimedTaskWaitsFromItsTimeAndAWaitOutsideTheLoopsWorkFromNow) {
  LateBackend clock(3000);
  EventLoop loop(clock);
  Micros behind = -1, woke = 0;
  bool scheduled = false, afterWait = false;
  loop.schedule(100000, [&] {
    behind = loop.behind();
    scheduled = loop.onSchedule();
    loop.pause(0.05);
    woke = loop.now();
    afterWait = loop.onSchedule();
  });
  loop.runUntil(200000);
  EXPECT_EQ(behind, 3000);
  EXPECT_EQ(woke, 153000);  // 150 ms due, 3 ms late
  EXPECT_TRUE(scheduled && afterWait) << "the timed task and its wait's end keep a schedule";

  // Called directly, as a test or the user's input calls a handler: nothing was due before.
  const Micros from = loop.now();
  EXPECT_EQ(loop.behind(), 0);
  EXPECT_FALSE(loop.onSchedule());
  loop.pause(0.05);
  loop.pause(0.05);
  EXPECT_EQ(loop.now() - from, 106000);
}

}  // namespace
}  // namespace qkv
