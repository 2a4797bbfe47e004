// The start window: the program's start-up, its options, its speech controls and every exit.
#include <fstream>
#include <sstream>

#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/default_settings.h"
#include "frame/help_window.h"
#include "frame/program.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "frame/tray_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct StartWindowTest : testing::ProgramFixture {
  StartWindowTest() {
    std::filesystem::create_directories(programFolder / "einstellung");
    installProgramEnd(rt, [this] { quit = true; });
  }
  void writeSettings(const std::string& bytes) {
    std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary) << bytes;
  }
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  Form1& start() {
    rt.run([] { showStartWindow(); });
    rt.advance(0);  // the speech page finishes loading
    return rt.form<Form1>();
  }
  bool quit = false;
};

// Without optionen.txt the start-up keeps every option off: no desktop change, no topmost flag,
// and the window is placed from the screen size alone.
TEST_F(StartWindowTest, StartUpWithoutSettingsFile) {
  auto& w = start();
  EXPECT_TRUE(w.visible());
  EXPECT_FALSE(rt.form<Form2>().visible());
  // The size labels show the screen in pixels; at 15 twips a pixel the 1920 width is 28800 twips,
  // so centring a 10320-twip window gives a left of (28800 - 10320) / 2 = 9240.
  EXPECT_EQ(w.Label22.caption(), u"1920");
  EXPECT_EQ(w.Label24.caption(), u"1080");
  // The tray log holds one menu of 19 entries and one icon added, so the start-up does not add a
  // second icon.
  EXPECT_EQ(logged("tray"), (std::vector<std::string>{"menu 19", "add Quillet-KV"}));
  EXPECT_FALSE(rt.form<zeichen>().visible());
  EXPECT_TRUE(logged("desktop").empty()) << "no option ran";
  EXPECT_EQ(logged("window").front(), "shape Form1 none") << "no picture: the window stays square";
  EXPECT_EQ(logged("window").back(), "topmost Form1 0");
  // Centred on the 1920 x 1080 screen.
  EXPECT_EQ(w.left(), (1920 * 15 - 10320) / 2);
}

TEST_F(StartWindowTest, StoredOptionsTakeEffectDuringTheStartUp) {
  // The second write replaces this one, because each std::ofstream truncates the file, so only the
  // four options of the next line are read.
  writeSettings(defaultSettingsBytes() + "");
  writeSettings("[optionen]\r\nfenster=1\r\nql-logo=1\r\ndesktop=1\r\nmorsenhilfe=1\r\n");
  auto& w = start();
  // Each expectation checks one stored option: the moved frame and logo caption for ql-logo, the
  // hidden desktop for desktop, the help window's box for morsenhilfe, the topmost flag for
  // fenster.
  EXPECT_EQ(w.Frame1.left(), 15000);
  EXPECT_EQ(w.Label7.caption(), u"Quillet: Logo");
  EXPECT_EQ(logged("desktop").front(), "hide 8421376");
  EXPECT_EQ(rt.form<hilfe1>().Check2.value(), 1);
  EXPECT_EQ(logged("window").back(), "topmost Form1 -1");
  EXPECT_EQ(w.Label16.caption(),
            u"Desktop verstecken: Der Desktop ist versteckt! Hintergrundfarbe ändern mit "
            u"Maus-Rechts-Klick!");
  // The help window's line repeats the start window's status line, so both must hold the same
  // caption after the start-up.
  EXPECT_EQ(rt.form<hilfe1>().HLabel1.caption(), w.Label16.caption())
      << "the status line feeds the help line";
  EXPECT_FALSE(rt.form<Form2>().visible()) << "the start-up hides the prompted window";
}

