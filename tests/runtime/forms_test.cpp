// Windows by name: creation on first touch, unloading, forwarding to a fresh window, form events
// and the end of the program.
#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

std::vector<std::string> journal;  // what the test windows did, in order

struct Settings : Form {
  static constexpr const char* kName = "Settings";
  Settings() : Form(kName, {.clientWidth = 3000, .clientHeight = 2000}) {
    journal.push_back("Settings created");
    Load = [this] {
      journal.push_back("Settings_Load");
      Check1.setValue(1);  // the start-up touches its own window: no second creation
      journal.push_back("Settings_Load end");
    };
    Check1.Click = [this] { journal.push_back("Check1_Click " + std::to_string(Check1.value())); };
    QueryUnload = [this](int& cancel, UnloadMode mode) {
      journal.push_back("QueryUnload " + std::to_string(static_cast<int>(mode)));
      cancel = refuseClose;
    };
    Unload = [](int&) { journal.push_back("Settings_Unload"); };
    Command1.Click = [this] {
      // A handler that unloads its own window and goes on touching it.
      unload();
      journal.push_back("after unload, Check1 = " + std::to_string(Check1.value()));
      Check1.setValue(0);
    };
  }
  ~Settings() override { journal.push_back("Settings destroyed"); }
  CheckBox Check1{this, "Check1"};
  Button Command1{this, "Command1"};
  TextBox Text1{this, "Text1"};
  int refuseClose = 0;
};

struct Main : Form {
  static constexpr const char* kName = "Main";
  Main() : Form(kName, {.border = BorderStyle::None}) {}
};

// A start-up that reaches its own window by name, as window code reaches any window.
struct Reaching : Form {
  static constexpr const char* kName = "Reaching";
  Reaching() : Form(kName, {}) {
    journal.push_back("Reaching created");
    Load = [this] {
      form<Reaching>().Text1.setText(u"eins");
      journal.push_back(&form<Reaching>() == this ? "reached itself" : "reached another");
      static_cast<Reaching&>(Runtime::current().formNamed(kName)).Text1.setText(u"zwei");
    };
  }
  TextBox Text1{this, "Text1"};
};

struct FormsTest : testing::RuntimeFixture {
  FormsTest() { journal.clear(); }
};

TEST_F(FormsTest, TouchingAClosedWindowCreatesItHiddenAndRunsItsStartUpFirst) {
  EXPECT_FALSE(rt.isOpen<Settings>());
  rt.form<Settings>().Check1.setValue(1);  // the start-up already set 1: the write changes nothing
  EXPECT_EQ(journal, (std::vector<std::string>{"Settings created", "Settings_Load",
                                               "Check1_Click 1", "Settings_Load end"}));
  EXPECT_TRUE(rt.isOpen<Settings>());
  EXPECT_FALSE(rt.form<Settings>().visible());
}

TEST_F(FormsTest, AStartUpThatReachesItsOwnWindowByNameDoesNotCreateItTwice) {
  auto& w = rt.form<Reaching>();
  EXPECT_EQ(journal, (std::vector<std::string>{"Reaching created", "reached itself"}));
  EXPECT_EQ(w.Text1.text(), u"zwei");
  EXPECT_EQ(rt.openForms().size(), 1u);
}

TEST_F(FormsTest, TheOpenQueryNeverCreates) {
  EXPECT_FALSE(rt.isOpen<Settings>());
  EXPECT_FALSE(rt.isOpen("Settings"));
  EXPECT_TRUE(journal.empty());
}

TEST_F(FormsTest, AHandlerThatUnloadsItsWindowReachesAFreshOneAndTheOldLivesUntilItReturns) {
  rt.run([&] { rt.form<Settings>().Command1.press(); });
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "Settings created", "Settings_Load", "Check1_Click 1", "Settings_Load end",
                         "QueryUnload 1", "Settings_Unload",
                         // the touch after the unload creates a fresh window
                         "Settings created", "Settings_Load", "Check1_Click 1", "Settings_Load end",
                         "after unload, Check1 = 1", "Check1_Click 0",
                         // the discarded window is destroyed once no handler runs
                         "Settings destroyed"}));
  EXPECT_TRUE(rt.isOpen<Settings>());
  EXPECT_EQ(rt.form<Settings>().Check1.value(), 0);
}

