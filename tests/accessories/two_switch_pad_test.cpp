// The two-switch pad: each press keys its sign into the sign field at the caret and sounds it,
// the stereo set waiting for the sign's length; "L", the sample of the set, the double click,
// hover help and keys.
#include "accessories/two_switch_pad.h"

#include "frame/help_window.h"
#include "frame/start_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with the pad shown, Form1's browser pointed at the program folder's "sp", and
// an empty log, so `sounds()` and `logged()` see only the test's own events.
struct TwoSwitchPadTest : testing::ProgramFixture {
  TwoSwitchPadTest() {
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    // Lets whatever the navigation put on the loop run before the pad opens.
    rt.advance(0);
    rt.run([&] { pad().show(); });
    rt.log().clear();
  }
  zweikanal& pad() { return rt.form<zweikanal>(); }
  void press(MouseButton button) {
    // As the timings in the tests show, with the stereo set a press returns only once its sign's
    // wait is over, so presses made one after another are spaced by those waits.
    rt.run([&] { rt.fire(pad().Command1.MouseDown, button, 0, 100.0, 100.0); });
  }
  void pressAt(double seconds, MouseButton button) {
    // The scheduled press runs only when the loop advances, for example inside another press's
    // wait.
    rt.loop().schedule(toMicros(seconds), [this, button] { press(button); });
  }
  void key(int code) {
    rt.run([&] { rt.userKey(KeyStroke::plain(code)); });
  }
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  // Each sound with the time it was asked for, counted from `since`: "punkt@0.150".
  Lines sounds(double since = 0) {
    Lines out;
    for (const LogEntry& entry : rt.log().of("sound")) {
      char at[16];
      // An entry asked for at 0.45 s with `since` 0 gives "@0.450".
      std::snprintf(at, sizeof at, "@%.3f", entry.time - since);
      out.push_back(toUtf8(entry.detail) + at);
    }
    return out;
  }
  std::string signs() { return toUtf8(pad().Text2.text()); }
  std::string lastName() { return toUtf8(pad().Text1.text()); }
};

TEST_F(TwoSwitchPadTest, OpensOnTheSwitchSurfaceWithTheStereoSet) {
  // The pad opens with the switch surface focused, the stereo set chosen and an empty sign field.
  EXPECT_EQ(pad().activeControl(), &pad().Command1);
  EXPECT_EQ(pad().Check1.value(), 1);
  EXPECT_EQ(signs(), "");
}

