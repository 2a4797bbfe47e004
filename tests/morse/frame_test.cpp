// The Morse window's frame: its start-up, keys, panels, close, help label and options.
#include <algorithm>

#include "accessories/clipboard_monitor.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "morse/morse_fixture.h"
#include "platform/platform.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// Adds to the Morse fixture a help line that is not spoken, a key helper that shows the window
// first, and a shortcut to the help window.
struct MorseFrameTest : testing::MorseFixture {
  MorseFrameTest() {
    // Unticking the help window's Check1 keeps the help line from being spoken, so speech logs
    // hold only what a test triggers.
    rt.run([&] { rt.form<hilfe1>().Check1.setValue(0); });  // the help line is not spoken
    // Lets the untick take effect before the log is cleared, so no test sees its traces.
    rt.advance(0);
    rt.log().clear();
  }
  void key(int code) {
    rt.run([&] {
      // The window is shown in the same run as the key, so a key still reaches it after a test has
      // hidden it.
      window().show();
      rt.userKey(KeyStroke::plain(code));
    });
  }
  hilfe1& help() { return rt.form<hilfe1>(); }
};

// ---- Start-up ----

TEST_F(MorseFrameTest, StartUpLoadsThePagesPlacesThePointerAndJoinsTheSettings) {
  // Unloads the window the fixture opened, so the next window() call builds a fresh one whose
  // start-up steps all run again with a clean log.
  rt.run([&] { window().unload(); });
  rt.log().clear();
  morse& fresh = window();
  EXPECT_EQ(fresh.caption(), u"Kelpatur Audio");
  EXPECT_EQ(fresh.clientWidth(), 9750);
  EXPECT_EQ(fresh.clientHeight(), 3735);
  EXPECT_TRUE(fresh.keyPreview());
  const std::pair<Browser*, const char*> pages[] = {{&fresh.WebBrowser1, "pu"},
                                                    {&fresh.WebBrowser2, "st"},
                                                    {&fresh.WebBrowser3, "TEXT.HTM"},
                                                    {&fresh.WebBrowser4, "mco"}};
  // Each of the four browsers loads its page by full path in the program folder.
  for (auto [browser, page] : pages)
    EXPECT_EQ(browser->locationUrl(), fromUtf8((programFolder / page).string()));
  EXPECT_FALSE(fresh.zu1.visible());
  EXPECT_EQ(logged("pointer"), Lines{"move 245 209"}) << "client pixel (245, 209) of the window";
  EXPECT_EQ(fresh.Timer9.interval(), 10);
  // Both volume bars start at 1000 with a minimum of -30000.
  for (ScrollBar* volume : {&fresh.VScroll1, &fresh.VScroll2}) {
    EXPECT_EQ(volume->min(), -30000);
    EXPECT_EQ(volume->value(), 1000);
  }
  // The settings window's Check2 is ticked by the start-up; the close tests below show it unticked
  // again.
  EXPECT_EQ(rt.form<Form2>().Check2.value(), 1);
  EXPECT_TRUE(fresh.Frame8.visible()) << "a window shown without a layout shows the audio panel";
}

// ---- Keys ----

TEST_F(MorseFrameTest, F1ChoosesNotReadingAndPlacesTheHelpWindowAboveThisOne) {
  rt.run([&] {
    // Presets the opposite option and a known position, so F1's choice and the help window's place
    // can be traced.
    window().Option5[1].setValue(true);
    window().move(3000, 4000);
  });
  key(key::F(1));
  EXPECT_TRUE(window().Option5[0].value());
  EXPECT_EQ(window().Label22.caption(),
            u"Hilfe-Text automatisch bei Fokus eines Klickbutton vorlesen ");
  EXPECT_TRUE(help().visible());
  // Worked: the help window's top is 4000 - 2655 = 1345 and its left 3000 + 600 = 3600, above this
  // window and a little to its right.
  EXPECT_EQ(help().top(), 4000 - 2655);
  EXPECT_EQ(help().left(), 3000 + 600);
}

TEST_F(MorseFrameTest, F2SpeaksTheLabelItselfWithoutTheMirror) {
  rt.run([&] {
    // Unticks the mirror first, so the label's new text stays out of the help line.
    window().Check12.setValue(0);
    window().Label22.setCaption(u"Nur hier");
  });
  key(key::F(2));
  // The label is also written to the help file, ending in a CR LF pair.
  EXPECT_EQ(helpFile(), "Nur hier\r\n");
  EXPECT_EQ(logged("speech"), Lines{"speak: Nur hier"});
  EXPECT_NE(help().HLabel1.caption(), u"Nur hier");
}

