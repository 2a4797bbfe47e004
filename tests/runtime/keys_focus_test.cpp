// Focus, tab order, access keys and keystrokes with the runtime's editing model.
#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

struct Keyed : Form {
  static constexpr const char* kName = "Keyed";
  Keyed() : Form(kName, {.clientHeight = 3000, .keyPreview = true}) {
    auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
    Text1.GotFocus = note("Text1_GotFocus");
    Text1.LostFocus = note("Text1_LostFocus");
    Text2.GotFocus = note("Text2_GotFocus");
    Save.Click = note("Save_Click");
    Open.GotFocus = note("Open_GotFocus");
    Close.GotFocus = note("Close_GotFocus");
    Open.Click = note("Open_Click");
    List1.Click = note("List1_Click " + std::string());
    KeyDown = [this](int& code, int) {
      if (code == key::F(3)) {
        events.push_back("F3 swallowed");
        code = 0;
      }
    };
  }
  TextBox Text1{this, "Text1", {.tabIndex = 0}};
  TextBox Text2{this, "Text2", {.tabIndex = 2}};
  TextBox Memo{this, "Memo", {.tabIndex = 3, .multiLine = true}};
  // Outside the window, reached by its access key.
  Button Save{this,
              "Save",
              {.caption = u"&Speichern", .top = 9000, .accessKeyUnseen = true, .tabIndex = 1}};
  Button Hidden{this, "Hidden", {.caption = u"&Versteckt", .visible = false}};
  Button Disabled{this, "Disabled", {.enabled = false}};
  // Two buttons outside the window with the same access key take the focus in turn.
  Button Open{this, "Open", {.caption = u"&option", .top = 8040, .accessKeyUnseen = true}};
  Button Close{this, "Close", {.caption = u"&optionzu", .top = 8040, .accessKeyUnseen = true}};
  ListBox List1{this, "List1", {.items = {u"a", u"b"}}};
  std::vector<std::string> events;
};

struct KeysTest : testing::RuntimeFixture {
  Keyed& shown() {
    auto& w = rt.form<Keyed>();
    w.show();
    w.events.clear();
    return w;
  }
  std::string focusName() { return rt.focused() ? rt.focused()->name() : "none"; }
};

TEST_F(KeysTest, ShowingGivesTheFirstTabStopTheFocus) {
  auto& w = rt.form<Keyed>();
  w.show();
  EXPECT_EQ(focusName(), "Text1");
  EXPECT_EQ(w.events, std::vector<std::string>{"Text1_GotFocus"});
}

TEST_F(KeysTest, GivingTheFocusRunsLostThenGotAtOnce) {
  auto& w = shown();
  w.Text2.setFocus();
  EXPECT_EQ(w.events, (std::vector<std::string>{"Text1_LostFocus", "Text2_GotFocus"}));
  w.Text2.setFocus();
  EXPECT_EQ(w.events.size(), 2u) << "focusing the focused control runs nothing";
}

TEST_F(KeysTest, FocusFailsQuietlyOnHiddenWindowsAndInvisibleOrDisabledControls) {
  auto& w = rt.form<Keyed>();
  w.Text1.setFocus();  // window still hidden
  w.show();
  w.Hidden.setFocus();
  w.Disabled.setFocus();
  EXPECT_EQ(focusName(), "Text1");
  EXPECT_EQ(quietFailures().size(), 3u);
}

// A second window, as a settings window raised by a handler of the first.
struct Raised : Form {
  static constexpr const char* kName = "Raised";
  Raised() : Form(kName, {}) {}
  Button Ok{this, "Ok", {.caption = u"OK"}};
};

