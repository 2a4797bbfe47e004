// The value-change rule and the kinds of control.
#include <functional>

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

// A form with one control of each kind, whose handlers each push their own name onto events, so a
// test can compare which handlers ran and in what order.
struct Panel : Form {
  static constexpr const char* kName = "Panel";
  Panel() : Form(kName, {}) {
    // Element 0 starts selected (value 1) and elements 1 and 2 do not, so the option case's write
    // of true to element 0 writes the held value.
    Option1.add(0, {.caption = u"Eins", .value = 1});
    Option1.add(1, {.caption = u"Zwei"});
    Option1.add(2, {.caption = u"Drei"});
    // note returns a handler that records the given name on this panel's events; the outer lambda
    // captures this so every returned handler writes to the same list.
    auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    Label1.Change = note("Label1_Change");
    Command1.Click = note("Command1_Click");
    Check1.Click = note("Check1_Click");
    Text1.Change = note("Text1_Change");
    List1.Click = note("List1_Click");
    Combo1.Change = note("Combo1_Change");
    Combo1.Click = note("Combo1_Click");
    HScroll1.Change = note("HScroll1_Change");
    // The array's handler receives the element's index, so selecting element 2 records
    // "Option1_Click(2)".
    Option1.Click = [this](int i) { events.push_back("Option1_Click(" + std::to_string(i) + ")"); };
    Loose1.Click = note("Loose1_Click");
    Loose2.Click = note("Loose2_Click");
  }
  Label Label1{this, "Label1", {.caption = u"Start"}};
  // Invisible and placed at top 90000, so the press test can show that a click from code ignores
  // visibility and position.
  Button Command1{this, "Command1", {.caption = u"&Los", .top = 90000, .visible = false}};
  CheckBox Check1{this, "Check1"};
  ControlArray<OptionButton> Option1{this, "Option1"};
  // Loose1 starts selected; Loose1 and Loose2 lie outside Option1, so they form a group of their
  // own.
  OptionButton Loose1{this, "Loose1", {.value = 1}};
  OptionButton Loose2{this, "Loose2"};
  TextBox Text1{this, "Text1", {.caption = u"abc"}};
  ListBox List1{this, "List1", {.items = {u"a", u"b", u"c"}}};
  ComboBox Combo1{this, "Combo1", {.items = {u"rot", u"grün"}}};
  // Starts at 5 within 0..100: writing 5 holds the value, and 101 lies beyond max.
  ScrollBar HScroll1{this, "HScroll1", {.value = 5, .min = 0, .max = 100}};
  std::vector<std::string> events;
};

struct Scrolling : Form {
  static constexpr const char* kName = "Scrolling";
  Scrolling() : Form(kName, {}) {}
  // Arrow keys step by smallChange 2 and page keys by largeChange 10; the key test sets range and
  // value per case.
  ScrollBar VScroll1{this, "VScroll1", {.smallChange = 2, .largeChange = 10}};
};

using ControlsTest = testing::RuntimeFixture;