TEST_F(MorseFrameTest, F2SpeaksTheHelpLineWithTheMirror) {
  // The mirror is ticked from the start, so the caption reaches the help line at once.
  rt.run([&] { window().Label22.setCaption(u"Gespiegelt"); });
  EXPECT_EQ(help().HLabel1.caption(), u"Gespiegelt");
  key(key::F(2));
  EXPECT_EQ(logged("speech"), Lines{"speak: Gespiegelt"});
}

TEST_F(MorseFrameTest, F3StopsTheSpeechOnlyWhileTheHelpIsNotMorsed) {
  key(key::F(3));
  EXPECT_EQ(logged("speech"), Lines{"stop"});
  // With the help being morsed, F3 must leave the speech alone; the log is cleared so that an
  // empty list proves it.
  rt.run([&] { help().Check2.setValue(1); });
  rt.log().clear();
  key(key::F(3));
  EXPECT_EQ(logged("speech"), Lines{});
}

TEST_F(MorseFrameTest, F4OpensTheHelpOptionsAndBringsTheWindowBackASecondLater) {
  key(key::F(4));
  EXPECT_TRUE(window().Option5[1].value());
  EXPECT_EQ(window().FrameH.top(), 3240);
  EXPECT_EQ(window().HScroll3.value(), 8000);
  EXPECT_EQ(window().Label5.caption(), u"Auswahl:8000 Millisekunden");
  // F4 also moves this window to 0, 1800.
  EXPECT_EQ(std::make_pair(window().left(), window().top()), std::make_pair(0, 1800));
  EXPECT_EQ(help().width(), 9915);
  EXPECT_EQ(help().HLabel1.width(), 9515);
  // The window is hidden right after F4; a timer brings it back at exactly one second and not a
  // millisecond before.
  rt.run([&] { window().hide(); });
  at(0.999);
  EXPECT_FALSE(window().visible());
  at(1.0);
  EXPECT_TRUE(window().visible());
  // The timer turns itself off once it has brought the window back.
  EXPECT_FALSE(window().Timer25.enabled());
  // Closing the options puts the help-options frame back at 8880.
  press(window().hilfeoptionfensterzu);
  EXPECT_EQ(window().FrameH.top(), 8880);
}

TEST_F(MorseFrameTest, ThePointerKeys) {
  // F7 and F11 each move the pointer to the same point; F11 then confines it to the box given
  // below, and the first F12 releases it.
  key(key::F(7));
  key(key::F(11));
  key(key::F(12));
  key(key::F(12));  // nothing left to release
  // The pink box: 2760 + 120 and 2520 + 120 twips into the client area, 1695 x 1275 twips.
  EXPECT_EQ(logged("pointer"), (Lines{"move 245 209", "move 245 209",
                                      "confine 192 176 305 261 morse", "release morse"}));
}

TEST_F(MorseFrameTest, HidingOrClosingTheWindowEndsItsConfinement) {
  key(key::F(11));
  rt.run([&] { window().hide(); });
  // The second F11 comes after the hide; key() shows the window again, so the pointer is moved and
  // confined anew.
  key(key::F(11));
  rt.run([&] { window().unload(); });
  EXPECT_EQ(logged("pointer"),
            (Lines{"move 245 209", "confine 192 176 305 261 morse", "release morse", "move 245 209",
                   "confine 192 176 305 261 morse", "release morse"}));
}

TEST_F(MorseFrameTest, F12LeavesAnotherWindowsConfinementAlone) {
  // A confinement made under another window's name stays: F12 releases only the one made under
  // morse.
  platform().pointer.confine({0, 0, 10, 10}, "chatkv");
  key(key::F(12));
  EXPECT_EQ(logged("pointer"), Lines{"confine 0 0 10 10 chatkv"});
}

TEST_F(MorseFrameTest, F6PlaysTheBoxAndThenEmptiesIt) {
  rt.run([&] { window().Text14.setText(u"abc"); });
  key(key::F(6));
  EXPECT_EQ(window().Text14.text(), u"");
}