// The focus is the program's: a window that stops being active takes it from its control, and a
// control of an inactive window that takes the focus takes it from the active window's control.
TEST_F(KeysTest, TheFocusLeavesAWindowThatIsDeactivatedHiddenOrFocusedFromOutside) {
  auto& w = shown();
  auto& other = rt.form<Raised>();
  other.Activate = [&] { w.events.push_back("Raised_Activate"); };
  other.Ok.GotFocus = [&] { w.events.push_back("Ok_GotFocus"); };
  other.Ok.LostFocus = [&] { w.events.push_back("Ok_LostFocus"); };
  w.Activate = [&] { w.events.push_back("Keyed_Activate"); };
  w.Text2.LostFocus = [&] { w.events.push_back("Text2_LostFocus"); };

  other.show();
  EXPECT_EQ(w.events,
            (std::vector<std::string>{"Text1_LostFocus", "Raised_Activate", "Ok_GotFocus"}));

  w.events.clear();
  w.Text2.setFocus();  // a timer of the inactive window moves its focus
  EXPECT_EQ(w.events,
            (std::vector<std::string>{"Ok_LostFocus", "Keyed_Activate", "Text2_GotFocus"}))
      << "Text1 lost the focus already; it must not lose it twice or keep it";
  EXPECT_EQ(focusName(), "Text2");

  w.events.clear();
  rt.activate(other);  // the user clicks the other window, then comes back
  rt.activate(w);
  EXPECT_EQ(w.events,
            (std::vector<std::string>{"Text2_LostFocus", "Raised_Activate", "Ok_GotFocus",
                                      "Ok_LostFocus", "Keyed_Activate", "Text2_GotFocus"}));

  w.events.clear();
  w.hide();
  EXPECT_EQ(w.events, std::vector<std::string>{"Text2_LostFocus"});
  EXPECT_EQ(focusName(), "none");
}

// Activated again, a window gives the focus back to the control that had it while the user can
// see that control there; the focus that code put out of view passes on in tab order, and with
// nothing in view to take it the window keeps none (so no key reaches what the user cannot see).
TEST_F(KeysTest, AWindowActivatedAgainGivesTheFocusOnlyToAControlTheUserSees) {
  struct Case {
    const char* focusedBefore;
    std::vector<const char*> gone;  // hidden meanwhile, while the window was not active
    const char* expected;
  };
  const Case cases[] = {
      {"Text2", {}, "Text2"},
      {"Save", {}, "Text2"},  // below the edge, reached by its access key
      {"Text2", {"Text2"}, "Memo"},
      {"Open", {}, "List1"},
      {"Save", {"Text1", "Text2", "Memo", "List1"}, "none"},
  };
  for (const Case& c : cases) {
    auto& w = shown();
    w.control(c.focusedBefore)->setFocus();
    rt.form<Raised>().show();
    for (const char* name : c.gone) w.control(name)->setVisible(false);
    rt.activate(w);  // the user turns back to it, or the window in front of it closes
    EXPECT_EQ(focusName(), c.expected) << c.focusedBefore;
    EXPECT_EQ(rt.activeForm(), &w);
    w.unload();
    rt.form<Raised>().unload();
    rt.run([] {});
  }
}

