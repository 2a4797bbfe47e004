// The Morse chat window: keying with the Morse key, the one-button key and the keyboard, the
// menus, the hover help and colours, and the pointer's confinement to the keys.
#include "chat/morse_chat_fixture.h"
#include "frame/start_window.h"

namespace qkv {
namespace {

using Cues = std::vector<testing::Cue>;
using Lines = std::vector<std::string>;

// The back colour that Frame1's hover gives to the key panel controls Command17 and Command33.
constexpr Color kLightGrey = 0x00E0E0E0;

struct MorseChatWindowTest : testing::MorseChatFixture {
  // The message box that every keying path writes into.
  Text message() { return chat().Text12.text(); }
  // Sends one keystroke inside a run, then calls advance(0). Work the key queued for now therefore
  // runs before the test checks anything.
  void key(int code, int shiftState = shift::None, char16_t ch = 0) {
    rt.run([&] { rt.sendKey({code, shiftState, ch}); });
    rt.advance(0);
  }
};

// Holds a mouse button on the Morse key, the value for the sound box Check1, the sign expected in
// the message and the cue names expected.
struct MorseKeyCase {
  MouseButton button;
  int mitTon;
  const char16_t* sign;
  Lines cues;
};

class MorseKeyClicks : public MorseChatWindowTest,
                       public ::testing::WithParamInterface<MorseKeyCase> {};

TEST_P(MorseKeyClicks, EnterTheirSignWithItsSoundWhenAsked) {
  rt.run([&] { chat().Check1.setValue(GetParam().mitTon); });
  click(chat().Command33, GetParam().button);
  EXPECT_EQ(message(), GetParam().sign);
  EXPECT_EQ(cueNames(), GetParam().cues);
  EXPECT_EQ(chat().Text16.text(), GetParam().sign);
  // The line is shown right after the click. The check 0.5 s later expects it hidden.
  EXPECT_TRUE(chat().Line16.visible());
  rt.advance(0.5);
  EXPECT_FALSE(chat().Line16.visible()) << "the line flashes for half a second";
}

// Left gives a dot, right a dash and middle a blank. With the sound box at 0 the sign is still
// entered, but no cue plays.
INSTANTIATE_TEST_SUITE_P(Buttons, MorseKeyClicks,
                         ::testing::Values(MorseKeyCase{MouseButton::Left, 1, u".", {"punkt-mm"}},
                                           MorseKeyCase{MouseButton::Left, 0, u".", {}},
                                           MorseKeyCase{MouseButton::Right, 1, u"-", {"strich-mm"}},
                                           MorseKeyCase{MouseButton::Middle, 1, u" ", {"leer-mm"}},
                                           MorseKeyCase{MouseButton::Middle, 0, u" ", {}}));

// The message starts as "-" for each hold. Both the 1.5 s and the 3.5 s press end with exactly one
// blank added, and the key keeps the focus.
TEST_F(MorseChatWindowTest, HoldingTheMorseKeyLeavesOneBlank) {
  for (double hold : {1.5, 3.5}) {
    rt.run([&] { chat().Text12.setText(u"-"); });
    const double from = now();
    rt.run([&] { mouseDown(chat().Command33); });
    // Schedules the release at the hold time, so the press lasts exactly that long in virtual
    // time.
    at(from + hold, [&] { mouseUp(chat().Command33); });
    rt.advance(hold + 0.5);
    EXPECT_EQ(message(), u"- ") << hold;
    EXPECT_TRUE(chat().Command33.hasFocus());
  }
}

// A click on Picture7 enters a dot and hides Picture7. A click on Picture8 at 0.5 s removes the
// dot and adds the dash 0.15 s later, at 0.65 s. That is why the message is empty at 0.6 s and "-"
// at 0.7 s.
TEST_F(MorseChatWindowTest, TheOneButtonKeyKeysDotDashAndBlank) {
  const double from = now();
  click(chat().Picture7);
  EXPECT_EQ(message(), u".");
  EXPECT_FALSE(chat().Picture7.visible()) << "the second picture waits for a dash";
  Text meanwhile = u"?";
  at(from + 0.5, [&] { chat().Picture8.userClick(); });
  at(from + 0.6, [&] { meanwhile = message(); });
  until(from + 0.7);
  EXPECT_EQ(meanwhile, u"") << "the dot goes, the dash comes 0.15 s later";
  EXPECT_EQ(message(), u"-");
  EXPECT_TRUE(chat().Picture7.visible());

  // The next click makes "-.". Waiting 1.1 s lets the dash window close and brings Picture7 back,
  // so the second click adds another dot: "-..".
  rt.advance(2.0);
  click(chat().Picture7);
  rt.advance(1.1);  // the dash window has passed
  EXPECT_TRUE(chat().Picture7.visible());
  click(chat().Picture7);
  EXPECT_EQ(message(), u"-..");
}

TEST_F(MorseChatWindowTest, HoldingTheOneButtonKeyTurnsTheDotIntoABlank) {
  rt.run([&] { chat().Text12.setText(u"-"); });
  const double from = now();
  rt.run([&] { mouseDown(chat().Picture7); });
  rt.advance(2.99);
  EXPECT_FALSE(chat().Picture9.visible());
  EXPECT_EQ(message(), u"-.");
  std::vector<Text> seen;
  for (double t : {3.05, 3.15, 4.15}) at(from + t, [&] { seen.push_back(message()); });
  until(from + 3.01);
  EXPECT_TRUE(chat().Picture9.visible()) << "the blue frame";
  until(from + 4.3);
  EXPECT_EQ(seen, (std::vector<Text>{u"-.", u"-", u"-"}));
  EXPECT_EQ(message(), u"- ") << "the blank 1.1 s after the dot went";
  at(from + 4.5, [&] { mouseUp(chat().Picture7); });
  until(from + 4.6);
  EXPECT_FALSE(chat().Picture9.visible());
  // The only cue is the dot at the moment of the press. Neither removing the dot nor adding the
  // blank sounds.
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 0}})) << "the hold itself is silent";
}

