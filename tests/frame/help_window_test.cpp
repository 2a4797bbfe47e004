// The help window: the help line spoken through the speech page or handed to the Morse window,
// its keys and player images, its views and the start of the help browser.
#include "frame/help_window.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

// The split after the second escape matters: a hex escape takes in every hex digit that follows
// it, so "e" written straight after it would become part of that escape. helpFile reads in binary,
// so the comparison is byte for byte, "\r\n" included.
const char* const kSentenceBytes =
    "Schrift gr\xF6\xDF"
    "er machen!\r\n";

// Each test starts from a running program whose start window has already loaded its page, so the
// speech and shell logs hold only what the test itself causes.
struct HelpWindowTest : testing::ProgramFixture {
  HelpWindowTest() {
    // advance(0) lets the pending navigation finish before the test body runs.
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    rt.advance(0);
  }
  // As the creation tests below rely on, touching the window through rt.form makes it anew when it
  // has been unloaded.
  hilfe1& help() { return rt.form<hilfe1>(); }
  std::filesystem::path handOverFile() { return programFolder / "hilfe.txt"; }
  // A missing or unopenable file reads as "(none)", so a test can tell "nothing written" apart
  // from a file that was written empty.
  std::string helpFile() {
    std::ifstream in(handOverFile(), std::ios::binary);
    if (!in) return "(none)";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Ticks the two boxes, then forgets the file and the log, so that a test sees only its own
  // steps.
  void setBoxes(int speak, int toMorse) {
    help().Check1.setValue(speak);
    help().Check2.setValue(toMorse);
    rt.advance(0);  // the new help window's page finishes loading
    // Removes the window's earlier write, so the next helpFile shows only what the test's own
    // steps wrote.
    std::filesystem::remove(handOverFile());
    rt.log().clear();
  }
  // The help window shown and active, as the user's keys find it.
  void showHelp() {
    // Clears the log after showing, so the show's own effects do not count in the key tests.
    help().show();
    rt.log().clear();
  }
  // The key runs inside rt.run, so its handlers fire as they would from the loop. The shift state
  // defaults to none.
  void press(int code, int shiftState = shift::None) {
    rt.run([&] { rt.userKey(KeyStroke::plain(code, shiftState)); });
  }
  // A mouse move at (1, 1) with the left button sets that control's hover help as the new help
  // line; with automatic reading ticked, that line is also spoken.
  void hover(Control& control) { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); }
  using Lines = std::vector<std::string>;
};

// ---- The hand-over of a new help line ----

struct HandOverCase {
  // Becomes the suffix of each test's name through the generator at the end of
  // INSTANTIATE_TEST_SUITE_P.
  const char* name;
  int speak;  // "&Automatisch Maus lesen"
  int morse;  // "&Morsen"
  // Whether the speech log gets the line.
  bool spoken;
  // Whether the Morse window is shown with the line in its playback box, in its help layout.
  bool morsed;
};

struct HelpLineHandOver : HelpWindowTest, ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HelpLineHandOver, ANewLineGoesWhereTheBoxesSay) {
  const HandOverCase& c = GetParam();
  // Showing and hiding the window makes it exist, hidden, with the audio panel out of view. The
  // morsed cases then check that the help layout brings that panel back.
  auto& player = rt.form<morse>();  // open in its keying layout: audio panel out of view
  player.Frame8.setVisible(false);
  player.show();
  player.hide();
  setBoxes(c.speak, c.morse);

  // One new line. Where it goes depends only on the two boxes set above.
  setHelpLine(u"Schrift größer machen!");

