// The mouse keyboard's modes: where Enter sends the typed text, the captions that follow the
// mode, the stop label, the hot keys, the settings group at load and close, and the hover help.
#include <filesystem>

#include "accessories/mouse_keyboard_fixture.h"
#include "chat/speaking_chat.h"
#include "frame/settings_window.h"
#include "morse/morse_window.h"

namespace qkv {
namespace {

using testing::MouseKeyboardFixture;
constexpr MouseButton R = MouseButton::Right;
// The values are indices into Option1. Index 2 is the hidden e-mail mode, which the tests use as a
// bare 2.
enum Mode { Speech = 0, Morse = 1, Chat = 3 };

struct MouseKeyboardModesTest : MouseKeyboardFixture {
  MouseKeyboardModesTest() {
    std::ofstream(programFolder / "mco") << "<html>";  // the Morse window's page
  }
  // Choosing a mode also shows the settings window Form2, as the captions test checks.
  void choose(int mode) {
    rt.run([&] { keyboard().Option1[mode].setValue(true); });
  }
  // Label67 is the keyboard's Enter key.
  void enter() { click("Label67"); }
  morse& player() { return rt.form<morse>(); }
  // Playing means the Morse window is open and its List6 holds entries. The open check comes
  // first, so List6 is read only from an open window.
  bool morsePlays() { return isOpen<morse>() && player().List6.listCount() > 0; }
  std::vector<std::string> spoken() { return logged("speech"); }
};

TEST_F(MouseKeyboardModesTest, EnterHandsTheTextToTheModeAndClearsTheFieldWhenAsked) {
  struct Case {
    Mode mode;
    int check1;
  };
  // Each mode is run with Check1 ticked and unticked, giving six cases.
  for (const Case c : {Case{Speech, 1}, Case{Speech, 0}, Case{Morse, 1}, Case{Morse, 0},
                       Case{Chat, 1}, Case{Chat, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", Check1 " + std::to_string(c.check1));
    rt.log().clear();
    choose(c.mode);
    rt.run([&] { keyboard().Check1.setValue(c.check1); });
    type(u"hallo");
    enter();
    switch (c.mode) {
      case Speech:
        EXPECT_EQ(helpFile(), "hallo\r\n");
        EXPECT_EQ(spoken(), (std::vector<std::string>{"speak: hallo"}));
        // Only with Check1 unticked does the spoken text also land in List1, as one entry.
        EXPECT_EQ(keyboard().List1.listCount(), c.check1 ? 0 : 1);
        break;
      case Morse:
        // The Morse hand-over opens the window in a layout of its own: its caption, height 1110 at
        // (10, 100), Frame8 shown and Check6 unticked.
        EXPECT_EQ(player().caption(), u"Mit Maus Morsen: ");
        EXPECT_EQ(player().height(), 1110);
        EXPECT_EQ(player().top(), 100);
        EXPECT_EQ(player().left(), 10);
        EXPECT_TRUE(player().Frame8.visible());
        EXPECT_EQ(player().Check6.value(), 0);
        EXPECT_TRUE(morsePlays());
        EXPECT_TRUE(spoken().empty());
        // The Morse is stopped so the next case starts with nothing playing.
        rt.run([&] { player().Command18.press(); });
        break;
      case Chat:
        EXPECT_EQ(toUtf8(rt.form<vergleich>().Text5.text()), "hallo")
            << "no chat runs: the line comes back into the chat's box";
        EXPECT_TRUE(spoken().empty());
        break;
    }
    // The field is emptied when Check1 is ticked, and in the chat mode always. So {Chat, 0} ends
    // empty, while {Speech, 0} keeps "hallo".
    const bool cleared = c.check1 == 1 || c.mode == Chat;
    EXPECT_EQ(typed(), cleared ? "" : "hallo");
  }
}

TEST_F(MouseKeyboardModesTest, TheMorseHandOverPlaysHalfASecondAfterTheText) {
  choose(Morse);
  type(u"sos");
  const double start = now();
  bool playedEarly = true;
  // The probe runs at 0.499 seconds. playedEarly starts true, so the check below passes only if
  // the probe ran and saw nothing playing.
  rt.loop().schedule(toMicros(start + 0.499), [&] { playedEarly = morsePlays(); });
  rt.run([&] { keyboard().SendTypedText(); });
  EXPECT_FALSE(playedEarly);
  EXPECT_TRUE(morsePlays());
  // SendTypedText returns after exactly half a second of simulated time, with the Morse playing
  // and the field empty.
  EXPECT_NEAR(now() - start, 0.5, 1e-6);
  EXPECT_EQ(typed(), "");
}

// "[ Chat ]" chosen during the Morse wait: the text plays, and then goes to the chat as well.
TEST_F(MouseKeyboardModesTest, ChoosingTheChatDuringTheMorseWaitPostsTheFieldAsItIsThen) {
  choose(Morse);
  rt.run([&] { keyboard().Check1.setValue(0); });
  type(u"sos");
  // The chat mode is chosen 0.2 seconds into the half-second wait. Check1 is unticked, yet the
  // field ends empty because the chat clears it.
  rt.loop().schedule(toMicros(now() + 0.2),
                     [&] { rt.run([&] { keyboard().Option1[Chat].setValue(true); }); });
  rt.run([&] { keyboard().SendTypedText(); });
  EXPECT_TRUE(morsePlays());
  EXPECT_EQ(toUtf8(rt.form<vergleich>().Text5.text()), "sos");
  EXPECT_EQ(typed(), "");
}

TEST_F(MouseKeyboardModesTest, EmptyTextsSpeakAnEmptyLineAndTheMorseWindowAsksForAText) {
  type(u"");
  enter();
  // An empty text still writes a line: hilfe.txt holds only the CRLF.
  EXPECT_EQ(helpFile(), "\r\n");
  choose(Morse);
  // The Morse window's request for a text is a message box. Its answer is queued, and exactly one
  // box must appear, with nothing playing.
  boxes.answer(mb::Ok);
  enter();
  rt.advance(0.1);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_FALSE(morsePlays());
}

// A hand-over file that cannot be written speaks nothing, rather than an older text.
TEST_F(MouseKeyboardModesTest, AnUnwritableHandOverFileSpeaksNothing) {
  // A directory takes the hand-over file's name, so the file cannot be written. Nothing is spoken,
  // yet the field is still emptied.
  std::filesystem::create_directory(programFolder / "hilfe.txt");
  type(u"hallo");
  enter();
  EXPECT_TRUE(spoken().empty());
  EXPECT_EQ(typed(), "");
}

TEST_F(MouseKeyboardModesTest, CaptionsFollowTheModeAndTheHiddenEMailModeLeavesThem) {
  struct Case {
    int mode;
    const char* enter;
    const char* tip;
    const char* stop;
    const char* read;
  };
  // The chat mode and the hidden mode 2 carry the same captions, whose tooltip and stop label
  // speak of Morse.
  const Case cases[] = {
      {Morse, "Morsen                 Enter", "Text morsen", "[Morsen Stoppen]", "Morsen"},
      {Speech, "Sprechen                Enter", "Text sprechen", "[Sprechen Stoppen]", "Lesen"},
      {Chat, "Chat senden                Enter", "Text morsen", "[Morsen Stoppen]", "Morsen"},
      {2, "Chat senden                Enter", "Text morsen", "[Morsen Stoppen]", "Morsen"},
  };
  // Before any choice, Command9 reads "Lesen [F5]". After each choice it drops the "[F5]".
  EXPECT_EQ(toUtf8(keyboard().Command9.caption()), "Lesen [F5]");
  for (const Case& c : cases) {
    choose(c.mode);
    EXPECT_EQ(toUtf8(spot("Label67").caption()), c.enter);
    EXPECT_EQ(toUtf8(spot("Label67").toolTip()), c.tip);
    EXPECT_EQ(toUtf8(keyboard().Label68.caption()), c.stop);
    EXPECT_EQ(toUtf8(keyboard().Command9.caption()), c.read);
    EXPECT_TRUE(rt.form<Form2>().visible()) << "each choice prompts to save";
    // Form2 is hidden again so the next choice must show it anew.
    rt.run([&] { rt.form<Form2>().hide(); });
  }
}

TEST_F(MouseKeyboardModesTest, DoubleClickingAModeOpensTheChatOnlyForTheChatMode) {
  // Double-clicking the speech or Morse option leaves the chat window closed, or at least unshown.
  for (int mode : {Speech, Morse}) {
    choose(mode);
    rt.run([&] { rt.fire(keyboard().Option1[mode].DblClick); });
    EXPECT_FALSE(rt.isOpen<vergleich>() && rt.form<vergleich>().visible());
  }
  rt.run([&] { keyboard().move(3000, 6000); });
  choose(Chat);
  rt.run([&] { rt.fire(keyboard().Option1[Chat].DblClick); });
  vergleich& chat = rt.form<vergleich>();
  EXPECT_TRUE(chat.visible());
  // The chat opens 2950 twips above and 900 twips right of the keyboard: top 6000 - 2950 = 3050
  // and left 3900. The focus then goes back to the typing field.
  EXPECT_EQ(chat.top(), 6000 - 2950);
  EXPECT_EQ(chat.left(), 3000 + 900);
  EXPECT_TRUE(keyboard().Text1.hasFocus());
}

TEST_F(MouseKeyboardModesTest, TheStopLabelStopsSpeechOrMorseByTheMode) {
  // In the starting speech mode, the stop label logs a single speech "stop".
  rt.run([&] { rt.fire(keyboard().Label68.Click); });
  EXPECT_EQ(spoken(), (std::vector<std::string>{"stop"}));
  choose(Chat);
  // The text is typed while the chat mode is chosen and handed over after the switch to Morse.
  // Eight "e"s give a text that is still playing when the stop label is clicked.
  type(u"eeeeeeee");
  choose(Morse);
  enter();
  ASSERT_TRUE(morsePlays());
  rt.run([&] { rt.fire(keyboard().Label68.Click); });
  EXPECT_FALSE(morsePlays());
}

TEST_F(MouseKeyboardModesTest, HotKeysActAndEachKeyGoesOnToTheFocusedControl) {
  auto press = [&](int code) { rt.run([&] { rt.userKey(KeyStroke::plain(code)); }); };
  int reached = 0;
  // Counts each key that reaches the typing field's KeyDown.
  keyboard().Text1.KeyDown = [&](int&, int) { ++reached; };
  type(u"hallo");
  press(key::F(8));
  EXPECT_EQ(typed(), "");
  type(u"hallo");
  press(key::F(2));
  EXPECT_EQ(helpFile(), "hallo\r\n") << "F2 hands over the help line, which holds the text";
  // F4, F6, F10, F11 and F12 change nothing in the field. With F8 and F2 they make the 7 keys
  // counted.
  for (int code : {key::F(4), key::F(6), key::F(10), key::F(11), key::F(12)}) press(code);
  EXPECT_EQ(typed(), "hallo");
  EXPECT_EQ(reached, 7) << "F8, F2 and the five keys that do nothing here";
  press(key::F(1));
  EXPECT_TRUE(rt.form<hilfe1>().visible());
  rt.run([&] { keyboard().show(); });
  // The keyboard is brought back to the front after F1 showed the help window, so that Escape
  // reaches it. Escape closes it and leaves Form2's Check3 unticked.
  press(key::Escape);
  EXPECT_FALSE(rt.isOpen<arabisch1>());
  EXPECT_EQ(rt.form<Form2>().Check3.value(), 0);
}

TEST_F(MouseKeyboardModesTest, TheWindowStaysOnTopWhileFensterIsTicked) {
  auto lastTopmost = [&] {
    std::string last;
    // rfind with position 0 tests for the prefix, so the last of the keyboard's topmost lines is
    // kept.
    for (const std::string& line : logged("window"))
      if (line.rfind("topmost arabisch1", 0) == 0) last = line;
    return last;
  };
  const int left = keyboard().left(), top = keyboard().top();
  rt.run([&] { keyboard().Check4.setValue(1); });
  EXPECT_EQ(lastTopmost(), "topmost arabisch1 -1");
  // Ticking Check4 marks the window topmost and shifts it by one twip on each axis. Unticking
  // restores the left and logs 0.
  EXPECT_EQ(keyboard().left(), left + 1);
  EXPECT_EQ(keyboard().top(), top + 1);
  rt.run([&] { keyboard().Check4.setValue(0); });
  EXPECT_EQ(lastTopmost(), "topmost arabisch1 0");
  EXPECT_EQ(keyboard().left(), left);
  EXPECT_TRUE(keyboard().visible());
}

TEST_F(MouseKeyboardModesTest, HoverHelpOfTheModesTheSwitchesAndTheStopLabel) {
  hover(keyboard().Check1);
  EXPECT_EQ(helpLine(), "Nach Text Eingabe, Textfeld automatisch löschen! Ist Aktiv! ");
  EXPECT_EQ(toUtf8(keyboard().Check1.toolTip()),
            " Nach Text Eingabe, wird Textfeld automatisch gelöscht!");
  rt.run([&] { keyboard().Check1.setValue(0); });
  hover(keyboard().Check1);
  EXPECT_EQ(helpLine(), "Nach Text Eingabe, Textfeld automatisch löschen! Ist nicht Aktiv! ");
  EXPECT_EQ(toUtf8(keyboard().Check1.toolTip()),
            " Nach Text Eingabe, Textfeld wird nicht löschen!");
  hover(keyboard().Check4);
  EXPECT_EQ(helpLine(), "Fenster in Vordergrund. Ist nicht Aktiv!");
  // The option's help names the mode that is chosen, not the one hovered. Over the Morse option,
  // with speech chosen, it ends "Sprechen ist Aktiv!". With chat chosen it ends "Morsen ist Aktiv!
  // ", with a trailing space.
  hover(keyboard().Option1[Morse]);
  EXPECT_EQ(helpLine(),
            "Der geschrieben Text wird mit Klick vorgelesen. Oder gemorst. Sprechen ist Aktiv!");
  hover(keyboard().Label68);
  EXPECT_EQ(helpLine(), "[Sprechen Stoppen]");
  EXPECT_EQ(toUtf8(keyboard().Label68.toolTip()), "Sprechen Stoppen");
  choose(Chat);
  hover(keyboard().Option1[Speech]);
  EXPECT_EQ(helpLine(),
            "Der geschrieben Text wird mit Klick vorgelesen. Oder gemorst. Morsen ist Aktiv! ");
  hover(keyboard().Label68);
  EXPECT_EQ(toUtf8(keyboard().Label68.toolTip()), "Morsen Stoppen");
}

// The settings load at the keyboard's start: "morsen" selects Morse, "fenstert" keeps the window
// on top, and the settings window that the choices prompted is hidden again at the end.
TEST_F(MouseKeyboardModesTest, TheSettingsLoadRestoresTheModeAndFensterButNotCheck1) {
  // The keyboard is unloaded first so that the settings file written next is read at the following
  // show.
  rt.run([&] { keyboard().unload(); });
  std::filesystem::create_directories(programFolder / "einstellung");
  std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
      << "[optionen]\r\nlesen=Falsch\r\nmorsen=Wahr\r\nchat=Falsch\r\nfenstert=1\r\n";
  rt.run([&] { keyboard().show(); });
  EXPECT_TRUE(keyboard().Option1[Morse].value());
  EXPECT_FALSE(keyboard().Option1[Speech].value());
  EXPECT_EQ(keyboard().Check4.value(), 1);
  // The file says nothing of Check1, which stays ticked.
  EXPECT_EQ(keyboard().Check1.value(), 1);
  EXPECT_EQ(toUtf8(spot("Label67").caption()), "Morsen                 Enter");
  EXPECT_FALSE(rt.form<Form2>().visible());
  // Form2 was hidden again at the end of the load, with its Check3 left ticked.
  EXPECT_EQ(rt.form<Form2>().Check3.value(), 1);
  rt.log().clear();
  rt.run([&] { keyboard().refresh(); });
  // After the load, a refresh logs the topmost call once more, from "fenstert=1".
  EXPECT_EQ(logged("window"), (std::vector<std::string>{"topmost arabisch1 -1"}));
}

// A settings file that selects no mode plays Morse while the captions still say "Sprechen".
TEST_F(MouseKeyboardModesTest, NoModeSelectedPlaysMorseUnderTheSpeechCaptions) {
  // Unticking the speech option leaves no option chosen.
  rt.run([&] { keyboard().Option1[Speech].setValue(false); });
  type(u"hallo");
  enter();
  EXPECT_EQ(toUtf8(spot("Label67").caption()), "Sprechen                Enter");
  EXPECT_TRUE(morsePlays());
  EXPECT_TRUE(spoken().empty());
}

}  // namespace
}  // namespace qkv