// ---- Panels and heights ----

TEST_F(MorseFrameTest, TheThreeButtonPanelOpensAndClosesByTheWindowsHeight) {
  // Command5 opens the three-button panel and grows the window to 5910; Command6 shrinks it to
  // 4860 and brings back the buttons the panel hid.
  press(window().Command5);
  EXPECT_EQ(window().height(), 5910);
  EXPECT_TRUE(window().Frame3.visible());
  EXPECT_TRUE(window().Command6.visible());
  EXPECT_FALSE(window().Command5.visible());
  EXPECT_FALSE(window().Frame2.visible());
  EXPECT_FALSE(window().framauf.visible());
  EXPECT_FALSE(window().Frame6.visible());
  // The panel's box takes the focus as the panel opens.
  EXPECT_TRUE(window().Text6.hasFocus());
  press(window().Command6);
  EXPECT_EQ(window().height(), 4860);
  EXPECT_FALSE(window().Frame3.visible());
  EXPECT_TRUE(window().Command5.visible());
  EXPECT_TRUE(window().framauf.visible());
  // "3-Maus" at 2880 + 735 / 2, 4800 + 375 / 2 twips; then back on the mouse key.
  EXPECT_EQ(logged("pointer"), (Lines{"move 217 333", "move 245 209"}));
}

TEST_F(MorseFrameTest, TheKeypadPanelStartsWithOneBlankAndHidesBothThreeButtonButtons) {
  press(window().framauf);
  // Lets what the press scheduled for now run before the panel is checked.
  at(0);
  EXPECT_EQ(window().height(), 5910);
  EXPECT_TRUE(window().Frame2.visible());
  EXPECT_TRUE(window().zu1.visible());
  EXPECT_FALSE(window().Command5.visible());
  EXPECT_FALSE(window().Command6.visible());
  EXPECT_EQ(window().TextMM.text(), u" ");
}

TEST_F(MorseFrameTest, ADoubleClickOnTheKeyFrameEndsInTheFullWindow) {
  // A single press shrinks the window to the key frame alone, 1900 wide and 3870 high, with the
  // frame moved to 0, 540.
  press(window().Frame4);
  EXPECT_EQ(window().height(), 3870);
  EXPECT_EQ(window().width(), 1900);
  EXPECT_EQ(std::make_pair(window().Frame4.left(), window().Frame4.top()), std::make_pair(0, 540));
  rt.run([&] {
    // A user's double click brings a click first and then DblClick; both go in one run, in that
    // order.
    window().Frame4.userClick();
    rt.fire(window().Frame4.DblClick);
  });
  EXPECT_EQ(window().height(), 4680);
  EXPECT_EQ(window().width(), 9930);
  EXPECT_EQ(std::make_pair(window().Frame4.left(), window().Frame4.top()),
            std::make_pair(2640, 2520));
}

// ---- Close ----

struct CloseRoute {
  // Names the test instance, through the generator on the instantiation below.
  const char* name;
  std::function<void(MorseFrameTest&)> close;
};

struct Closing : MorseFrameTest, ::testing::WithParamInterface<CloseRoute> {};

TEST_P(Closing, EveryRouteRunsTheSameStepsAndTheNextUseStartsAfresh) {
  // Changes three things a close must undo: the help's morse box, the Morse line and the audio
  // panel's visibility.
  rt.run([&] {
    help().Check2.setValue(1);
    window().Text1.setText(u" ...");
    window().Frame8.setVisible(false);
  });
  GetParam().close(*this);
  // Every route ends the window, unticks both Check2 boxes and creates no clipboard monitor.
  EXPECT_FALSE(rt.isOpen<morse>());
  EXPECT_EQ(help().Check2.value(), 0);
  EXPECT_EQ(rt.form<Form2>().Check2.value(), 0);
  EXPECT_FALSE(rt.isOpen<Zwischablage>()) << "no clipboard monitor was created";
  // The next window() builds a fresh window, which must show the default Morse line, the audio
  // panel and the settings tick again.
  morse& fresh = window();
  EXPECT_EQ(fresh.Text1.text(), u" .... .- .-.. .-.. --- ");
  EXPECT_TRUE(fresh.Frame8.visible());
  EXPECT_EQ(rt.form<Form2>().Check2.value(), 1);
}