TEST_F(FormsTest, CloseQueryCanRefuseAndTellsTheUnloadMode) {
  auto& settings = rt.form<Settings>();
  settings.refuseClose = 1;
  journal.clear();
  EXPECT_FALSE(settings.unload(UnloadMode::ControlMenu));
  EXPECT_TRUE(rt.isOpen<Settings>());
  settings.refuseClose = 0;
  EXPECT_TRUE(settings.unload(UnloadMode::AppWindows));
  EXPECT_FALSE(rt.isOpen<Settings>());
  EXPECT_EQ(journal,
            (std::vector<std::string>{"QueryUnload 0", "QueryUnload 2", "Settings_Unload"}));
}

TEST_F(FormsTest, ShowingRunsResizeOnceThenActivateAndPaint) {
  auto& main = rt.form<Main>();
  std::vector<std::string> events;
  main.Resize = [&] { events.push_back("Resize"); };
  main.Activate = [&] { events.push_back("Activate"); };
  main.Paint = [&] { events.push_back("Paint"); };
  main.show();
  main.hide();
  main.show();
  EXPECT_EQ(events, (std::vector<std::string>{"Resize", "Activate", "Paint", "Activate", "Paint"}));
}

TEST_F(FormsTest, OuterSizeIsClientSizePlusTheFrame) {
  rt.setFrameMetrics(BorderStyle::Sizable, {.border = 60, .caption = 300});
  auto& settings = rt.form<Settings>();
  EXPECT_EQ(settings.width(), 3000 + 120);
  EXPECT_EQ(settings.height(), 2000 + 420);
  settings.setHeight(5000);
  EXPECT_EQ(settings.clientHeight(), 5000 - 420);
  auto& borderless = rt.form<Main>();
  EXPECT_EQ(borderless.width(), borderless.clientWidth());
}

TEST_F(FormsTest, EndingTheProgramDestroysEveryWindowWithoutCloseHandlersAndLeavesTheHandler) {
  bool ended = false;
  rt.setOnEnd([&] { ended = true; });
  auto& settings = rt.form<Settings>();
  rt.form<Main>();
  bool afterEnd = false;
  settings.Command1.Click = [&] {
    endProgram();
    afterEnd = true;
  };
  journal.clear();
  rt.run([&] { settings.Command1.press(); });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(afterEnd);
  EXPECT_TRUE(rt.openForms().empty());
  EXPECT_EQ(journal, std::vector<std::string>{"Settings destroyed"});
}

// The user's input that ends the program while a handler waits (a click on an exit during a
// pause) ends it there: the end does not come back through the loop that delivered the input,
// which would leave that loop half-ended, and the waiting handler is left all the same.
TEST_F(FormsTest, AnEndThatInputBringsDuringAWaitLeavesTheWaitingHandlerNotTheInputsLoop) {
  auto& settings = rt.form<Settings>();
  bool afterWait = false, throughTheInputsLoop = false;
  settings.Command1.Click = [&] {
    pause(2.0);
    afterWait = true;
  };
  backend.arrive(toMicros(0.5), [&] {
    try {
      rt.runFromOutside([] { endProgram(); });
    } catch (const ProgramEnded&) {
      throughTheInputsLoop = true;
    }
  });
  rt.run([&] { settings.Command1.press(); });
  EXPECT_TRUE(rt.ended());
  EXPECT_FALSE(throughTheInputsLoop);
  EXPECT_FALSE(afterWait);
  EXPECT_LT(rt.loop().seconds(), 1.0) << "the wait was left at the end, not at its own";
}

}  // namespace
}  // namespace qkv