// The topmost option's click shows the window during the start-up, before the logo option moves
// the avatar out of the window: the window's first focus still lies where the user sees it.
TEST_F(StartWindowTest, TheFirstFocusOfAStartWithTopmostAndLogoStoredIsSeen) {
  writeSettings("[optionen]\r\nfenster=1\r\nql-logo=1\r\n");
  auto& w = start();
  ASSERT_EQ(w.Frame1.left(), 15000);
  // The focus is read right after start(), so it is the first focus the start-up gives, not one
  // set by a later click.
  Control* first = rt.focused();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->owner(), &w);
  EXPECT_TRUE(first->seen()) << first->fullName() << " is out of view";
}

// Ticking and unticking must return the window to its first place, so each click moves it by one
// twip in opposite directions.
TEST_F(StartWindowTest, TheTopmostOptionMovesTheWindowOneTwip) {
  auto& w = start();
  const int left = w.left(), top = w.top();
  w.Check1.userClick();
  EXPECT_EQ(std::pair(w.left(), w.top()), std::pair(left + 1, top + 1));
  w.Check1.userClick();
  EXPECT_EQ(std::pair(w.left(), w.top()), std::pair(left, top));
}

// Check3 is ticked before each exit so the desktop is hidden; the expectation that it is shown
// again then proves the exit undid it.
TEST_F(StartWindowTest, EveryExitEndsTheProgramWithTheDesktopShownAndTheIconGone) {
  struct Case {
    const char* name;
    std::function<void(Form1&)> exit;
  };
  const Case cases[] = {
      {"Esc", [](Form1& w) { w.runtime().userKey(KeyStroke::plain(key::Escape)); }},
      {"Exit", [](Form1& w) { w.Label5.userClick(); }},
      {"[X]", [](Form1& w) { w.Label23.userClick(); }},
      {"hidden exit", [](Form1& w) { w.Command1.press(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps one exit's ended runtime and removed icon from deciding the
    // next case.
    testing::ProgramWorld program;  // a fresh program for each exit
    // The empty end hook leaves rt.ended() as the only sign that the program ended.
    installProgramEnd(program.rt, {});
    std::filesystem::create_directories(program.programFolder / "einstellung");
    program.rt.run([] { showStartWindow(); });
    auto& w = program.rt.form<Form1>();
    program.rt.run([&] { w.Check3.setValue(1); });
    program.rt.run([&] { c.exit(w); });
    EXPECT_TRUE(program.rt.ended());
    EXPECT_FALSE(program.fakes.desktop.hidden());
    EXPECT_FALSE(program.fakes.tray.present());
  }
}

TEST_F(StartWindowTest, TheScreenModeIsRestoredOnlyWhenThisRunChangedIt) {
  auto& w = start();
  // This run never changed the screen mode, so its exit must log nothing on the display channel.
  rt.run([&] { w.Label5.userClick(); });
  EXPECT_TRUE(quit);
  EXPECT_TRUE(logged("display").empty());

  testing::ProgramWorld program;
  installProgramEnd(program.rt, {});
  program.rt.run([] { showStartWindow(); });
  // Changing the mode in this run is what makes the later exit restore it.
  program.rt.form<Form1>().ChangeScreenResolution(800, 600);
  program.rt.run([&] { program.rt.form<Form1>().unload(UnloadMode::ControlMenu); });
  EXPECT_FALSE(program.rt.ended()) << "closed by the window system: the program lives on";
  program.rt.run([&] { program.rt.form<Form2>().show(); });
  // Escape is sent once Form2 is shown, so this end comes from the second window after the first
  // was closed by the window system.
  program.rt.run([&] { program.rt.userKey(KeyStroke::plain(key::Escape)); });
  EXPECT_TRUE(program.rt.ended());
  EXPECT_EQ(program.logged("display"), (std::vector<std::string>{"change 800x600@85", "restore"}));
}

TEST_F(StartWindowTest, ATrayDoubleClickBringsBackAClosedStartWindowWithItsOwnOptions) {
  writeSettings("[optionen]\r\nql-logo=1\r\nnick=Anna\r\n");
  start();
  // A ControlMenu close leaves the program running, so the tray icon stays to bring the window
  // back.
  rt.run([&] { rt.form<Form1>().unload(UnloadMode::ControlMenu); });
  // Text that is never saved would be overwritten if the double-click read every window's options
  // again.
  rt.form<vergleich>().Text7.setText(u"ungespeichert");
  fakes.tray.doubleClicked();
  auto& w = rt.form<Form1>();
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(w.Check2.value(), 1) << "its own stored option";
  EXPECT_EQ(rt.form<vergleich>().Text7.text(), u"ungespeichert") << "others are not read again";
  EXPECT_EQ(logged("tray"), (std::vector<std::string>{"menu 19", "add Quillet-KV"})) << "one icon";
}

TEST_F(StartWindowTest, TheStatusLineSpeaksItselfAndThePlayersControlTheSpeech) {
  auto& w = start();
  w.Label16.setCaption(u"Pause");
  // Clicking the status line speaks its caption and also writes it, CR LF ended, to hilfe.txt.
  w.Label16.userClick();
  EXPECT_EQ(helpFile(), "Pause\r\n");
  // Going by the logged order, the five players map to pause, resume, repeat, stop and speaking
  // the status line again.
  w.Picture4.userClick();
  w.Picture6.userClick();
  w.Picture5.userClick();
  w.Picture3.userClick();
  w.Picture2.userClick();
  EXPECT_EQ(logged("speech"), (std::vector<std::string>{"speak: Pause", "pause", "resume", "repeat",
                                                        "stop", "speak: Pause"}));
  // Hovering over the repeat player names it in Label7.
  rt.fire(w.Picture5.MouseMove, MouseButton::Left, 0, 0.0, 0.0);
  EXPECT_EQ(w.Label7.caption(), u"Nochmal");
}

TEST_F(StartWindowTest, LesenSpeaksTheClipboardTextOfTheSamePress) {
  auto& w = start();
  fakes.clipboard.copy(u"Text aus der Ablage");
  // The clipboard text is spoken straight away and is added neither to List1 nor to Text2.
  w.Command4.press();
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: Text aus der Ablage"});
  EXPECT_EQ(w.List1.listCount(), 0);
  EXPECT_EQ(w.Text2.text(), u"");
  w.List1.clear();
  w.speichern1.press();
  EXPECT_EQ(helpFile(), "") << "an empty list leaves an empty file and still speaks";
}

TEST_F(StartWindowTest, DesktopOptionAndItsColour) {
  auto& w = start();
  // The right button offers the colour choice first, which is why "offer colour" comes before the
  // hide in the desktop log.
  rt.fire(w.Check3.MouseDown, MouseButton::Right, 0, 0.0, 0.0);
  w.Check3.userClick();
  EXPECT_EQ(w.Check3.toolTip(), u"Der Desktop ist   versteckt!");
  w.Check3.userClick();
  EXPECT_EQ(logged("desktop"), (std::vector<std::string>{"offer colour", "hide 8421376", "show"}));
  EXPECT_EQ(w.Label16.caption(), u"Desktop verstecken: Der Desktop ist sichtbar ! ");
}

TEST_F(StartWindowTest, DraggingByTheBackgroundAndTheSizeLabelsWithTheLeftButtonOnly) {
  auto& w = start();
  rt.fire(w.Label22.MouseDown, MouseButton::Left, 0, 0.0, 0.0);
  // The right-button press on Label24 must not drag, so only the two left presses count.
  rt.fire(w.Label24.MouseDown, MouseButton::Right, 0, 0.0, 0.0);
  rt.fire(w.Picture1.MouseDown, MouseButton::Left, 0, 0.0, 0.0);
  const auto window = logged("window");
  EXPECT_EQ(std::count(window.begin(), window.end(), "drag Form1"), 2);
}

}  // namespace
}  // namespace qkv