// Four routes: the title bar's close, the red X button, the Escape key and the playback panel's X;
// each must behave the same.
const CloseRoute kCloseRoutes[] = {
    {"TitleBar",
     [](MorseFrameTest& t) { t.rt.run([&] { t.window().unload(UnloadMode::ControlMenu); }); }},
    {"RedX", [](MorseFrameTest& t) { t.press(t.window().fensterschlissen); }},
    {"Esc", [](MorseFrameTest& t) { t.key(key::Escape); }},
    {"PlaybackX", [](MorseFrameTest& t) { t.rt.run([&] { t.window().Command12.press(); }); }},
};

// The generator turns each route's name into the instance's name, so a failure names its route.
INSTANTIATE_TEST_SUITE_P(Routes, Closing, ::testing::ValuesIn(kCloseRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MorseFrameTest, EscEndsAnOpenClipboardMonitorToo) {
  // The monitor is shown before Escape, so the key must end a visible monitor along with this
  // window.
  rt.run([&] { rt.form<Zwischablage>().show(); });
  key(key::Escape);
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
}

// ---- Clipboard Morse ----

TEST_F(MorseFrameTest, TickingClipboardMorseCreatesTheMonitorUnseen) {
  // Ticking the box creates the monitor hidden, with its own Check1 ticked, and shows the settings
  // window.
  rt.run([&] { window().Check8.setValue(1); });
  ASSERT_TRUE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.form<Zwischablage>().visible());
  EXPECT_EQ(rt.form<Zwischablage>().Check1.value(), 1);
  EXPECT_TRUE(rt.form<Form2>().visible()) << "the save prompt";
}