// Shown again while it is active, a window moves on a focus that it took by itself when its control
// has left the user's view meanwhile; a focus that code gave stays where code put it, seen or not.
TEST_F(KeysTest, ShownAgainAWindowMovesOnlyItsOwnFocusOutOfView) {
  struct Case {
    const char* name;
    const char* focusedByCode;  // none: the window's first focus, taken as it showed
    const char* movedAway;
    const char* expected;
  };
  const Case cases[] = {
      {"its first focus moved away", nullptr, "Text1", "Text2"},
      {"its first focus in view", nullptr, "Memo", "Text1"},
      {"code's focus out of view", "Save", "Save", "Save"},
      {"code's focus moved away", "Memo", "Memo", "Memo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = shown();
    if (c.focusedByCode) w.control(c.focusedByCode)->setFocus();
    w.control(c.movedAway)->setLeft(20000);
    w.show();
    EXPECT_EQ(focusName(), c.expected);
    w.unload();
    rt.run([] {});
  }
}

TEST_F(KeysTest, AWindowWithNothingInViewToFocusKeepsNoFocus) {
  auto& w = rt.form<Keyed>();
  for (const char* name : {"Text1", "Text2", "Memo", "List1"}) w.control(name)->setVisible(false);
  w.show();
  EXPECT_EQ(rt.activeForm(), &w);
  EXPECT_EQ(focusName(), "none") << "not the button below the edge";
}

TEST_F(KeysTest, TabFollowsTheTabOrderPastControlsOutsideTheWindow) {
  shown();
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    rt.sendKeys(u"{TAB}");
    rt.advance(0);
    visited.push_back(focusName());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Text2", "Memo", "List1", "Text1"}));
  rt.sendKeys(u"+{TAB}");
  rt.advance(0);
  EXPECT_EQ(focusName(), "List1");
}

// Boxes in view, one behind a panel, one below the window's edge, one half out, one that peeks out
// below the panel by two pixels, and a trap out of view that hands the focus back to the first
// box: Tab reaches the trap while that box is seen.
struct Layered : Form {
  static constexpr const char* kName = "Layered";
  Layered() : Form(kName, {.clientWidth = 3000, .clientHeight = 3000}) {
    Trap.GotFocus = [this] { First.setFocus(); };
  }
  static Design box(int left, int top, Control* container = nullptr) {
    return {.left = left, .top = top, .width = 1000, .height = 300, .container = container};
  }
  TextBox First{this, "First", box(0, 0)};
  TextBox Behind{this, "Behind", box(0, 600)};
  TextBox Below{this, "Below", box(0, 3000)};
  TextBox HalfOut{this, "HalfOut", box(2500, 0)};
  TextBox UnderLabel{this, "UnderLabel", box(0, 2000)};
  TextBox Peeking{this, "Peeking", box(1500, 1230)};
  Frame Panel{this, "Panel", {.left = 0, .top = 500, .width = 3000, .height = 1000}};
  TextBox OnPanel{this, "OnPanel", box(120, 120, &Panel)};
  Label SeeThrough{this, "SeeThrough", {.width = 3000, .height = 3000, .transparent = true}};
  Button Trap{
      this, "Trap", {.top = 9000, .width = 1000, .height = 300, .tabStopUnseenBeside = &First}};
};

TEST_F(KeysTest, TabLandsOnlyWhereTheUserSeesOrOnATrapTheWindowKeeps) {
  auto& w = rt.form<Layered>();
  w.show();
  auto walk = [&](int presses) {
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
      rt.userKey(KeyStroke::plain(key::Tab));
      visited.push_back(focusName());
    }
    return visited;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(focusName(), "First");
  EXPECT_EQ(walk(4), (Names{"HalfOut", "UnderLabel", "OnPanel", "First"}))
      << "past the boxes behind the panel and below the edge; the trap hands back";

  rt.run([&] { w.Panel.setVisible(false); });
  EXPECT_EQ(walk(3), (Names{"Behind", "HalfOut", "UnderLabel"})) << "the panel gone";

  rt.run([&] { w.setHeight(w.height() + 600); });
  EXPECT_EQ(walk(4), (Names{"Peeking", "First", "Behind", "Below"})) << "the window grown";
  rt.run([&] { w.setHeight(w.height() - 600); });
  EXPECT_EQ(walk(1), Names{"HalfOut"}) << "Tab goes on from the place of a box gone out of view";
  rt.run([&] { w.Below.setFocus(); });  // code may focus it out of view
  rt.userKey(KeyStroke::plain(key::Tab, shift::Shift));
  EXPECT_EQ(focusName(), "Behind");

  rt.run([&] { w.HalfOut.setVisible(false); });
  EXPECT_EQ(focusName(), "Behind") << "hiding an unfocused box moves nothing";
  rt.run([&] { w.Behind.setFocus(); });
  rt.run([&] { w.Behind.setVisible(false); });
  EXPECT_EQ(focusName(), "UnderLabel") << "the focus passes on past what cannot be seen";

  rt.run([&] { w.First.setVisible(false); });
  EXPECT_EQ(walk(2), (Names{"Peeking", "UnderLabel"}))
      << "the trap's box gone, Tab passes over the trap too";
}

// A label, an image or a shape is drawn on its container, beneath every windowed control there,
// whatever the order of declaration: the caption declared after the check box lies under it, the
// picture declared after the box covers it. A label drawn on a picture box lies on it.
struct Layers : Form {
  static constexpr const char* kName = "Layers";
  Layers() : Form(kName, {.clientWidth = 4000, .clientHeight = 3000}) {}
  static Design at(int left, int top, int width, int height) {
    return {.left = left, .top = top, .width = width, .height = height};
  }
  CheckBox Check1{this, "Check1", at(0, 0, 1000, 300)};
  Label Caption{this, "Caption", at(0, 0, 1000, 300)};
  PictureBox Photo{this, "Photo", at(2000, 0, 1000, 1000)};
  Label Count{this, "Count", [] {
                Design d = at(2100, 100, 300, 300);
                d.drawnOnPicture = true;
                return d;
              }()};
  Label Beside{this, "Beside", at(2100, 100, 300, 300)};  // drawn on the window
  TextBox Text1{this, "Text1", at(0, 1000, 1000, 300)};
  PictureBox Cover{this, "Cover", at(0, 1000, 1000, 300)};
  Shape Line1{this, "Line1", at(0, 2000, 3000, 15)};
};

TEST_F(KeysTest, WindowedControlsLieOverWindowlessOnesAndTabSeesThemSo) {
  auto& w = rt.form<Layers>();
  std::vector<std::string> bottomToTop;
  for (Control* c : w.stackingOrder()) bottomToTop.push_back(c->name());
  EXPECT_EQ(bottomToTop, (std::vector<std::string>{"Caption", "Beside", "Line1", "Check1", "Photo",
                                                   "Count", "Text1", "Cover"}));
  EXPECT_TRUE(w.Check1.seen()) << "its caption lies beneath it";
  EXPECT_FALSE(w.Text1.seen()) << "the picture declared after it covers it";
  w.show();
  EXPECT_EQ(focusName(), "Check1");
  rt.userKey(KeyStroke::plain(key::Tab));
  rt.userKey(KeyStroke::plain(key::Tab));
  EXPECT_EQ(focusName(), "Cover") << "past the box under the picture";
}

// Order: Text1 0, Save 1, Text2 2, Memo 3, then Hidden, Disabled, Open, Close, List1 by slot;
// Save, Open and Close lie outside the window.
TEST_F(KeysTest, HidingOrDisablingTheFocusedControlPassesTheFocusOnInTabOrder) {
  struct Case {
    const char* focused;
    bool disable;  // else hide
    std::vector<const char*> alsoGone;
    const char* expected;
  };
  const Case cases[] = {
      {"Text1", false, {}, "Text2"},  // past Save, outside the window
      {"Text1", true, {}, "Text2"},
      {"Save", false, {"Text2", "Memo"}, "List1"},  // skips hidden, disabled and unseen stops
      {"List1", true, {}, "Text1"},                 // wraps to the start
  };
  for (const Case& c : cases) {
    auto& w = shown();
    for (const char* name : c.alsoGone) w.control(name)->setEnabled(false);
    Control& from = *w.control(c.focused);
    from.setFocus();
    std::vector<std::string> events;
    from.LostFocus = [&] { events.push_back("lost"); };
    rt.form<Keyed>().control(c.expected)->GotFocus = [&] { events.push_back("got"); };
    if (c.disable)
      from.setEnabled(false);
    else
      from.setVisible(false);
    EXPECT_EQ(focusName(), c.expected) << c.focused;
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "got"})) << c.focused;
    w.unload();
    rt.run([] {});
  }
}