  EXPECT_EQ(help().Label2.caption(), u"Schrift größer machen!");
  // In the "Both" case {1, 1, false, true}, nothing is spoken: with both boxes ticked the line
  // goes to the Morse window only.
  EXPECT_EQ(logged("speech"), c.spoken ? Lines{"speak: Schrift größer machen!"} : Lines{});
  // The file is written whenever either box is ticked. With neither box ticked, it stays removed
  // by setBoxes.
  EXPECT_EQ(helpFile(), c.spoken || c.morsed ? kSentenceBytes : "(none)");
  EXPECT_EQ(player.visible(), c.morsed);
  EXPECT_EQ(player.Frame8.visible(), c.morsed);
  if (c.morsed) {
    EXPECT_EQ(player.Text14.text(), u"Schrift größer machen!");
    EXPECT_EQ(player.caption(), u"Hilfe Text Morsen ");
    // The help layout's size and place. Here only the height and top are checked; the left is not.
    EXPECT_EQ(player.height(), 1110);
    EXPECT_EQ(player.top(), 50);
  } else {
    // When nothing is morsed, the playback box keeps the empty text it had when created.
    EXPECT_EQ(player.Text14.text(), u"");
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, HelpLineHandOver,
                         ::testing::Values(HandOverCase{"Neither", 0, 0, false, false},
                                           HandOverCase{"Speak", 1, 0, true, false},
                                           HandOverCase{"Morse", 0, 1, false, true},
                                           HandOverCase{"Both", 1, 1, false, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HelpWindowTest, OnlyARealChangeIsHandedOverButEveryPressOfPla) {
  setBoxes(1, 0);
  // Trace: "Eins" is spoken, the repeated "Eins" is dropped as no change, "Zwei" is spoken, and
  // "Eins" is spoken again. That gives three entries.
  for (const char16_t* line : {u"Eins", u"Eins", u"Zwei", u"Eins"}) setHelpLine(line);
  EXPECT_EQ(logged("speech"), (Lines{"speak: Eins", "speak: Zwei", "speak: Eins"}));

  rt.log().clear();
  // pla speaks the current line on each press, even though the line has not changed.
  for (int i = 0; i < 3; ++i) help().pla.press();
  EXPECT_EQ(logged("speech"), Lines(3, "speak: Eins"));
}

// With neither box ticked, a new line is only shown. The Picture1S click then writes the file and
// speaks the line.
TEST_F(HelpWindowTest, WithNeitherBoxThePlayerSpeaksTheLineOnRequest) {
  setBoxes(0, 0);
  setHelpLine(u"Hallo");
  EXPECT_TRUE(logged("speech").empty());
  help().Picture1S.userClick();
  EXPECT_EQ(logged("speech"), Lines{"speak: Hallo"});
  EXPECT_EQ(helpFile(), "Hallo\r\n");
}

TEST_F(HelpWindowTest, ACreatedMorseWindowTakesTheLineInItsHelpLayout) {
  setBoxes(0, 1);
  ASSERT_FALSE(rt.isOpen<morse>());
  help().pla.press();
  auto& player = rt.form<morse>();
  EXPECT_TRUE(player.visible());
  // No line has been set, so the text handed over is the window's own first line, the one the
  // creation tests hear spoken.
  EXPECT_EQ(player.Text14.text(), u" Hilfe Quillet");
  EXPECT_EQ(player.caption(), u"Hilfe Text Morsen ");
  EXPECT_TRUE(logged("speech").empty());
}

TEST_F(HelpWindowTest, AnEmptyLineIsNeverHandedOverAndTheSameLineAfterItIsANewOne) {
  setBoxes(1, 0);
  setHelpLine(u"Hallo");
  // An empty line blanks the caption but hands nothing over. The later pla press and Picture1S
  // click therefore speak nothing, and the file keeps "Hallo".
  setHelpLine(u"");
  help().pla.press();
  help().Picture1S.userClick();
  EXPECT_EQ(logged("speech"), Lines{"speak: Hallo"});
  EXPECT_EQ(helpFile(), "Hallo\r\n") << "no bare line end replaces the last text";
  EXPECT_EQ(help().Label2.caption(), u"");
  // "Hallo" counts as a change from the empty line in between, so it is spoken a second time.
  setHelpLine(u"Hallo");
  EXPECT_EQ(logged("speech"), (Lines{"speak: Hallo", "speak: Hallo"}));

  // In Morse mode the playback box keeps its text.
  help().Check1.setValue(0);
  help().Check2.setValue(1);
  // With Morse ticked, "Morsen" reaches the playback box. The empty line after it, and the pla
  // press on that empty line, leave the box's text as it is.
  setHelpLine(u"Morsen");
  setHelpLine(u"");
  help().pla.press();
  EXPECT_EQ(rt.form<morse>().Text14.text(), u"Morsen");
}

// Trace: the first hover sets and speaks the line (1). F2 speaks it again (2), then empties it.
// The second hover is a change from empty, so it speaks a third time (3).
TEST_F(HelpWindowTest, F2OfTheSettingsWindowEmptiesTheLineSoTheNextHoverSpeaksAgain) {
  setBoxes(1, 0);
  auto& settings = rt.form<Form2>();
  settings.show();
  hover(settings.Command25);
  press(key::F(2));  // speaks the line once more, then empties it
  hover(settings.Command25);
  EXPECT_EQ(logged("speech"), Lines(3, "speak: Einstellungen-Speichern [Alt+S]-Taste."));
  EXPECT_EQ(helpFile(), "Einstellungen-Speichern [Alt+S]-Taste.\r\n");
}

TEST_F(HelpWindowTest, AFileThatCannotBeWrittenSpeaksNoOlderText) {
  setBoxes(1, 0);
  // A directory at the file's path makes the write fail. pla then speaks nothing, rather than
  // whatever text an older file might have held.
  std::filesystem::create_directory(handOverFile());  // no file can stand there
  setHelpLine(u"neu");
  help().pla.press();
  EXPECT_TRUE(logged("speech").empty());

  std::filesystem::remove(handOverFile());
  // sprech only speaks what is already in the file. With the file gone, the log stays empty until
  // pla writes "neu" and speaks it.
  help().sprech.press();  // without a write of its own: nothing to speak
  EXPECT_TRUE(logged("speech").empty());
  help().pla.press();
  EXPECT_EQ(logged("speech"), Lines{"speak: neu"});
}

// ---- Keys, player images and stop ----

TEST_F(HelpWindowTest, KeysSpeakAndControlTheSpeech) {
  setBoxes(0, 0);
  setHelpLine(u"Hallo");
  showHelp();
  struct Case {
    int key;
    Lines speech;
  };
  // Expected speech per key: F2 speaks the line, F3 to F6 map to stop, pause, resume and repeat,
  // and the other keys listed reach the speech page not at all.
  const Case cases[] = {
      {key::F(2), {"speak: Hallo"}},
      {key::F(3), {"stop"}},
      {key::F(4), {"pause"}},
      {key::F(5), {"resume"}},
      {key::F(6), {"repeat"}},
      {key::F(1), {}},
      {key::F(7), {}},
      {key::F(10), {}},
      {key::F(12), {}},
  };
  for (const Case& c : cases) {
    rt.log().clear();
    press(c.key);
    EXPECT_EQ(logged("speech"), c.speech) << "F" << c.key - key::F1 + 1;
  }
  EXPECT_TRUE(help().visible());
  // The Morse box is unticked, so none of these keys opens the Morse window.
  EXPECT_FALSE(rt.isOpen<morse>());

  // Escape unloads the window; it does not merely hide it.
  press(key::Escape);
  EXPECT_FALSE(rt.isOpen<hilfe1>());
}

TEST_F(HelpWindowTest, PlayerImagesActOnBothPages) {
  setBoxes(0, 0);
  help().Image1.userClick();
  // A click on the window's own page that finds nothing to call is counted in quietFailures.
  // Image1 leaves that count empty.
  EXPECT_TRUE(quietFailures().empty()) << "the window's own page has a stop";
  help().Image3.userClick();
  help().Image4.userClick();
  help().Image5.userClick();
  EXPECT_EQ(logged("speech"), (Lines{"stop", "pause", "resume", "repeat"}));
  // Images 3, 4 and 5 each add one quiet failure on the window's own page, while the speech page
  // still logs their action.
  EXPECT_EQ(quietFailures().size(), 3u) << "its own page has nothing else to click";
}

TEST_F(HelpWindowTest, WithMorsenTickedStartAndStopGoToTheMorseWindow) {
  setBoxes(0, 1);
  Lines presses;
  auto& player = rt.form<morse>();
  player.Command19.Click = [&] { presses.push_back("start"); };
  player.Command18.Click = [&] { presses.push_back("stop"); };
  showHelp();
  press(key::F(2));
  press(key::F(3));
  help().stop.press();
  help().Image1.userClick();
  press(key::F(4));  // pause looks at no box
  // F2 goes to the Morse start button. F3, the stop button and Image1 go to its stop button. F4
  // reaches the speech page.
  EXPECT_EQ(presses, (Lines{"start", "stop", "stop", "stop"}));
  EXPECT_EQ(logged("speech"), Lines{"pause"});
}

TEST_F(HelpWindowTest, F11TicksAutomaticReadingAndF8UnticksIt) {
  setBoxes(0, 0);
  setHelpLine(u"Hallo");
  showHelp();
  // F11 ticks automatic reading and speaks the current line at once. The changed option brings up
  // the settings window as a save prompt.
  press(key::F(11));
  EXPECT_EQ(help().Check1.value(), 1);
  EXPECT_EQ(logged("speech"), Lines{"speak: Hallo"});
  EXPECT_TRUE(rt.form<Form2>().visible()) << "the save prompt";

  // The prompt is hidden and the help window shown again, so the second visibility check can only
  // come from F8 and its key reaches the help window.
  rt.form<Form2>().hide();
  showHelp();
  press(key::F(8));
  EXPECT_EQ(help().Check1.value(), 0);
  EXPECT_TRUE(logged("speech").empty());
  EXPECT_TRUE(rt.form<Form2>().visible());
}

TEST_F(HelpWindowTest, AHiddenWindowGoesOnSpeaking) {
  setBoxes(1, 0);
  showHelp();
  // Alt+X hides the window but keeps it loaded, so automatic reading still works on new lines.
  press(key::Letter('X'), shift::Alt);
  EXPECT_FALSE(help().visible());
  EXPECT_TRUE(rt.isOpen<hilfe1>());
  setHelpLine(u"Weiter da");
  EXPECT_EQ(logged("speech"), Lines{"speak: Weiter da"});
}

// ---- Help browser ----

TEST_F(HelpWindowTest, EachWayToTheDescriptionStartsOneHelpBrowser) {
  setBoxes(0, 0);
  // The shell entry that each start of the help browser leaves in the log.
  const std::string start = "start " + (programFolder / "Wegweiser").string();
  showHelp();
  // Moving the focus onto "&B" already starts the browser, without any click.
  press(key::Tab);  // from "&X" onto "&B"
  EXPECT_EQ(logged("shell"), Lines{start});
  EXPECT_EQ(help().HLabel1.caption(), u"Programm Beschreibung:");

  press(key::Tab, shift::Shift);
  rt.log().clear();
  // The first Alt+B moves the focus onto "&B" and starts the browser. The second finds the focus
  // already there and runs its click, which is the second start.
  press(key::Letter('B'), shift::Alt);  // the focus moves onto "&B"
  EXPECT_EQ(logged("shell"), Lines{start});
  press(key::Letter('B'), shift::Alt);  // "&B" has the focus: its click
  EXPECT_EQ(logged("shell"), Lines(2, start));

  help().Label6.userClick();
  EXPECT_EQ(logged("shell"), Lines(3, start));
}

// The window gives "&B" back the focus it held when the user returns: that is no move onto it.
TEST_F(HelpWindowTest, ReturningToTheWindowWhileTheDescriptionHasTheFocusStartsNoHelpBrowser) {
  setBoxes(0, 0);
  const std::string start = "start " + (programFolder / "Wegweiser").string();
  const std::pair<const char*, std::function<void()>> returns[] = {
      {"F1 in the start window", [&] { rt.userKey(KeyStroke::plain(key::F(1))); }},
      {"a click on the window", [&] { rt.activate(help()); }},
  };
  // Each way back is tried from a freshly shown window, with the focus set on "&X" so that Tab
  // moves onto "&B".
  for (const auto& [name, comeBack] : returns) {
    showHelp();
    rt.run([&] { help().beende3.setFocus(); });
    press(key::Tab);  // from "&X" onto "&B"
    ASSERT_EQ(logged("shell"), Lines{start}) << name;
    for (int i = 0; i < 2; ++i) {
      // Showing the start window takes the focus away. Each way back must restore it to Command1
      // without a second shell entry.
      rt.run([&] { rt.form<Form1>().show(); });  // the user goes back to the start window
      EXPECT_FALSE(help().Command1.hasFocus()) << name;
      rt.run(comeBack);
      EXPECT_TRUE(help().Command1.hasFocus()) << name;
    }
    EXPECT_EQ(logged("shell"), Lines{start}) << name;

    press(key::Tab, shift::Shift);
    // A real move onto "&B" after the returns starts the browser a second time.
    press(key::Tab);  // a move onto "&B" again
    EXPECT_EQ(logged("shell"), Lines(2, start)) << name;
    // "&X" hides the window, so the next way back begins with showHelp showing it again.
    rt.run([&] { help().beende3.press(); });
  }
}

// ---- Views and placement ----

TEST_F(HelpWindowTest, TheLargeViewShowsTheCurrentLineInLargeType) {
  setBoxes(0, 0);
  struct Way {
    Label& large;
    Label& normal;
  };
  // Two pairs of labels, each pair switching to the large view and back. The same checks run for
  // both.
  const Way ways[] = {{help().HLabel1, help().Label2}, {help().Label3, help().Label4}};
  for (const Way& way : ways) {
    setHelpLine(u"Groß");
    way.large.userClick();
    EXPECT_TRUE(help().Label2.visible());
    EXPECT_FALSE(help().HLabel1.visible());
    EXPECT_TRUE(help().Label4.visible());
    EXPECT_FALSE(help().Label3.visible());
    // The large view widens the window to 10500 and back to 8595. Any later line goes into Label2.
    EXPECT_EQ(help().width(), 10500);
    setHelpLine(u"Neu");
    EXPECT_EQ(help().Label2.caption(), u"Neu");

    way.normal.userClick();
    EXPECT_FALSE(help().Label2.visible());
    EXPECT_TRUE(help().HLabel1.visible());
    EXPECT_TRUE(help().Label3.visible());
    EXPECT_FALSE(help().Label4.visible());
    EXPECT_EQ(help().width(), 8595);
  }
}

TEST_F(HelpWindowTest, Timer1PlacesTheWindowOnceBesideTheStartWindow) {
  // The start window's left of 3000 gives the expected help window left of 3900.
  rt.form<Form1>().setLeft(3000);
  help().show();
  help().Timer1.setInterval(500);
  // At 0.499 s the 500 ms timer has not fired. One more millisecond places the window at top 50.
  rt.advance(0.499);
  EXPECT_NE(help().top(), 50);
  rt.advance(0.001);
  EXPECT_EQ(help().top(), 50);
  EXPECT_EQ(help().left(), 3900);
  // A move made after the first tick survives two more seconds: the timer places the window only
  // once.
  help().setTop(700);
  rt.advance(2);
  EXPECT_EQ(help().top(), 700);
}

TEST_F(HelpWindowTest, HoverHelpOfMorsenTellsWhetherItIsActive) {
  setBoxes(0, 0);
  // The hover text of Check2 depends on its value when hovered, not on any earlier state.
  hover(help().Check2);
  EXPECT_EQ(help().HLabel1.caption(), u"Hilfetexte morsen [Alt+M]-Taste.. Nicht Aktiv!");
  help().Check2.setValue(1);
  hover(help().Check2);
  EXPECT_EQ(help().HLabel1.caption(),
            u"Hilfe Texte morsen [Alt+M]-Taste.. Aktiv! Mit [F5]-Taste Text morsen!");
}

// ---- Creation ----

struct HelpWindowCreationTest : HelpWindowTest {
  HelpWindowCreationTest() {
    std::filesystem::create_directories(programFolder / "einstellung");
    // Automatic reading is stored as ticked, so a window made from now on loads it ticked.
    std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
        << "[optionen]\r\nautomatischmaus=1\r\n";
    // The start-up made the help window already; the next touch makes it anew.
    rt.run([&] { help().unload(); });
    rt.log().clear();
  }
};

// The first setHelpLine creates the window. The window loads the stored tick and speaks its own
// first line before the new one. It also comes up in the normal view with its browser on
// blank.htm.
TEST_F(HelpWindowCreationTest, AFirstTouchLoadsTheSettingsBeforeItsOwnWriteTakesEffect) {
  setHelpLine(u"Erster Satz");
  EXPECT_EQ(logged("speech"), (Lines{"speak:  Hilfe Quillet", "speak: Erster Satz"}));
  EXPECT_FALSE(help().Label2.visible());
  EXPECT_EQ(help().WebBrowser1.locationUrl(), fromUtf8((programFolder / "blank.htm").string()));
}

TEST_F(HelpWindowCreationTest, AfterEscTheStoredAutomaticReadingComesBack) {
  // The untick is not saved. After Escape unloads the window, the next touch loads the stored tick
  // again and speaks its first line before the new one.
  help().Check1.userClick();  // unticked, not saved
  showHelp();
  press(key::Escape);
  setHelpLine(u"Wieder da");
  EXPECT_EQ(help().Check1.value(), 1);
  EXPECT_EQ(logged("speech"), (Lines{"speak:  Hilfe Quillet", "speak: Wieder da"}));
}

}  // namespace
}  // namespace qkv