// The keys reach the message box while List2 keeps the focus. Key codes 190 and 189 are sent with
// the characters '.' and '-'. Backspace changes nothing.
TEST_F(MorseChatWindowTest, TheSignKeysReachTheMessageBoxFromAnyControl) {
  rt.run([&] { chat().List2.setFocus(); });
  key(190, shift::None, u'.');
  key(189, shift::None, u'-');
  key(key::Space, shift::None, u' ');
  EXPECT_EQ(message(), u".- ");
  EXPECT_TRUE(chat().List2.hasFocus());
  key(key::Back, shift::None, u'\b');
  EXPECT_EQ(message(), u".- ") << "Backspace is only cancelled";
}

// Manual mode with ".-" in Text2. The 5 s wait comes before the arrows are used. Left then selects
// index 0 and moves the focus to List1, and Right selects the last index, 2.
TEST_F(MorseChatWindowTest, TheLeftArrowSelectsTheFirstToken) {
  rt.run([&] {
    chat().Check2.setValue(0);
    chat().Text2.setText(u".-");
  });
  rt.advance(5.0);
  rt.run([&] { chat().Text12.setFocus(); });
  key(key::Left);
  EXPECT_EQ(chat().List1.listIndex(), 0);
  EXPECT_TRUE(chat().List1.hasFocus());
  key(key::Right);
  EXPECT_EQ(chat().List1.listIndex(), 2) << "the last token";
}

// Ctrl+F, Ctrl+E and Ctrl+D each flip a menu item together with its box: the sound box Check1,
// Check4 with its status text, and the mode box Check2.
TEST_F(MorseChatWindowTest, TheMenuItemsMirrorTheirBoxes) {
  EXPECT_TRUE(chat().MitTon1.checked());
  key('F', shift::Ctrl);
  EXPECT_FALSE(chat().MitTon1.checked());
  EXPECT_EQ(chat().Check1.value(), 0);
  click(chat().Command33);
  EXPECT_EQ(cueNames(), Lines{}) << "no sound after the menu unticked it";
  key('E', shift::Ctrl);
  EXPECT_EQ(chat().Check4.value(), 1);
  EXPECT_EQ(status(), "Senden mit Nick-Name.");
  key('D', shift::Ctrl);
  EXPECT_EQ(chat().Check2.value(), 0);
  EXPECT_FALSE(chat().Automatischabspielen1.checked());
}