TEST_F(KeysTest, HidingTheLastControlThatCanTakeTheFocusLeavesNone) {
  auto& w = shown();
  for (const char* name : {"Save", "Text2", "Memo", "Open", "Close", "List1"})
    w.control(name)->setVisible(false);
  w.events.clear();
  w.Text1.setVisible(false);
  EXPECT_EQ(focusName(), "none");
  EXPECT_EQ(w.events, std::vector<std::string>{"Text1_LostFocus"});
  w.Hidden.setVisible(false);  // not focused: nothing moves
  EXPECT_EQ(w.events.size(), 1u);
}

TEST_F(KeysTest, AccessKeysReachControlsOutsideTheWindowButNotInvisibleOnes) {
  auto& w = shown();
  rt.sendKeys(u"%s%v");
  rt.advance(0);
  EXPECT_EQ(focusName(), "Save");
  EXPECT_EQ(w.events, (std::vector<std::string>{"Text1_LostFocus", "Save_Click"}));
}

// Like Tab, an access key reaches only what the user sees: a button that lies behind another of
// its size in the same place, or one that a panel parked below the edge holds, has none, so the
// key presses the button in view that shared it. A button outside the window that lends a link its
// key keeps it.
struct Stacked : Form {
  static constexpr const char* kName = "Stacked";
  Stacked() : Form(kName, {}) {
    for (Button* button : {&On, &Off, &Save, &Parked, &Lending})
      button->Click = [this, button] { events.push_back(button->name() + "_Click"); };
  }
  static Design button(const char16_t* caption, int top, Control* container = nullptr) {
    return {.caption = caption,
            .left = 120,
            .top = top,
            .width = 1575,
            .height = 255,
            .container = container};
  }
  Button On{this, "On", button(u"Piep-Ton-&Ein !", 240)};
  Button Off{this, "Off", button(u"Piep-&Ton-Aus !", 240)};
  Button Save{this, "Save", button(u"T&ext-speichern", 600)};
  Frame Panel{this, "Panel", {.top = 8040, .width = 3000, .height = 1000}};
  Button Parked{this, "Parked", button(u"&Drucken", 120, &Panel)};
  Button Lending{this, "Lending", [] {
                   Design d = button(u"&option", 8040);
                   d.accessKeyUnseen = true;
                   return d;
                 }()};
  std::vector<std::string> events;
};