TEST_F(ControlsTest, WritingTheHeldValueRunsNothingAndAChangeRunsTheHandlerOnce) {
  struct Case {
    const char* name;
    std::function<void(Panel&)> same, different;
    const char* handler;
  };
  // Each case pairs a write of the value the control already holds with a write of a new one; only
  // the second may record a handler, and exactly the named one.
  const Case cases[] = {
      {"label", [](Panel& p) { p.Label1.setCaption(u"Start"); },
       [](Panel& p) { p.Label1.setCaption(u"Neu"); }, "Label1_Change"},
      {"check box", [](Panel& p) { p.Check1.setValue(0); }, [](Panel& p) { p.Check1.setValue(2); },
       "Check1_Click"},
      {"option", [](Panel& p) { p.Option1[0].setValue(true); },
       [](Panel& p) { p.Option1[2].setValue(true); }, "Option1_Click(2)"},
      {"text box", [](Panel& p) { p.Text1.setText(u"abc"); },
       [](Panel& p) { p.Text1.setText(u"abd"); }, "Text1_Change"},
      {"list", [](Panel& p) { p.List1.setListIndex(-1); },
       [](Panel& p) { p.List1.setListIndex(1); }, "List1_Click"},
      {"combo text", [](Panel& p) { p.Combo1.setText(u""); },
       [](Panel& p) { p.Combo1.setText(u"blau"); }, "Combo1_Change"},
      {"combo entry", [](Panel& p) { p.Combo1.setListIndex(-1); },
       [](Panel& p) { p.Combo1.setListIndex(1); }, "Combo1_Click"},
      {"scroll bar", [](Panel& p) { p.HScroll1.setValue(5); },
       [](Panel& p) { p.HScroll1.setValue(6); }, "HScroll1_Change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The form is reached again through the fixture's runtime, not built anew, so values written
    // by earlier cases stay; events is cleared so each case sees only the handlers its own writes
    // run.
    auto& panel = rt.form<Panel>();
    panel.events.clear();
    c.same(panel);
    EXPECT_TRUE(panel.events.empty());
    c.different(panel);
    EXPECT_EQ(panel.events, std::vector<std::string>{c.handler});
  }
}

// The Text1 handler reads the new text and writes Label1, so the expected order shows both
// handlers complete inside setText, before "after".
TEST_F(ControlsTest, AChangeHandlerRunsNestedInsideTheWriteThatCausedIt) {
  auto& panel = rt.form<Panel>();
  std::vector<std::string> order;
  panel.Text1.Change = [&] {
    order.push_back("change sees " + toUtf8(panel.Text1.text()));
    panel.Label1.setCaption(u"aus Text1");  // a handler that writes another control
  };
  panel.Label1.Change = [&] { order.push_back("label change"); };
  order.push_back("before");
  panel.Text1.setText(u"neu");
  order.push_back("after");
  EXPECT_EQ(order,
            (std::vector<std::string>{"before", "change sees neu", "label change", "after"}));
}

TEST_F(ControlsTest, PressingAButtonInCodeAlwaysClicksWhereverItLies) {
  auto& panel = rt.form<Panel>();  // hidden window, invisible button below the window
  panel.Command1.press();
  // The expected list holds two clicks, from press and setValue(true); setValue(false) adds none.
  panel.Command1.setValue(true);
  panel.Command1.setValue(false);
  EXPECT_EQ(panel.events, (std::vector<std::string>{"Command1_Click", "Command1_Click"}));
}

TEST_F(ControlsTest, ADisabledControlTakesNoClickFromTheUserButCodeStillReachesIt) {
  auto& panel = rt.form<Panel>();
  panel.Label1.Click = [&panel] { panel.events.push_back("Label1_Click"); };
  // Each control is disabled and then clicked as by the user; no handler runs and no value
  // changes.
  for (Control* control : std::initializer_list<Control*>{&panel.Label1, &panel.Check1,
                                                          &panel.Loose2, &panel.Command1}) {
    control->setEnabled(false);
    control->userClick();
  }
  EXPECT_TRUE(panel.events.empty());
  EXPECT_EQ(panel.Check1.value(), 0);
  EXPECT_FALSE(panel.Loose2.value());

  // Writes from code still reach the disabled button and check box and run their handlers.
  panel.Command1.press();
  panel.Check1.setValue(1);
  EXPECT_EQ(panel.events, (std::vector<std::string>{"Command1_Click", "Check1_Click"}));
}

TEST_F(ControlsTest, OptionGroupsFollowTheirArrayAndCanHaveNoneSelected) {
  auto& panel = rt.form<Panel>();
  // Selecting element 1 clears element 0 but leaves Loose1, which belongs to another group.
  panel.Option1[1].setValue(true);
  EXPECT_FALSE(panel.Option1[0].value());
  EXPECT_TRUE(panel.Loose1.value()) << "a button outside the array is in another group";

  panel.events.clear();
  // Writing false to the selected element leaves all three unselected.
  panel.Option1[1].setValue(false);
  EXPECT_TRUE(panel.events.empty()) << "deselecting runs nothing";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(panel.Option1[i].value());

  panel.Loose2.userClick();
  EXPECT_FALSE(panel.Loose1.value());
  EXPECT_EQ(panel.events, std::vector<std::string>{"Loose2_Click"});
}

TEST_F(ControlsTest, CheckBoxHoldsThreeStatesAndTheUsersClickNeverGreys) {
  auto& panel = rt.form<Panel>();
  struct Case {
    int before, afterUserClick;
  };
  // A user click turns 0 into 1, and both 1 and the grey state 2 into 0.
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    panel.Check1.setValue(c.before);
    panel.Check1.userClick();
    EXPECT_EQ(panel.Check1.value(), c.afterUserClick) << "from " << c.before;
  }
  // The loop left 0; value 3 is outside 0..2, so the value stays 0 and one quiet failure is
  // recorded.
  panel.Check1.setValue(3);
  EXPECT_EQ(panel.Check1.value(), 0);
  EXPECT_EQ(quietFailures().size(), 1u);
}