TEST_F(MorseChatWindowTest, TheMenuShortcutsReachTheirSteps) {
  key('N', shift::Ctrl);
  EXPECT_TRUE(chat().Text15.hasFocus());
  key('I', shift::Ctrl);
  EXPECT_TRUE(chat().Text11.hasFocus());
  key('K', shift::Ctrl);
  EXPECT_TRUE(chat().List2.hasFocus());
  // Shift+F5 leaves the same "+++" and empty pair as Command28 does.
  key(key::F(5), shift::Shift);
  EXPECT_EQ(store(), (std::vector<Text>{u"+++", u""})) << "Shift+F5 clears the store";
  // With the message box empty, Alt+E only writes the warning into Label17.
  key('E', shift::Alt);
  EXPECT_EQ(chat().Label17.caption(),
            u"Zuerst müssen Sie, einen Morse Code in das Textfeld schreiben!");
  key(key::F(11));
  EXPECT_TRUE(rt.form<Form1>().visible());
}

// The help window is placed 2655 above and 450 to the right of the chat, in the form units that
// the pointer test divides by 15.
TEST_F(MorseChatWindowTest, F1ShowsTheHelpWindowAboveTheChat) {
  key(key::F(1));
  hilfe1& help = rt.form<hilfe1>();
  EXPECT_TRUE(help.visible());
  EXPECT_EQ(help.top(), chat().top() - 2655);
  EXPECT_EQ(help.left(), chat().left() + 450);
}

// ---- Hover help and colours ----

struct HoverCase {
  // Name looked up through chat().control(). The test dereferences the result, so each name must
  // exist on the form.
  const char* control;
  const char* sentence;
  // Whether the hover must also turn the control's back colour yellow. The colour is checked only
  // when this is true.
  bool yellow;
};

class HoverSentences : public MorseChatWindowTest,
                       public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverSentences, WriteTheHelpLine) {
  Control& control = *chat().control(GetParam().control);
  hover(control);
  EXPECT_EQ(helpLine(), GetParam().sentence);
  if (GetParam().yellow) EXPECT_EQ(control.backColor(), kYellow);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HoverSentences,
    ::testing::Values(
        HoverCase{"Command20",
                  "Morse-Chat:[Alt+0] Morse-Codes abspielen mit Geschwindigkeits Stufe: 0", true},
        HoverCase{"Command19",
                  "Morse-Chat: [Alt+3]Morse-Codes abspielen mit Geschwindigkeits Stufe: 3", true},
        HoverCase{"Label18",
                  "Insgesamt befinden sich: -1 Mitteilungen in der kurzeit Speicher-Liste.", false},
        HoverCase{"List1",
                  "Morse-Zeichen-Liste: Steuerbar: Mit Tastatur [Pfeil-Taste-Hoch] und [Runter]. "
                  "Linker-Pfeil ganz hoch. Rechter-Pfeil ganz  runter... P ist Punkt.. S ist "
                  "Strich... X ist Leerzeichen...Doppelpunkt[:] kommt nach dem Nick-Name... Die "
                  "Auswahl ist .",
                  false},
        HoverCase{"Text18",
                  "Strich bleibt:  1000 Millisekunden, klickbereit...Für ein Leerzeichen halten "
                  "Sie die Maus auf dem Punkt Ca. 4 Sekunden gedrückt, bis eine Blaue Umrandung "
                  "erscheint. ",
                  true}));