TEST_F(KeysTest, AccessKeysReachWhatTheUserSeesAndTheButtonsThatLendTheirKeyUnseen) {
  auto& w = rt.form<Stacked>();
  w.show();
  EXPECT_TRUE(rt.userKey(KeyStroke::alt('E')));
  EXPECT_EQ(focusName(), "Save");
  EXPECT_FALSE(rt.userKey(KeyStroke::alt('D'))) << "the parked panel's button";
  EXPECT_TRUE(rt.userKey(KeyStroke::alt('O')));
  EXPECT_EQ(focusName(), "Lending");
  EXPECT_EQ(w.events, (std::vector<std::string>{"Save_Click", "Lending_Click"}));

  w.Off.setVisible(false);  // the button in front gone, the one behind shows and shares the key
  w.Panel.setTop(1200);     // the panel in view
  w.events.clear();
  EXPECT_TRUE(rt.userKey(KeyStroke::alt('E')));
  EXPECT_EQ(focusName(), "On");
  EXPECT_TRUE(rt.userKey(KeyStroke::alt('D')));
  EXPECT_EQ(w.events, std::vector<std::string>{"Parked_Click"});
}

TEST_F(KeysTest, ASharedAccessKeyAlternatesTheFocusWithoutClicking) {
  auto& w = shown();
  std::vector<std::string> focus;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(rt.userKey(KeyStroke::alt('O')));
    focus.push_back(focusName());
  }
  EXPECT_EQ(focus, (std::vector<std::string>{"Open", "Close", "Open"}));
  EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "Open_Click"), 0);
}

TEST_F(KeysTest, SentKeysWaitForTheNextPassAndReachTheControlFocusedThen) {
  auto& w = shown();
  rt.sendKeys(u"xy");
  w.Text2.setFocus();  // the handler moves the focus before returning to the loop
  EXPECT_EQ(w.Text2.text(), u"");
  rt.advance(0);
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_EQ(w.Text2.text(), u"xy");
}

// The user's Enter on a button is the view's; a sent one reaches the runtime alone.
TEST_F(KeysTest, ASentEnterPressesTheFocusedButtonOnly) {
  auto& w = shown();
  w.Save.setFocus();
  rt.sendKeys(u"{ENTER}+{ENTER} ");
  rt.advance(0);
  EXPECT_EQ(w.events, (std::vector<std::string>{"Text1_LostFocus", "Save_Click"}));
}

TEST_F(KeysTest, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  auto& w = shown();
  int controlSaw = 0;
  w.Text1.KeyDown = [&](int&, int) { ++controlSaw; };
  rt.sendKeys(u"{F3}a");
  rt.advance(0);
  EXPECT_EQ(controlSaw, 1);
  EXPECT_EQ(w.events, std::vector<std::string>{"F3 swallowed"});
  EXPECT_EQ(w.Text1.text(), u"a");
}