TEST_F(ControlsTest, ListEntriesKeepTheirSelectionWhenTheListChanges) {
  auto& panel = rt.form<Panel>();
  // Inserting "vorn" at 0 moves "b" to index 2 while it stays selected; removing index 0 brings it
  // back to 1, and removing index 1 drops the selected entry, leaving -1.
  panel.List1.setListIndex(1);  // "b"
  panel.List1.addItem(u"vorn", 0);
  EXPECT_EQ(panel.List1.text(), u"b");
  panel.List1.removeItem(0);
  panel.List1.removeItem(1);  // the selected one
  EXPECT_EQ(panel.List1.listIndex(), -1);
  EXPECT_EQ(panel.List1.list(7), u"") << "an entry beyond the list reads empty";
  // Reading index 7 counted no failure; only this write of index 9 does.
  panel.List1.setListIndex(9);
  EXPECT_EQ(quietFailures().size(), 1u);
}

TEST_F(ControlsTest, ChoosingAComboEntrySetsItsTextWithoutAChange) {
  auto& panel = rt.form<Panel>();
  // Index 1 is "grün"; the text follows the choice but only Click is recorded.
  panel.Combo1.setListIndex(1);
  EXPECT_EQ(panel.Combo1.text(), u"grün");
  EXPECT_EQ(panel.events, std::vector<std::string>{"Combo1_Click"});
}

TEST_F(ControlsTest, OutOfRangeValuesAreRefusedQuietly) {
  auto& panel = rt.form<Panel>();
  // 101 exceeds max 100, so the value stays 5, no handler runs and one failure is counted.
  panel.HScroll1.setValue(101);
  EXPECT_EQ(panel.HScroll1.value(), 5);
  EXPECT_TRUE(panel.events.empty());
  EXPECT_EQ(quietFailures().size(), 1u);
}

TEST_F(ControlsTest, EachKeyOnAScrollBarStepsItOnceWithItsChange) {
  struct Case {
    int min, max, value;
    const char16_t* keys;
    int result;
    size_t changes;
  };
  // Traced: 50+2+2=54; 50-2-2-10=36; 99 reaches 100 then stays; 5-10 stops at min 0 and Home
  // changes nothing; with min 100 and max 0, 50-2-10=38.
  const Case cases[] = {
      {0, 100, 50, u"{RIGHT}{DOWN}", 54, 2},     // small change 2
      {0, 100, 50, u"{LEFT}{UP}{PGUP}", 36, 3},  // large change 10
      {0, 100, 50, u"{PGDN}{PGDN}", 70, 2},
      {0, 100, 99, u"{RIGHT}{RIGHT}", 100, 1},  // stops at max; the last key changes nothing
      {0, 100, 5, u"{PGUP}{HOME}", 0, 1},
      {0, 100, 5, u"{END}", 100, 1},
      {100, 0, 50, u"{RIGHT}{PGDN}", 38, 2},  // min above max: Right steps towards max
      {0, 100, 50, u"x{TAB}", 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.keys));
    // A separate runtime per case, so each starts from a new Scrolling window.
    testing::RuntimeWorld world;
    auto& w = world.rt.form<Scrolling>();
    size_t changes = 0;
    w.VScroll1.setRange(c.min, c.max);
    w.VScroll1.setValue(c.value);
    // Installed after setRange and setValue, so only the key-driven steps are counted.
    w.VScroll1.Change = [&] { ++changes; };
    w.show();
    w.VScroll1.setFocus();
    world.rt.sendKeys(c.keys);
    // The sent keys are delivered on this pass.
    world.rt.advance(0);
    EXPECT_EQ(w.VScroll1.value(), c.result);
    EXPECT_EQ(changes, c.changes);
  }
}

}  // namespace
}  // namespace qkv