TEST_F(TwoSwitchPadTest, EachButtonKeysItsSignAndSoundsItFromTheChosenSet) {
  struct Case {
    int stereo;
    Lines sounds;
  };
  // The stereo set waits after a dot 0.15 s and after a dash 0.30 s before the next press is
  // taken; the mono set waits for nothing.
  const Case cases[] = {
      {1, {"punkt@0.000", "strich@0.150", "pipmitte@0.450"}},
      {0, {"punkt-m@0.000", "strich-m@0.000", "pipmitte@0.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stereo);
    rt.run([&] {
      // Unloading and showing again gives each case an empty field.
      pad().unload();
      pad().show();
      pad().Check1.setValue(c.stereo);
    });
    // Choosing the set plays its sample dot, so the log is cleared only after `setValue`.
    rt.log().clear();
    const double start = now();
    std::vector<std::string> names;
    // With stereo, the dot sounds at 0, waits 0.15 s, the dash sounds at 0.150, waits 0.30 s, and
    // the middle button's space sounds at 0.450.
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
      press(button);
      names.push_back(lastName());
    }
    EXPECT_EQ(signs(), ".- ");
    EXPECT_EQ(names, (Lines{"Punkt", "Strich", " "}));
    EXPECT_EQ(sounds(start), c.sounds);
  }
}

TEST_F(TwoSwitchPadTest, APressDuringTheWaitIsKeyedInsideIt) {
  // The dash lands at 0.10, inside the dot's 0.15 s wait; its own 0.30 s wait then runs to 0.40,
  // when the left press returns.
  pressAt(0.10, MouseButton::Right);
  press(MouseButton::Left);
  EXPECT_EQ(sounds(), (Lines{"punkt@0.000", "strich@0.100"}));
  EXPECT_EQ(signs(), ".-");
  EXPECT_EQ(lastName(), "Strich");
  // The dot's wait ends with the dash's, which began inside it.
  EXPECT_DOUBLE_EQ(now(), 0.40);
}

TEST_F(TwoSwitchPadTest, SignsGoInAtTheCaretOverTheSelection) {
  rt.run([&] {
    // The caret is at 1 with the middle dot selected, so the dash replaces it and leaves the caret
    // at 2, where "L" puts the space.
    pad().Text2.setText(u"...");
    pad().Text2.setSelStart(1);
    pad().Text2.setSelLength(1);
  });
  press(MouseButton::Right);
  EXPECT_EQ(signs(), ".-.");
  rt.run([&] { pad().Command2.userClick(); });  // "L", at the caret behind the dash
  EXPECT_EQ(signs(), ".- .");
  EXPECT_EQ(lastName(), " ");
  EXPECT_EQ(logged("sound"), (Lines{"strich", "pipmitte"}));
}

TEST_F(TwoSwitchPadTest, AClickOnTheSurfaceAddsNothingBeyondItsPress) {
  rt.run([&] {
    // A full down, up and click gives a single dot, so only MouseDown keys a sign.
    rt.fire(pad().Command1.MouseDown, MouseButton::Left, 0, 100.0, 100.0);
    rt.fire(pad().Command1.MouseUp, MouseButton::Left, 0, 100.0, 100.0);
    pad().Command1.userClick();
  });
  EXPECT_EQ(signs(), ".");
  EXPECT_EQ(logged("sound"), Lines{"punkt"});
}

TEST_F(TwoSwitchPadTest, ADoubleClickEmptiesTheFieldAndTheNextSignBeginsAnew) {
  press(MouseButton::Left);
  press(MouseButton::Right);
  // After the double click the field holds just the next press's space, so nothing from before
  // remains.
  rt.run([&] { rt.fire(pad().Text2.DblClick); });
  EXPECT_EQ(signs(), "");
  press(MouseButton::Middle);
  EXPECT_EQ(signs(), " ");
}

TEST_F(TwoSwitchPadTest, ChangingTheSetPlaysItsSampleDot) {
  rt.run([&] {
    // The first click switches to mono and plays "punkt-m"; the second switches back and plays
    // "punkt".
    pad().Check1.userClick();
    pad().Check1.userClick();
  });
  EXPECT_EQ(logged("sound"), (Lines{"punkt-m", "punkt"}));
}

TEST_F(TwoSwitchPadTest, HoverWritesTheHelpLine) {
  const std::string stereo = " 2 Kanal Morsen : Mono oder Stereo. Stereo ist aktiviert!  ";
  const std::string mono = " 2 Kanal Morsen : Mono oder Stereo. Mono ist aktiviert!  ";
  auto line = [&] { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); };
  hover(pad().Check1);
  EXPECT_EQ(line(), stereo);
  rt.run([&] { pad().Check1.setValue(0); });
  hover(pad().Check1);
  EXPECT_EQ(line(), mono);
  rt.run([&] { pad().Text2.setText(u".-"); });
  hover(pad().Text2);
  // The field's text is framed by "#".
  EXPECT_EQ(line(), "Mit Doppelcklick löschen!: #.-#");
  hover(pad().Command2);
  EXPECT_EQ(line(), "leerzeichen morsen!");
  hover(pad().Command1);
  EXPECT_EQ(line(),
            "Mit der Maus morsen: Linke und Rechte Maus und Mittlere Maus Taste ! Punkt-Links, "
            "Strich-Rechts, Leerzeichen-Mitte oder Klick auf [L].");
}

TEST_F(TwoSwitchPadTest, KeysReachTheHelpLineAndEscClosesWithoutKeepingTheSigns) {
  rt.run([&] {
    // The help line's text is set before the pad is shown again, so F2 has something to speak.
    setHelpLine(u"Hallo");
    rt.form<hilfe1>().Check1.setValue(0);
    rt.form<hilfe1>().Check2.setValue(0);
  });
  rt.advance(0);
  rt.run([&] { pad().show(); });
  rt.log().clear();
  // F2 speaks the help line and F3 stops the speech, as the speech log shows.
  key(key::F(2));
  key(key::F(3));
  EXPECT_EQ(logged("speech"), (Lines{"speak: Hallo", "stop"}));
  key(key::F(1));
  EXPECT_TRUE(rt.form<hilfe1>().visible());

  rt.run([&] {
    pad().show();
    // With the mono set, the press below waits for nothing before Esc.
    pad().Check1.setValue(0);
  });
  press(MouseButton::Left);
  key(key::Escape);
  EXPECT_FALSE(rt.isOpen<zweikanal>());
  rt.run([&] { pad().show(); });
  // After reopening, the field is empty and the set is back to stereo, so neither outlives the
  // close.
  EXPECT_EQ(signs(), "");
  EXPECT_EQ(pad().Check1.value(), 1);
}

}  // namespace
}  // namespace qkv