TEST_F(KeysTest, KeyPressCanSwallowOrReplaceACharacter) {
  auto& w = shown();
  w.Text1.KeyPress = [](int& ascii) {
    if (ascii == 'x') ascii = 0;
    if (ascii >= 'a' && ascii <= 'z') ascii -= 32;
  };
  rt.sendKeys(u"axb");
  rt.advance(0);
  EXPECT_EQ(w.Text1.text(), u"AB");
}

TEST_F(KeysTest, TheEditingModel) {
  struct Case {
    const char16_t* start;
    const char16_t* keys;
    const char16_t* result;
    const char16_t* clipboardAfter;
  };
  const Case cases[] = {
      {u"", u"Hallo", u"Hallo", u"vorher"},
      {u"abc", u"{END}{BS}", u"ab", u"vorher"},
      {u"abc", u"{HOME}{DEL}", u"bc", u"vorher"},
      {u"abc", u"{END}{LEFT}X{RIGHT}Y", u"abXcY", u"vorher"},
      {u"abc", u"^a^c", u"abc", u"abc"},
      {u"abc", u"^aZ", u"Z", u"vorher"},
      {u"abc", u"{END}^v", u"abcvorher", u"vorher"},
      {u"abc", u"{END}~", u"abc", u"vorher"},  // Enter edits nothing in a one-line box
      {u"", u"{BS}{DEL}{LEFT}", u"", u"vorher"},
      {u"", u"Grüße äÖ€", u"Grüße äÖ€", u"vorher"},  // German keys and keyless characters
      // Up and Down in a one-line box move the caret one place left and right.
      {u"ab", u"{HOME}{DOWN}X", u"aXb", u"vorher"},
      {u"ab", u"{END}{UP}X", u"aXb", u"vorher"},
      {u"a ", u"{END}{DOWN}X", u"a X", u"vorher"},
      {u"ab", u"{HOME}{UP}X", u"Xab", u"vorher"},
      // Key names in any case; a single letter in braces stays that letter.
      {u"abc", u"{end}{Left}{bs}{DoWn}x", u"acx", u"vorher"},
      {u"", u"{f3}{a}{Enter}", u"a", u"vorher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.keys));
    rt.clipboard().setText(u"vorher");
    auto& w = shown();
    w.Text1.setText(c.start);
    w.Text1.setFocus();
    rt.sendKeys(c.keys);
    rt.advance(0);
    EXPECT_EQ(w.Text1.text(), c.result);
    EXPECT_EQ(rt.clipboard().text(), c.clipboardAfter);
  }
}

TEST_F(KeysTest, PasteIntoAMultiLineBoxKeepsLineBreaksAndEnterBreaksTheLine) {
  auto& w = shown();
  rt.clipboard().setText(u"a\r\nb");
  w.Memo.setFocus();
  rt.sendKeys(u"^v~c");
  w.Text2.setFocus();
  rt.advance(0);
  EXPECT_EQ(w.Memo.text(), u"");
  w.Memo.setFocus();
  rt.sendKeys(u"^v~c");
  rt.advance(0);
  EXPECT_EQ(w.Memo.text(), u"a\r\nb\r\nc");
  w.Text1.setFocus();
  rt.sendKeys(u"^v");
  rt.advance(0);
  EXPECT_EQ(w.Text1.text(), u"a") << "a one-line box takes the first line";
}

TEST_F(KeysTest, UpAndDownMoveAListsSelectionAndClick) {
  auto& w = shown();
  w.List1.setFocus();
  w.events.clear();
  rt.sendKeys(u"{DOWN}{DOWN}{DOWN}{UP}");
  rt.advance(0);
  EXPECT_EQ(w.List1.listIndex(), 0);
  EXPECT_EQ(w.events.size(), 3u) << "the last Down at the end of the list changes nothing";
}

TEST_F(KeysTest, TheUsersTypingIsLeftToTheRealWidgetUnlessSwallowed) {
  auto& w = shown();
  EXPECT_FALSE(rt.userKey(KeyStroke::character(u'q')));
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_TRUE(rt.userKey(KeyStroke::plain(key::F(3))));
}

}  // namespace
}  // namespace qkv
