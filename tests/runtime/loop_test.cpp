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

// Input that comes from outside without running inside its call (a screen reader's press) runs
// at the next pass in the order it came, before the events queued before it and the tick due with
// it; a wait inside one lets the next in.
TEST_F(LoopTest, InputPostedFromOutsideComesFirstAndInOrder) {
  std::vector<std::string> order;
  rt.loop().post([&] { order.push_back("queued"); });
  rt.loop().schedule(rt.loop().now(), [&] { order.push_back("tick"); });
  rt.loop().postInput([&] {
    order.push_back("press 1");
    pause(0.1);
    order.push_back("press 1 waited");
  });
  rt.loop().postInput([&] { order.push_back("press 2"); });
  rt.advance(0.2);
  EXPECT_EQ(order,
            (std::vector<std::string>{"press 1", "press 2", "queued", "tick", "press 1 waited"}));
}

// Like the user's keys and clicks, posted input waits while the waits are nested at their bound.
TEST_F(LoopTest, InputPostedFromOutsideWaitsWhileTheWaitsAreAtTheirBound) {
  int ranAtNesting = -1;
  std::function<void()> nest = [&] {
    if (rt.loop().nesting() < EventLoop::kMostNested) {
      rt.loop().post(nest);
    } else {
      ASSERT_TRUE(rt.loop().holdingOutside());
      rt.loop().postInput([&] { ranAtNesting = rt.loop().nesting(); });
    }
    pause(1);
  };
  rt.loop().post(nest);
  rt.advance(2);
  EXPECT_GE(ranAtNesting, 0) << "it came";
  EXPECT_LE(ranAtNesting, EventLoop::kLetInAgain);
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
  explicit LateBackend(Micros late) : late_(late) {}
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

// A clock that moves on at every reading, as a real one does between two statements, and wakes
// late.
class CreepingBackend : public LoopBackend {
 public:
  Micros now() const override { return ++now_; }
  double secondsSinceMidnight() const override { return 0; }
  WallTime wallTime() const override { return {}; }
  void pollOutside() override {}
  void waitUntil(Micros until) override {
    if (until > now_) now_ = until + 3000;
  }
  void passWanted(Micros) override {}

 private:
  mutable Micros now_ = 0;
};

// The moment the running work was due is one moment however the clock moves while the work runs:
// two lights that a step of a rhythm puts on the moment its sound is heard come in the order the
// step set them, never the later one first.
TEST(LateLoopTest, TheMomentWorkWasDueStaysOneMomentWhileTheClockMoves) {
  CreepingBackend clock;
  EventLoop loop(clock);
  std::vector<Micros> seen;
  loop.schedule(100000, [&] {
    for (int i = 0; i < 3; ++i) seen.push_back(loop.due());
  });
  loop.runUntil(200000);
  EXPECT_EQ(seen, (std::vector<Micros>{100000, 100000, 100000}));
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
