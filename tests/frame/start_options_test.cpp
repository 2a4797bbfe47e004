// The start window's options panel, the options of its typed-command box, its hot keys, its
// access-key buttons and the hover texts of its options.
#include <algorithm>
#include <fstream>
#include <optional>

#include "accessories/email_window.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "launch_fixture.h"
#include "morse/morse_window.h"

namespace qkv {
namespace {

// A started program on a screen of 1024 x 768 pixels.
struct OptionsTest : testing::ProgramFixture {
  OptionsTest() {
    // The original mode is 1024 x 768 at 60 Hz. This is the mode that the screen-mode option later
    // restores and that the hover texts name.
    fakes.display.original = {1024, 768, 60};
    // The two mounts become the drive list's entries.
    fakes.folders.mounts = {"/", "/media/stick"};
    // The program's end only sets quit, so the tests can check for it without the process ending.
    installProgramEnd(rt, [this] { quit = true; });
    rt.run([] { showStartWindow(); });
    rt.advance(0);
    rt.run([] {
      // The start window is moved away from (100, 100) so that the screen-mode switch's move can
      // be seen; Form2 is hidden so prompted() starts out false.
      form<Form1>().move(1200, 900);
      form<Form2>().hide();
    });
  }
  Form1& start() { return rt.form<Form1>(); }
  void key(const KeyStroke& stroke) {
    rt.run([&] { rt.userKey(stroke); });
  }
  void click(Control& control) {
    rt.run([&] { control.userClick(); });
  }
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  // Form2 is the prompt window; it counts as prompted while it is visible.
  bool prompted() { return rt.form<Form2>().visible(); }
  bool quit = false;
};

TEST_F(OptionsTest, AltOOpensAndClosesThePanelInTurn) {
  Form1& w = start();
  // The panel starts at 10560 and then alternates between 6240 (open) and 16240 (closed). Label26
  // is visible only while the panel is open.
  EXPECT_EQ(w.Frame2.left(), 10560) << "outside the window at first";
  for (const bool open : {true, false, true}) {
    key(KeyStroke::alt('O'));
    EXPECT_EQ(w.Frame2.left(), open ? 6240 : 16240);
    EXPECT_EQ(w.Label26.visible(), open);
  }
  // Label26 closes the panel and Label4 opens it, as Alt+O does.
  click(w.Label26);
  EXPECT_EQ(w.Frame2.left(), 16240);
  click(w.Label4);
  EXPECT_EQ(w.Frame2.left(), 6240);
}

// The panel's free area takes back the highlight of its captions.
TEST_F(OptionsTest, ThePanelResetsTheHighlightOfItsCaptions) {
  Form1& w = start();
  hover(w.Check4);
  hover(w.Check7);
  hover(w.Label13);
  // Hovering the free area of Frame2 resets all three captions hovered before it.
  hover(w.Frame2);
  for (Control* caption : std::initializer_list<Control*>{&w.Label13, &w.Check7, &w.Check4})
    EXPECT_EQ(caption->foreColor(), kSystemWindow) << caption->name();
}

TEST_F(OptionsTest, ScreenModeSwitchesAndGivesBackTheRecordedMode) {
  Form1& w = start();
  // The first click switches to 800 x 600 at 85 Hz and moves the start window to (100, 100)
  // without showing the prompt.
  click(w.Check7);
  EXPECT_EQ(logged("display"), std::vector<std::string>{"change 800x600@85"});
  EXPECT_EQ(w.Check7.caption(), u"Bildschirm -Reset");
  EXPECT_EQ(w.left(), 100);
  EXPECT_EQ(w.top(), 100);
  EXPECT_FALSE(prompted());
  hover(w.Check7);
  EXPECT_EQ(toUtf8(w.Label16.caption()),
            "Ihre Bildschirm Auflösung ist Normal: 1024x768 Zur Zeit beträgt sie 800x600 Pixel! "
            "Mit [Bildschirm -Reset]-Klick rückgängig machen.");
  EXPECT_EQ(w.Check7.foreColor(), kYellow);

  // The second click restores the mode recorded at start-up, 1024 x 768 at 60 Hz, rather than
  // setting a new mode.
  click(w.Check7);
  EXPECT_EQ(logged("display"), (std::vector<std::string>{"change 800x600@85", "restore"}))
      << "the mode from before this run, not a new one";
  EXPECT_EQ(w.Check7.caption(), u"Bildschirm  Pixel:");
  // The width in pixels, 1024, is used as the left position in twips.
  EXPECT_EQ(w.left(), 1024) << "the width in pixels, taken as twips";
  EXPECT_EQ(fakes.display.currentMode(), (ScreenMode{1024, 768, 60}));
  EXPECT_FALSE(prompted());
  hover(w.Check7);
  EXPECT_EQ(toUtf8(w.Label16.caption()),
            "Ihre Normale Bildschirm Auflösung ist: 1024x768 Wollen Sie die Auflösung in 800x600 "
            "Pixel ändern ? Dann aktivieren Sie [Bildschirm  Pixel:]! ");
}

TEST_F(OptionsTest, ARefusedScreenModeLeavesTheScreenAlone) {
  // When the display offers no modes, the first click logs a refusal. The second click logs
  // nothing further, and the mode stays 1024 x 768.
  fakes.display.offersModes = false;
  Form1& w = start();
  click(w.Check7);
  click(w.Check7);
  EXPECT_EQ(logged("display"), std::vector<std::string>{"refuse 800x600@85"});
  EXPECT_EQ(fakes.display.currentMode(), (ScreenMode{1024, 768, 60}));
}

TEST_F(OptionsTest, AStoredScreenModeSwitchesAtStartUp) {
  // Both windows are unloaded, so the next showStartWindow starts afresh and reads the settings
  // file written in between.
  rt.run([] { form<Form1>().unload(); });
  std::filesystem::create_directories(programFolder / "einstellung");
  // The settings file is written with CRLF line ends and aufloesung=1, which the start-up turns
  // into the ticked box and the 800 x 600 mode.
  std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
      << "[optionen]\r\naufloesung=1\r\n";
  rt.run([] { form<Form2>().unload(); });
  rt.run([] { showStartWindow(); });
  EXPECT_EQ(start().Check7.value(), 1);
  EXPECT_EQ(fakes.display.currentMode(), (ScreenMode{800, 600, 85}));
}

// Ticked over a text, either option empties the box half a second later (its change waits
// first), colours it and gives it the focus; both states prompt.
TEST_F(OptionsTest, TheTypingOptionsPrepareTheBox) {
  for (const char* option : {"Check5", "Check6"}) {
    SCOPED_TRACE(option);
    Form1& w = start();
    // The cast relies on both names being check boxes of the start window.
    CheckBox& box = *static_cast<CheckBox*>(w.control(option));
    rt.run([&] {
      w.Text1.setText(u"hallo");
      // The focus is first put on Check1, so the test can see that the click moves it to Text1.
      w.Check1.setFocus();
    });
    rt.run([&] { form<Form2>().hide(); });
    const double before = now();
    click(box);
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(w.Text1.text(), u"");
    // The click returns only after the half-second wait, so the clock has moved on by 0.5 s.
    EXPECT_NEAR(now() - before, 0.5, 1e-6) << "the click ends after the box's wait";
    // The box took the focus in its colours and keeps it beside the prompt's window.
    EXPECT_EQ(w.Text1.foreColor(), kBlack);
    EXPECT_EQ(w.Text1.backColor(), kYellow);
    EXPECT_EQ(rt.focused(), &w.Text1) << "the start window keeps the keyboard";
    EXPECT_TRUE(prompted());

    rt.run([&] {
      form<Form2>().hide();
      w.Text1.setText(u"bleibt");
    });
    // Waiting a second lets any pending half-second wait run out before the box is unticked.
    rt.advance(1);
    click(box);
    EXPECT_EQ(w.Text1.text(), u"bleibt") << "unticked, the box stays";
    EXPECT_TRUE(prompted());
  }
}

TEST_F(OptionsTest, TheSettingsAndHelpButtons) {
  start();
  key(KeyStroke::alt('H'));
  // Alt+H starts the Wegweiser folder of the program folder, and Alt+E shows the settings window
  // Form2.
  EXPECT_EQ(logged("shell"),
            std::vector<std::string>{"start " + (programFolder / "Wegweiser").string()});
  key(KeyStroke::alt('E'));
  EXPECT_TRUE(rt.form<Form2>().visible());
}

TEST_F(OptionsTest, TheDriveSearchOpensTheDesktopSearchOnTheChosenFolder) {
  Form1& w = start();
  // Dir1 starts at the first mount. Choosing the second drive moves Dir1 to it, and each Command8
  // click searches Dir1's path at that moment.
  EXPECT_EQ(w.Dir1.path(), u"/") << "set at start-up";
  EXPECT_EQ(w.Drive1.items(), (std::vector<Text>{u"/", u"/media/stick"}));
  click(w.Command8);
  rt.run([&] { w.Drive1.setListIndex(1); });
  EXPECT_EQ(w.Dir1.path(), u"/media/stick");
  click(w.Command8);
  EXPECT_EQ(logged("shell"), (std::vector<std::string>{"search /", "search /media/stick"}));
  EXPECT_TRUE(logged("msgbox").empty()) << "the search's own answer is not examined";
}

// ---- Hover texts ----

struct OptionHover {
  const char* control;
  std::optional<Color> colour;  // none: not coloured
  std::string sentence;
  std::optional<std::string> hint;  // none: the hint area is left alone
};

// Check5 and Check6 turn red. While unticked, Check5's sentence says "Ist nicht aktiv!"; the end
// of the test ticks it and expects "Ist aktiv!".
const OptionHover kOptionHovers[] = {
    {"Check4", kYellow, "Hilfe Text mit [F2]-Taste morsen!", std::nullopt},
    {"Check5", kRed,
     "Den darunter liegenden Text automatisch nach Enter-Klick Sprechen!  Ist nicht aktiv!",
     std::nullopt},
    {"Check6", kRed,
     "Programm Befehle können in das untere linke Textfeld eingegeben werden! Aktiviren Sie "
     "zuerst [Befehle]! [Alt+B]-Tasten",
     "Programm Befehle: [Alt+B]-Tasten aktiviren"},
    {"Command7", std::nullopt,
     "Einstellungs-Fenster öffnen. Speichert Ihre  Aktuelle Programm Einstellung!", std::nullopt},
    {"Label4", kYellow, "Option: Programm Einstellungen! [Alt+O]-Taste.", std::nullopt},
    {"Label26", kYellow, "[Option-schließen]", std::nullopt},
    {"Label20", std::nullopt, "Sie befinden sich im Start Fenster!", std::nullopt},
    {"Label21", std::nullopt,
     "Programm Befehle können in das untere linke Textfeld eingegeben werden! Aktiviren Sie "
     "zuerst [Befehle]!",
     "Programm Befehle können in das untere linke Textfeld eingegeben werden!"},
    {"Label29", kYellow,
     "Sprechender-Chat: Der Chat kann automatisch vorgelesen oder gemorst werden! 2 Kanal. Ohne "
     "Textanzeige.",
     "Programm Befehle:   chat =       [ Sprechender-Chat ]-[Alt+S]"},
    {"Label28", std::nullopt, "Chat-Fenster öffnen !",
     "Programm Befehle:   chat =      [ Sprechender-Chat ]-[Alt+C]"},
    {"Label30", std::nullopt, "Chat beenden ![Alt+X]-Tasten.", std::nullopt},
    {"Text3", std::nullopt,
     "Kleines Chat-Text-Eingabe-Feld. Mit [Enter]-Taste in Chat schreiben. Chat beenden mit "
     "Text: [ exit ]!",
     std::nullopt},
    {"Text1", std::nullopt, "URL:  www.quillet-kv.de Mit Doppelklick oder Enter-Taste öffnen!",
     std::nullopt},
};

TEST_F(OptionsTest, EachOptionTellsWhatItDoes) {
  Form1& w = start();
  for (const OptionHover& c : kOptionHovers) {
    SCOPED_TRACE(c.control);
    Control& control = *w.control(c.control);
    rt.run([&] {
      control.setForeColor(kSystemWindow);
      w.Label21.setCaption(u"vorher");
    });
    hover(control);
    EXPECT_EQ(control.foreColor(), c.colour.value_or(kSystemWindow));
    EXPECT_EQ(toUtf8(w.Label16.caption()), c.sentence);
    EXPECT_EQ(toUtf8(rt.form<hilfe1>().HLabel1.caption()), c.sentence) << "into the help line";
    EXPECT_EQ(toUtf8(w.Label21.caption()), c.hint.value_or("vorher"));
  }
  rt.run([&] { w.Check5.setValue(1); });
  hover(w.Check5);
  EXPECT_EQ(toUtf8(w.Label16.caption()),
            "Den darunter liegenden Text automatisch nach Enter-Klick Sprechen!  Ist aktiv!");
}

// The strip in the mini chat panel works the speech page and names its buttons.
TEST_F(OptionsTest, TheChatPanelsPlayerStrip) {
  Form1& w = start();
  struct Strip {
    Label* button;
    const char* name;
    const char* speech;  // what the speech engine is asked
  };
  // Each label is hovered to check its name in Label16 and then clicked to check the last speech
  // request.
  const Strip strip[] = {{&w.Label33, "Pause", "pause"},
                         {&w.Label34, "Weiter", "resume"},
                         {&w.Label35, "Stoppen", "stop"}};
  for (const Strip& s : strip) {
    SCOPED_TRACE(s.name);
    hover(*s.button);
    EXPECT_EQ(toUtf8(w.Label16.caption()), s.name);
    click(*s.button);
    EXPECT_EQ(logged("speech").back(), s.speech);
  }
  hover(w.Label32);
  EXPECT_EQ(toUtf8(w.Label16.caption()), "Play, Nochmal!");
  // hilfe.txt is written directly here, so the click on Label32 has to read the file as it is
  // stored now.
  std::ofstream(programFolder / "hilfe.txt", std::ios::binary) << "zuletzt\r\n";
  click(w.Label32);
  EXPECT_EQ(logged("speech").back(), "speak: zuletzt") << "the last hand-over again";
}

// With automatic reading on, a sentence that is also spoken on purpose is handed over twice: once
// as the new help line, once by the click of the status line.
TEST_F(OptionsTest, AStatusSpokenWithAutomaticReadingIsHandedOverTwice) {
  Form1& w = start();
  rt.run([] { form<hilfe1>().Check1.setValue(1); });
  rt.advance(1);
  // Only speech entries logged after this point are counted.
  const std::size_t before = logged("speech").size();
  click(w.Label29);
  rt.advance(1);
  const std::vector<std::string> speech = logged("speech");
  const std::string sentence =
      "speak: Klicken Sie,   auf : [ Chat-Start ] ! Und wählen Sie Chat 1 oder 2 aus.";
  // The sentence is expected twice: once as the new help line under automatic reading, and once
  // from the click of the status line.
  EXPECT_EQ(std::count(speech.begin() + before, speech.end(), sentence), 2);
}

// ---- Hot keys ----

struct HotKeyCase {
  int code;
  // Whether the help window's "&Morsen" box (Check2) is ticked decides which handler F2 runs.
  bool morseHelp;      // the help window's "&Morsen" ticked
  const char* effect;  // the spied handler that runs, or the window that shows; none: nothing
};

// F2 runs the help window's pla when Check2 is unticked and the Morse window's Command19 when it
// is ticked. F4 runs nothing and shows nothing.
const HotKeyCase kHotKeys[] = {
    {key::F(1), false, "hilfe1"},     {key::F(2), false, "pla"},
    {key::F(2), true, "Command19"},   {key::F(3), false, "stop"},
    {key::F(4), false, nullptr},      {key::F(5), false, "morse"},
    {key::F(6), false, "morse"},      {key::F(7), false, "morse"},
    {key::F(8), false, "morse"},      {key::F(9), false, "Zwischablage"},
    {key::F(10), false, "arabisch1"}, {key::F(11), false, "zweikanal"},
    {key::F(12), false, "kontakte"},
};

struct HotKeyTest : OptionsTest {
  // The handler reports its name before it runs.
  void spy(Control::Handler& handler, std::string name) {
    // The old handler is captured by value, so it still runs after the name has been recorded.
    handler = [this, old = handler, name] {
      ran.push_back(name);
      if (old) old();
    };
  }
  std::vector<std::string> ran;
};

TEST_F(HotKeyTest, EachKeyRunsItsAction) {
  for (const HotKeyCase& c : kHotKeys) {
    SCOPED_TRACE(c.code);
    ran.clear();
    rt.run([&] {
      // Each case unloads the windows first, so the list of shown windows reflects only this key.
      for (const char* window : {"hilfe1", "morse", "Zwischablage", "arabisch1", "zweikanal"})
        if (rt.isOpen(window)) rt.formNamed(window).unload();
      // The spies are installed on the freshly created forms, because unloading dropped the
      // earlier handlers.
      spy(form<hilfe1>().pla.Click, "pla");
      spy(form<hilfe1>().stop.Click, "stop");
      spy(form<morse>().Command19.Click, "Command19");
      form<hilfe1>().Check2.setValue(c.morseHelp ? 1 : 0);
      form<hilfe1>().hide();
      form<morse>().hide();
      // The e-mail window is shown once before it is hidden and moved to (50, 60). The checks at
      // the end expect F12 to show it there.
      form<kontakte>().show();  // shown once, it stays where it is put
      form<kontakte>().hide();
      form<kontakte>().move(50, 60);
      form<Form2>().hide();
      start().show();
    });
    key(KeyStroke::plain(c.code));
    std::vector<std::string> shown;
    // shown collects every watched window that is open and visible. A window case expects exactly
    // its own window in it.
    for (const char* window :
         {"hilfe1", "morse", "Zwischablage", "arabisch1", "zweikanal", "kontakte"})
      if (rt.isOpen(window) && rt.formNamed(window).visible()) shown.push_back(window);
    if (!c.effect) {
      EXPECT_TRUE(ran.empty());
      EXPECT_TRUE(shown.empty());
    } else if (std::string(c.effect) == "pla" || std::string(c.effect) == "stop" ||
               std::string(c.effect) == "Command19") {
      // Only the first recorded name is checked, because the spied handler may trigger further
      // spied handlers.
      EXPECT_EQ(ran.front(), c.effect);
    } else {
      EXPECT_EQ(shown, std::vector<std::string>{c.effect});
    }
  }
  EXPECT_EQ(rt.form<kontakte>().left(), 50) << "F12 shows the e-mail window where it was";
  EXPECT_EQ(rt.form<kontakte>().top(), 60);
}

TEST_F(HotKeyTest, AKeyStillReachesTheFocusedBox) {
  Form1& w = start();
  std::vector<int> reached;
  rt.run([&] {
    // The handler records every code that reaches the focused Text1.
    w.Text1.KeyDown = [&](int& code, int) { reached.push_back(code); };
    w.Text1.setFocus();
  });
  key(KeyStroke::plain(key::F(5)));
  EXPECT_TRUE(rt.isOpen("morse") && rt.formNamed("morse").visible());
  // F5 opens the Morse window and still reaches Text1's KeyDown unchanged.
  EXPECT_EQ(reached, std::vector<int>{key::F(5)});
}

TEST_F(HotKeyTest, EscEndsTheProgram) {
  key(KeyStroke::plain(key::Escape));
  EXPECT_TRUE(quit);
}

// ---- Alt+X ----

TEST_F(OptionsTest, AltXClosesTheChatOnceWithAndWithoutThePanel) {
  for (const bool panel : {true, false}) {
    SCOPED_TRACE(panel);
    Form1& w = start();
    rt.run([&] {
      // In the first pass, Label29 opens the chat panel; in the second pass, Alt+X meets no panel.
      if (panel) w.Label29.userClick();
      w.Check1.setFocus();
    });
    // The sounds are counted before the keystroke, so exactly one new cue, the oxa-go, is expected
    // from Alt+X.
    const std::size_t cues = logged("sound").size();
    key(KeyStroke::alt('X'));
    const std::vector<std::string> sounds = logged("sound");
    ASSERT_EQ(sounds.size(), cues + 1) << "one oxa-go";
    EXPECT_NE(sounds.back().find("oxa-go"), std::string::npos);
    // The chat window vergleich must not be open afterwards, so Alt+X must not have created it
    // just to close it.
    EXPECT_FALSE(rt.isOpen<vergleich>()) << "closed, and not created only to be closed";
    EXPECT_FALSE(w.Picture11.visible());
    EXPECT_EQ(w.Label16.caption(), u"Chat beendet!");
    // After Alt+X the focus is on Text1, even though Check1 had it before.
    EXPECT_EQ(w.activeControl(), &w.Text1);
  }
}

}  // namespace
}  // namespace qkv