// Only the last hovered label stays yellow. Hovering Frame1 gives its controls their own colours
// back, and the Morse key counts as one of the key panel's controls there. Frame2 then gives it
// white, and sets Label12's text colour and the help line.
TEST_F(MorseChatWindowTest, TheFramesTakeTheHoverColoursBack) {
  hover(chat().Label14);
  hover(chat().Label15);
  EXPECT_EQ(chat().Label15.backColor(), kYellow);
  EXPECT_EQ(chat().Label14.backColor(), kSystemButtonFace) << "only the last one stays yellow";
  hover(chat().Command17);
  hover(chat().Text8);
  hover(chat().Command33);
  hover(chat().Label12);
  hover(chat().Frame1);
  EXPECT_EQ(chat().Command17.backColor(), kLightGrey);
  EXPECT_EQ(chat().Text8.backColor(), kWhite);
  EXPECT_EQ(chat().Label15.backColor(), kSystemButtonFace);
  EXPECT_EQ(chat().Command33.backColor(), kLightGrey) << "the Morse key is the key panel's";
  hover(chat().Frame2);
  EXPECT_EQ(chat().Command33.backColor(), kWhite);
  EXPECT_EQ(chat().Label12.foreColor(), kBlack);
  EXPECT_EQ(helpLine(), "Bei 5 Leerzeichen wird Ihre gemorste Mitteilung gesendet!");
}

TEST_F(MorseChatWindowTest, TheColourToggleWhitensTheCells) {
  click(chat().Check5);
  // Cells 1 to 8 are checked. Their back colour switches between white and the system button face
  // with each click.
  for (int cell = 1; cell <= 8; ++cell) EXPECT_EQ(chat().Picture5[cell].backColor(), kWhite);
  click(chat().Check5);
  for (int cell = 1; cell <= 8; ++cell)
    EXPECT_EQ(chat().Picture5[cell].backColor(), kSystemButtonFace);
  EXPECT_EQ(chat().Check5.caption(), u"< &Farbe");
}

// ---- The pointer ----

TEST_F(MorseChatWindowTest, ThePointerIsHeldOnAKeyUntilReleasedOrTheWindowCloses) {
  // The chat's position in form units. rect() takes pixels, so the expected values divide by 15
  // with integer division.
  const int x = chat().left(), y = chat().top();
  // Builds the logged text "left top right bottom chatkv" from a width and a height. For example,
  // rect(10, 20, 33, 30) gives "10 20 43 50 chatkv".
  auto rect = [](int left, int top, int width, int height) {
    return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(left + width) +
           " " + std::to_string(top + height) + " chatkv";
  };
  // F12 confines the pointer to key1 and Shift+F12 moves it to the Morse key. Shift+F11 releases
  // it, F12 confines to key1 again, and Escape closes the window, which releases it once more.
  key(key::F(12));
  key(key::F(12), shift::Shift);
  key(key::F(11), shift::Shift);
  key(key::F(12));
  key(key::Escape);
  EXPECT_FALSE(rt.isOpen<chatkv>());
  const std::string key1 = "confine " + rect((x + 2520) / 15, (y + 4440) / 15, 33, 30);
  const std::string morseKey = "confine " + rect((x + 1080) / 15, (y + 3240) / 15, 17, 41);
  // Five entries in exactly this order: each confinement is followed by its own release.
  EXPECT_EQ(logged("pointer"), (Lines{key1, morseKey, "release chatkv", key1, "release chatkv"}));
}

// A confinement owned by "morse" is set, then the chat confines and releases the pointer through
// Label24 and Picture11. "morse" confines again before the chat closes.
TEST_F(MorseChatWindowTest, ClosingTheChatLeavesAnotherWindowsConfinementAlone) {
  rt.run([&] { platform().pointer.confine({0, 0, 10, 10}, "morse"); });
  click(chat().Label24);
  rt.run([&] { chat().Picture11.DblClick(); });
  rt.run([&] { platform().pointer.confine({0, 0, 10, 10}, "morse"); });
  key(key::Escape);
  const Lines pointer = logged("pointer");
  ASSERT_EQ(pointer.size(), 4u);
  EXPECT_EQ(pointer[2], "release chatkv");
  // Closing the chat must leave the later "morse" confinement as the last pointer entry.
  EXPECT_EQ(pointer[3], "confine 0 0 10 10 morse") << "nothing released after it";
}

// A click on Picture6 writes the help line and asks the shell to open the site.
TEST_F(MorseChatWindowTest, TheWebPicturesOpenTheMakersSite) {
  click(chat().Picture6);
  EXPECT_EQ(helpLine(), "Quillet. Server");
  EXPECT_EQ(logged("shell"), Lines{"open www.quillet-kv.de"});
}

}  // namespace
}  // namespace qkv
