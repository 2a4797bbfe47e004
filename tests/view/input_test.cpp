// The user's input on the widgets reaches the runtime: clicks, mouse buttons, typing, choices in
// lists, scroll bars, focus by the mouse and the window's close button.
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "view_fixture.h"

namespace qkv::testing {
namespace {

using InputTest = ViewFixture;
using Events = std::vector<std::string>;

// The expected positions are the pixel offsets times 15 (10 by 5 becomes 150 by 75), and Shift
// shows as shift state 1. The button's Click comes only after its MouseUp.
TEST_F(InputTest, AClickOnAButtonRunsItsClickBetweenMouseDownAndUp) {
  auto& w = shown<Showcase>();
  click(widget(w, "Save"), QPoint(10, 5), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(w.events,
            (Events{"Save_MouseDown 1 1 150 75", "Save_MouseUp 1 1 150 75", "Save_Click"}));
}

// The three-button mouse keys with every button of a button: each press and release arrives.
TEST_F(InputTest, EveryMouseButtonPressesAndReleasesAButtonButOnlyTheLeftClicks) {
  // The button codes are 1 for left, 2 for right and 4 for middle. Neither right nor middle is
  // followed by a Click.
  auto& w = shown<Showcase>();
  click(widget(w, "Save"), QPoint(10, 5), Qt::RightButton);
  click(widget(w, "Save"), QPoint(10, 5), Qt::MiddleButton);
  EXPECT_EQ(w.events, (Events{"Save_MouseDown 2 0 150 75", "Save_MouseUp 2 0 150 75",
                              "Save_MouseDown 4 0 150 75", "Save_MouseUp 4 0 150 75"}));
}

// Three clicks yield 0, 1, 0. The box starts greyed, so the first click unticks it rather than
// ticking it.
TEST_F(InputTest, TheRuntimeDecidesACheckBoxesStateAndAUserNeverGreysIt) {
  auto& w = shown<Showcase>();
  auto* check = widget<QCheckBox>(w, "Check1");
  // The click helper is called with no position or button here, which the test relies on to be a
  // plain left click.
  for (int i = 0; i < 3; ++i) click(check);
  EXPECT_EQ(w.events, (Events{"Check1_Click 0", "Check1_Click 1", "Check1_Click 0"}))
      << "a greyed box unticks, then the clicks tick and untick";
  EXPECT_EQ(check->checkState(), Qt::Unchecked);
}

// The second click lands on the option that is already selected and adds no event, so exactly one
// Click per option appears.
TEST_F(InputTest, AClickOnAnOptionSelectsItAloneInItsGroup) {
  auto& w = shown<Showcase>();
  click(widget(w, "Option7(1)"));
  click(widget(w, "Option7(1)"));
  click(widget(w, "Option7(2)"), QPoint(100, 8));  // far right of its text: still the option
  EXPECT_EQ(w.events, (Events{"Option7_Click 1", "Option7_Click 2"}));
  // The runtime's value for the first option is cleared as well as the widget's check.
  EXPECT_FALSE(w.Option7[1].value());
  EXPECT_FALSE(widget<QRadioButton>(w, "Option7(1)")->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(w, "Option7(2)")->isChecked());
}

// Pixel points are in each widget's own coordinates: (4, 2) on the label gives 60 30, and (390,
// 290) on the window gives 5850 4350. Ctrl shows as shift state 2.
TEST_F(InputTest, LabelsAndTheBackgroundClickOnReleaseAndReportTwipsWithinThemselves) {
  auto& w = shown<Showcase>();
  click(widget(w, "Label1"), QPoint(4, 2));
  click(window(w), QPoint(390, 290), Qt::RightButton, Qt::ControlModifier);
  click(window(w), QPoint(390, 290));
  EXPECT_EQ(w.events,
            (Events{"Label1_MouseDown 1 0 60 30", "Label1_MouseUp 1 0 60 30", "Label1_Click",
                    "Form_MouseDown 2 2 5850 4350", "Form_MouseUp 2 2 5850 4350",
                    "Form_MouseDown 1 0 5850 4350", "Form_MouseUp 1 0 5850 4350", "Form_Click"}))
      << "the right button makes no click";
}

TEST_F(InputTest, ADoubleClickRunsDblClickAfterTheFirstClick) {
  auto& w = shown<Showcase>();
  // The second press of a double click brings no MouseDown, only DblClick and a second MouseUp.
  doubleClick(widget(w, "Label1"), QPoint(4, 2));
  const std::string down = "Label1_MouseDown 1 0 60 30", up = "Label1_MouseUp 1 0 60 30";
  EXPECT_EQ(w.events, (Events{down, up, "Label1_Click", "Label1_DblClick", up}));
  w.events.clear();
  // An option reports its Click and DblClick with its index, and here with no mouse events in the
  // expected list.
  doubleClick(widget(w, "Option7(0)"));
  EXPECT_EQ(w.events, (Events{"Option7_Click 0", "Option7_DblClick 0"}));
}

// Qt pairs two quick presses in a window wherever they land; a double click is one only when both
// hit the same control. A first click that hides its control, or shows another over the point,
// makes the second press a press and click of what is under the pointer then.
TEST_F(InputTest, TwoQuickPressesAreADoubleClickOnlyOnTheSameControl) {
  // Each case prepares the freshly shown window, then the same double click at the label's spot is
  // compared against its expected events.
  struct Case {
    const char* name;
    std::function<void(Showcase&)> arrange;
    Events expected;
  };
  const std::string labelDown = "Label1_MouseDown 1 0 60 30", labelUp = "Label1_MouseUp 1 0 60 30";
  // The form sees the label's point in window pixels: 180/15 = 12 and 150/15 = 10, which is (4, 2)
  // shifted by the label's offset of (8, 8).
  const std::string formDown = "Form_MouseDown 1 0 180 150", formUp = "Form_MouseUp 1 0 180 150";
  const Case cases[] = {
      {"the same label twice",
       [](Showcase&) {},
       {labelDown, labelUp, "Label1_Click", "Label1_DblClick", labelUp}},
      {"a label that its click hides, then the background",
       [](Showcase& w) { w.Label1.Click = [&w] { w.Label1.setVisible(false); }; },
       {labelDown, labelUp, formDown, formUp, "Form_Click"}},
      {"the background, then a label that its click shows",
       [](Showcase& w) {
         // The label starts hidden so the first press falls on the form, whose Click then shows
         // the label under the pointer.
         w.Label1.setVisible(false);
         w.Click = [&w] {
           // Assigning Click replaces the form's handler, so the handler records the event itself.
           w.events.push_back("Form_Click");
           w.Label1.setVisible(true);
         };
       },
       {formDown, formUp, "Form_Click", labelDown, labelUp, "Label1_Click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = shown<Showcase>();
    // A form DblClick handler is installed in every case, so its absence from each expected list
    // shows that no double click reached the form.
    w.DblClick = [&w] { w.events.push_back("Form_DblClick"); };
    // Arranging inside rt.run lets the runtime see the changed handlers and visibility; settle
    // lets the view catch up before the events are cleared.
    rt.run([&] { c.arrange(w); });
    settle();
    w.events.clear();
    // The double click goes to the window at the label's position, so Qt delivers each press to
    // whatever widget lies there at that moment.
    doubleClick(window(w), inWindow(widget(w, "Label1"), QPoint(4, 2)));
    EXPECT_EQ(w.events, c.expected);
    // Each case unloads the window so that the next shown<Showcase> starts from a fresh form.
    rt.run([&] { w.unload(); });
    settle();
  }
}

// On a button, Qt's double click must arrive as two full press, release and click sequences.
TEST_F(InputTest, AQuickSecondPressOnAButtonIsAnotherPress) {
  auto& w = shown<Showcase>();
  doubleClick(widget(w, "Save"), QPoint(10, 5));
  const Events once{"Save_MouseDown 1 0 150 75", "Save_MouseUp 1 0 150 75", "Save_Click"};
  // The expectation is the single-click sequence repeated twice.
  Events twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(w.events, twice) << "the Morse key must not lose the second press";
}

// One Change event arrives per typed character, carrying the whole text so far, and the runtime's
// caret ends after it at 2.
TEST_F(InputTest, TypingIntoATextBoxRunsChangeWithTheNewTextAndMovesTheRuntimesCaret) {
  auto& w = shown<Showcase>();
  w.Text1.setText(u"");
  w.events.clear();
  auto* line = widget<QLineEdit>(w, "Text1");
  QTest::keyClicks(line, "ab");
  EXPECT_EQ(line->text(), "ab");
  EXPECT_EQ(w.events, (Events{"Text1_Change a", "Text1_Change ab"}));
  EXPECT_EQ(w.Text1.selStart(), 2);
  // Shift+Left from 2 selects the "b": the runtime reports start 1 and length 1, while the
  // widget's cursor stays at the moving end, position 1.
  QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(w.Text1.selStart(), 1);
  EXPECT_EQ(w.Text1.selLength(), 1);
  EXPECT_EQ(line->cursorPosition(), 1) << "the selection keeps the direction the user drew it in";
}

// After each keystroke the handler's own rewrite must be what both the runtime and the widget
// show.
TEST_F(InputTest, AChangeHandlerThatRewritesTheTextShowsAtOnceWithItsCaret) {
  auto& w = shown<Showcase>();
  w.Text1.setText(u"");
  w.Text1.Change = [&] {
    Text upper = w.Text1.text();
    // Only ASCII a to z are shifted, by the distance between 'a' and 'A'; every other character is
    // kept.
    for (char16_t& c : upper)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    w.Text1.setText(upper);  // puts the caret at the start, so the handler moves it on
    w.Text1.setSelStart(static_cast<int>(upper.size()));
  };
  auto* line = widget<QLineEdit>(w, "Text1");
  QTest::keyClicks(line, "ab");
  EXPECT_EQ(w.Text1.text(), u"AB");
  EXPECT_EQ(line->text(), "AB");
}

// The widget's line break reaches the runtime as CR LF, so the caret after "a", the break and "b"
// sits at 1 + 2 + 1 = 4.
TEST_F(InputTest, AMultiLineBoxHandsItsLinesToTheRuntimeWithCrLf) {
  auto& w = shown<Showcase>();
  auto* memo = widget<QPlainTextEdit>(w, "Memo");
  QTest::keyClicks(memo, "a");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "b");
  EXPECT_EQ(w.Memo.text(), u"a\r\nb");
  EXPECT_EQ(w.Memo.selStart(), 4);
}

TEST_F(InputTest, ChoicesInListsAndMovesOfScrollBarsReachTheRuntime) {
  auto& w = shown<Showcase>();
  auto* list = widget<QListWidget>(w, "List1");
  // The click is aimed at the centre of item 1's rectangle in viewport coordinates, so List1
  // reports index 1.
  click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(w.List1.listIndex(), 1);

  auto* combo = widget<QComboBox>(w, "Combo1");
  // Down moves the combo to its next item, reported as a Click with that item's text. The typed
  // "x" then appears as a Change carrying the edited text.
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClicks(combo->lineEdit(), "x");

  // A single step adds one small change to the bar's starting value, giving 11.
  widget<QScrollBar>(w, "HScroll1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.events, (Events{"List1_Click 1", "Combo1_Click rot", "Combo1_Change rotx",
                              "HScroll1_Change 11"}));
}

// A drag reports only where it ends; each arrow, track click or key reports its own Change.
TEST_F(InputTest, AScrollBarsChangeComesOnceADragEndsAndOncePerArrowTrackClickOrKey) {
  auto& w = shown<Showcase>();
  auto* bar = widget<QScrollBar>(w, "HScroll1");
  struct Case {
    const char* name;
    std::function<void()> step;
    Events events;
  };
  const Case cases[] = {
      {"drag",
       [&] {
         // Holding the slider down holds back Change until the release, so positions 20, 30 and 40
         // bring a single event with 40.
         bar->setSliderDown(true);  // what pressing the thumb does
         for (int position : {20, 30, 40}) bar->setSliderPosition(position);
         bar->setSliderDown(false);
       },
       {"HScroll1_Change 40"}},
      {"two arrows",
       [&] {
         bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
       },
       {"HScroll1_Change 11", "HScroll1_Change 12"}},
      {"track click",  // by the design's large change, 1
       [&] { bar->triggerAction(QAbstractSlider::SliderPageStepSub); },
       {"HScroll1_Change 9"}},
      {"keys",
       [&] {
         // Keys reach the bar only once the runtime has focused it. Right steps 10 to 11, and End
         // jumps to 100.
         rt.run([&] { w.HScroll1.setFocus(); });
         press(w, Qt::Key_Right);
         press(w, Qt::Key_End);
       },
       {"HScroll1_Change 11", "HScroll1_Change 100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets the value to 10 through the runtime and clears the events, so the
    // expectations start from the same point.
    rt.run([&] { w.HScroll1.setValue(10); });
    w.events.clear();
    c.step();
    EXPECT_EQ(w.events, c.events);
    // After every case the widget's value and the runtime's value must agree.
    EXPECT_EQ(bar->value(), w.HScroll1.value());
  }
}

TEST_F(InputTest, FocusByTheMouseIsTheRuntimesFocus) {
  auto& w = shown<Showcase>();
  // Text1 holds the focus when the window is shown, which the later checks compare against.
  ASSERT_EQ(rt.focused(), &w.Text1);
  auto* memo = widget<QPlainTextEdit>(w, "Memo");
  // Clicking inside the memo's viewport is enough to focus the whole box, and GotFocus is raised
  // exactly once.
  click(memo->viewport());
  EXPECT_EQ(rt.focused(), &w.Memo);
  EXPECT_EQ(w.events, (Events{"Memo_GotFocus"}));
}

// A right or middle press acts on the control that has the focus; only the left one moves it.
TEST_F(InputTest, OnlyTheLeftButtonTakesTheFocusOntoAButton) {
  auto& w = shown<Showcase>();
  ASSERT_EQ(rt.focused(), &w.Text1);
  click(widget(w, "Save"), QPoint(10, 5), Qt::RightButton);
  click(widget(w, "Save"), QPoint(10, 5), Qt::MiddleButton);
  EXPECT_EQ(rt.focused(), &w.Text1);
  click(widget(w, "Save"), QPoint(10, 5));
  EXPECT_EQ(rt.focused(), &w.Save);
  // The runtime's focus and Qt's focus must move together.
  EXPECT_TRUE(widget(w, "Save")->hasFocus());
}

TEST_F(InputTest, TheCloseButtonAsksTheRuntimeWhichClosesTheWindow) {
  auto& w = shown<Showcase>();
  // While refuseToClose is set, the QueryUnload handler keeps the window open; the event carries
  // 0.
  w.refuseToClose = true;
  window(w)->close();
  settle();
  EXPECT_TRUE(window(w)->isVisible()) << "the close query refused";
  EXPECT_EQ(w.events, (Events{"Form_QueryUnload 0"}));

  w.refuseToClose = false;
  // A QPointer turns null once its widget is deleted, which shows the unloaded window's widget is
  // gone.
  QPointer<QWidget> closing = window(w);
  closing->close();
  settle();
  EXPECT_FALSE(rt.isOpen<Showcase>());
  EXPECT_TRUE(closing.isNull()) << "the discarded window's widget is gone";
}

TEST_F(InputTest, MovingOrSizingTheWindowTellsTheRuntime) {
  auto& w = shown<Showcase>();
  // Moving by (200, 150) pixels gives Left 3000 and Top 2250 twips.
  window(w)->move(200, 150);
  EXPECT_EQ(w.left(), 3000);
  EXPECT_EQ(w.top(), 2250);
  // The frame is the width beyond the client area; it must stay the same when the window is
  // resized.
  const int frame = w.width() - w.clientWidth();
  // 500 by 320 pixels give a client area of 7500 by 4800 twips.
  window(w)->resize(500, 320);
  EXPECT_EQ(w.clientWidth(), 7500);
  EXPECT_EQ(w.clientHeight(), 4800);
  EXPECT_EQ(w.width(), 7500 + frame);
  EXPECT_EQ(w.events, (Events{"Form_Resize", "Form_Resize"}));
}

// Another window the user may turn to while holding a button down.
struct Elsewhere : Form {
  // Its Left of 9000 twips, 600 pixels, with a manual start position, keeps it away from the
  // Showcase window.
  static constexpr const char* kName = "Elsewhere";
  Elsewhere() : Form(kName, {.left = 9000, .top = 1200, .startPosition = StartPosition::Manual}) {}
  TextBox Text1{this, "Text1", {.width = 1500, .height = 285}};
};

// The program may move the focus while the user holds a button down, as a Morse playback does at
// every sign: the release still clicks the button, a check box or an option, as long as it is
// shown, enabled and under the pointer then. The focus gone to another window, the button hidden
// or disabled meanwhile, or the pointer moved off it, make no click.
TEST_F(InputTest, APressAndItsReleaseOnAButtonStayOneClickWhenTheProgramMovesTheFocus) {
  struct Case {
    const char* name;
    const char* pressed;
    std::function<void(Showcase&)> meanwhile;
    // A null click means the release must bring no Click event at all.
    const char* click;       // nullptr where none comes
    QPoint releasedAt = {};  // within the pressed widget; its centre by default
  };
  // The focus is moved through the runtime, as program code would do it, while the left button is
  // still down.
  const auto focusOnText1 = [this](Showcase& w) { rt.run([&] { w.Text1.setFocus(); }); };
  // The other window is shown and then activated, with a settle after each so that Qt finishes the
  // focus change before the release.
  const auto turnElsewhere = [this](Showcase&) {
    Elsewhere& other = rt.form<Elsewhere>();
    rt.run([&] { other.show(); });
    settle();
    window(other)->activateWindow();
    settle();
  };
  const Case cases[] = {
      {"Save, the focus moved to Text1", "Save", focusOnText1, "Save_Click"},
      {"Check1, the focus moved to Text1", "Check1", focusOnText1, "Check1_Click 0"},
      {"Option7(1), the focus moved to Text1", "Option7(1)", focusOnText1, "Option7_Click 1"},
      {"Save, the focus moved twice", "Save",
       [this](Showcase& w) {
         rt.run([&] { w.List1.setFocus(); });
         rt.run([&] { w.Memo.setFocus(); });
       },
       "Save_Click"},
      {"Save, another window turned to", "Save", turnElsewhere, nullptr},
      {"Save, the focus moved, then another window turned to", "Save",
       [&](Showcase& w) {
         focusOnText1(w);
         turnElsewhere(w);
       },
       nullptr},
      {"Save, another window turned to, the pointer off the button and back", "Save",
       [&](Showcase& w) {
         turnElsewhere(w);
         QTest::mouseMove(window(w)->windowHandle(), inWindow(widget(w, "Save"), QPoint(-20, 5)));
         QTest::mouseMove(window(w)->windowHandle(), inWindow(widget(w, "Save"), {}));
       },
       nullptr},
      {"Save, hidden", "Save", [this](Showcase& w) { rt.run([&] { w.Save.setVisible(false); }); },
       nullptr},
      {"Save, disabled", "Save", [this](Showcase& w) { rt.run([&] { w.Save.setEnabled(false); }); },
       nullptr},
      {"Save, the focus moved and the pointer off the button", "Save", focusOnText1, nullptr,
       QPoint(-20, 5)},
  };
  // The press goes to the window's handle at the widget's centre, so Qt tracks it as a real press
  // and release.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = shown<Showcase>();
    QWidget* pressed = widget(w, c.pressed);
    QWindow* handle = window(w)->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, inWindow(pressed, {}));
    // The left press itself must give the widget Qt's focus, which the next assertion then
    // requires to have moved away.
    ASSERT_EQ(QApplication::focusWidget(), pressed);
    c.meanwhile(w);
    settle();
    ASSERT_NE(QApplication::focusWidget(), pressed) << "the focus moved on";
    // Events from the press and from the meanwhile step are dropped, so only what the release
    // brings is checked.
    w.events.clear();
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(pressed, c.releasedAt));
    settle();
    Events clicks;
    // Only Click events are kept; MouseUp and focus events are free to come and go.
    for (const std::string& event : w.events)
      if (event.find("_Click") != std::string::npos) clicks.push_back(event);
    EXPECT_EQ(clicks, c.click ? Events{c.click} : Events{});
    // Unloading the other window when it was opened keeps each case's start alike.
    if (rt.isOpen<Elsewhere>()) rt.run([&] { rt.form<Elsewhere>().unload(); });
    rt.run([&] { w.unload(); });
    settle();
  }
}

}  // namespace
}  // namespace qkv::testing