TEST_F(MorseFrameTest, UntickingClipboardMorseEndsAnOpenMonitorAndThisWindow) {
  // The monitor exists between these runs, so the untick finds it open and ends both windows.
  rt.run([&] { window().Check8.setValue(1); });
  rt.run([&] { window().Check8.setValue(0); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
}

TEST_F(MorseFrameTest, UntickingClipboardMorseWithoutAMonitorLeavesThisWindowOpen) {
  rt.run([&] { window().Check8.setValue(1); });
  // Unloading the monitor first leaves nothing for the untick to end, and this window stays open
  // and shown.
  rt.run([&] { rt.form<Zwischablage>().unload(); });
  rt.run([&] { window().Check8.setValue(0); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_TRUE(rt.isOpen<morse>());
  EXPECT_TRUE(window().visible());
}

// ---- Help label and options ----

TEST_F(MorseFrameTest, TheMirrorCopiesTheLabelIntoTheHelpLineOnlyWhileTicked) {
  rt.run([&] { window().Label22.setCaption(u"Eins"); });
  EXPECT_EQ(help().HLabel1.caption(), u"Eins");
  rt.run([&] {
    // With the mirror unticked, the help line keeps the last caption copied while it was ticked.
    window().Check12.setValue(0);
    window().Label22.setCaption(u"Zwei");
  });
  EXPECT_EQ(help().HLabel1.caption(), u"Eins");
}

TEST_F(MorseFrameTest, ChoosingAutomaticReadingSpeaksTwice) {
  rt.run([&] { window().Label22.setCaption(u"Vorher"); });
  rt.log().clear();
  // Choosing automatic reading speaks the label's text from before the choice, then the sentence
  // that names the option.
  rt.run([&] { window().Option5[1].setValue(true); });
  EXPECT_EQ(logged("speech"),
            (Lines{"speak: Vorher",
                   "speak: Hilfe-Text automatisch bei Fokus eines Klickbutton vorlesen "}));
}

TEST_F(MorseFrameTest, TickingTheFrontBoxOfTheAudioPanelTicksTheOtherWithItsEffects) {
  // Starts with both boxes unticked and at a known position, so the tick's effects can be traced.
  rt.run([&] {
    window().Check9.setValue(0);
    window().Check4.setValue(0);
    window().move(1000, 2000);
  });
  // The settings window is hidden first, so seeing it at the end shows that the tick opened it.
  rt.form<Form2>().hide();
  rt.log().clear();
  rt.run([&] { window().Check9.setValue(1); });
  EXPECT_EQ(window().Check4.value(), 1);
  // Worked: the window moves from 1000, 2000 to 1001, 2001, one unit each way.
  EXPECT_EQ(std::make_pair(window().left(), window().top()), std::make_pair(1001, 2001));
  EXPECT_EQ(window().Label22.caption(), u"Fenster immer in Vordergrund");
  // The last window entry makes morse topmost.
  EXPECT_EQ(logged("window").back(), "topmost morse -1");
  EXPECT_TRUE(rt.form<Form2>().visible());
}

TEST_F(MorseFrameTest, TheEndToneBoxPlaysItsToneBothWays) {
  // Each press toggles the box; the tone plays on ticking and on unticking.
  press(window().Check7);
  press(window().Check7);
  EXPECT_EQ(logged("sound"), (Lines{"ende-t", "ende-t"}));
}

TEST_F(MorseFrameTest, TheHelpPagesOpenByTheirFullPathInTheProgramFolder) {
  press(window().Alphabet);
  press(window().befehlebutt);
  EXPECT_EQ(logged("shell"),
            (Lines{"open " + (programFolder / "hilfe1" / "Morsealphabet.htm").string(),
                   "open " + (programFolder / "hilfe1" / "morsebefehle.html").string()}));
}

// The audio layouts' heights were chosen for the design's frame (360 twips): 3630 leaves the help
// label's row out, 4095 shows it. A thinner frame, such as openbox's (a title bar of 20 pixels,
// edges of 1), leaves a few pixels more, which must not show the top of the row's letters.
TEST_F(MorseFrameTest, TheHelpLabelsRowShowsWholeOrNotAtAll) {
  struct Case {
    const char* frame;
    FrameMetrics metrics;
    int height;
    bool rowShown;
  };
  const Case cases[] = {
      {"thin", {.border = 15, .caption = 300}, 3630, false},
      {"thin", {.border = 15, .caption = 300}, 4095, true},
      {"the design's", {.border = 45, .caption = 270}, 3630, false},
      {"the design's", {.border = 45, .caption = 270}, 4095, true},
  };
  morse& m = window();
  for (const Case& c : cases) {
    // Each case sets the title bar and border sizes before the height, so the client area that
    // this frame leaves decides what shows.
    rt.setFrameMetrics(BorderStyle::FixedSingle, c.metrics);
    rt.run([&] { m.setHeight(c.height); });
    // Label22 lies inside Frame8, so its top in the client area is the frame's top plus its own.
    const int rowTop = m.Frame8.top() + m.Label22.top();
    // The part of the row inside the client area, clamped between 0 and the row's height; a label
    // that is not shown counts as none. Worked: a row whose top lies 60 above the client area's
    // bottom edge gives 60, neither 0 nor whole, and fails.
    const int inView =
        m.Label22.shown() ? std::clamp(m.clientHeight() - rowTop, 0, m.Label22.height()) : 0;
    EXPECT_EQ(inView, c.rowShown ? m.Label22.height() : 0)
        << c.height << " twips high, " << c.frame << " frame";
    // Whatever the frame, the audio panel must reach at least to the bottom edge of the client
    // area.
    EXPECT_GE(m.Frame8.top() + m.Frame8.height(), m.clientHeight())
        << "the audio panel reaches the window's edge";
  }
}

TEST_F(MorseFrameTest, TheCountLabelCountsTheCollectedList) {
  rt.run([&] {
    window().List1.addItem(u"a");
    window().List1.addItem(u"b");
  });
  // Pressing the label writes the list's count into its caption.
  press(window().Label13);
  EXPECT_EQ(window().Label13.caption(), u"2 Einträge in der Listbox");
}

TEST_F(MorseFrameTest, FocusWritesTheSentenceAndColoursTheControl) {
  // Focus writes the control's sentence into the help label and colours the control; the next
  // focus turns it white again and, for the scroll bar, colours the speed label.
  rt.run([&] { window().punkt1.setFocus(); });
  EXPECT_EQ(window().Label22.caption(), u"Morsezeichen Punkt");
  EXPECT_EQ(window().punkt1.backColor(), 0x0080FFFFu);
  rt.run([&] { window().HScroll1.setFocus(); });
  EXPECT_EQ(window().punkt1.backColor(), kWhite);
  EXPECT_EQ(window().SpeedLabel.backColor(), 0x0080FFFFu);
  EXPECT_EQ(window().Label22.caption(), u"Übersetzung-Geschwindigkeit:");
}

// ---- Hover sentences ----

struct HoverCase {
  const char* name;
  // A plain function pointer, which the non-capturing lambdas in the table convert to.
  Control& (*control)(morse&);
  int ticked;  // -1: the sentence does not depend on a box
  const char16_t* sentence;
};

const HoverCase kHoverCases[] = {
    {"EndToneOn", [](morse& m) -> Control& { return m.Check7; }, 1,
     u"Im Diktier-Modus automatisch: Am  Ende ein Ton [ende-t.wav] abspielen. Ist aktiv!"},
    {"EndToneOff", [](morse& m) -> Control& { return m.Check7; }, 0,
     u"Im Diktier-Modus automatisch: Am  Ende ein Ton [ende-t.wav] abspielen. Ist nicht aktiv!"},
    {"ClipboardOff", [](morse& m) -> Control& { return m.Check8; }, 0,
     u"Zwischenablage automatisch morsen. Geschwindigkeit und Ton zuvor Einstellbar ! Funktion "
     u"ist nicht aktiv!"},
    {"FrontOn", [](morse& m) -> Control& { return m.Check9; }, 1,
     u"Fenster in Vordergrund. Ist aktiv."},
    {"FrontOff", [](morse& m) -> Control& { return m.Check9; }, 0,
     u"Fenster in Vordergrund. Ist nicht aktiv."},
    {"HelpButton", [](morse& m) -> Control& { return m.Command24; }, -1,
     u"Hilfe Fenster öffnen oder [F1]-Taste."},
    {"ReadButton", [](morse& m) -> Control& { return m.Command25; }, -1, u"Text im Kasten"},
    {"ThreeButtonPanel", [](morse& m) -> Control& { return m.Frame3; }, -1,
     u"Manuelle Eingabe über die Tastatur oder über Drei Tasten Maus !"},
};

struct Hovering : MorseFrameTest, ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hovering, WritesItsSentenceWithoutAnnouncingIt) {
  const HoverCase& c = GetParam();
  Control& control = c.control(window());
  rt.run([&] {
    window().Text14.setText(u"Text im Kasten");
    // Automatic reading is chosen first, so a hover that announced its sentence would show in the
    // speech log.
    window().Option5[1].setValue(true);
    // Only the cases with ticked 0 or 1 are cast, and those all name check boxes.
    if (c.ticked >= 0) static_cast<CheckBox&>(control).setValue(c.ticked);
  });
  // Cleared after the setup, since choosing automatic reading speaks by itself.
  rt.log().clear();
  // A hover with the left button held, at 1, 1.
  rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  EXPECT_EQ(window().Label22.caption(), c.sentence);
  EXPECT_EQ(logged("speech"), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Controls, Hovering, ::testing::ValuesIn(kHoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MorseFrameTest, ReadingThePlaybackBoxSpeaksItThroughTheHelpLine) {
  rt.run([&] { window().Text14.setText(u"Guten Tag"); });
  rt.log().clear();
  // Pressing the read button puts the box's text on the help line, speaks it once and leaves the
  // focus on the box.
  press(window().Command25);
  EXPECT_EQ(help().HLabel1.caption(), u"Guten Tag");
  EXPECT_EQ(logged("speech"), Lines{"speak: Guten Tag"});
  EXPECT_TRUE(window().Text14.hasFocus());
}

// The view stacks a window's controls in the order the window holds them, the last in front.
int stackPlace(morse& window, Control& control) {
  // A control's index in the window's list; a control not in the list gives the list's size.
  const auto& controls = window.controls();
  return static_cast<int>(std::find(controls.begin(), controls.end(), &control) - controls.begin());
}

TEST_F(MorseFrameTest, TheAudioPanelLiesOverTheKeyingPanelAndBeepsOffOverBeepsOn) {
  morse& m = window();
  // Every control placed on the window itself and of some size.
  for (Control* control : m.controls())
    if (control && control != &m.Frame8 && !control->container() && control->width() > 0)
      EXPECT_LT(stackPlace(m, *control), stackPlace(m, m.Frame8)) << control->fullName();
  // Tonaus lies in front of tonan, and Command5 in front of Command6.
  EXPECT_LT(stackPlace(m, m.tonan), stackPlace(m, m.Tonaus));
  EXPECT_LT(stackPlace(m, m.Command6), stackPlace(m, m.Command5));
}

}  // namespace
}  // namespace qkv
