// The three other ways to key Morse in virtual time: the three-button mouse on "3-Maus" with its
// spoken text, the numeric keypad with its keypad line, and the one key.
#include <filesystem>

#include "morse/morse_fixture.h"

namespace qkv {
namespace {

using Timed = std::vector<std::pair<double, std::string>>;
constexpr auto L = MouseButton::Left, R = MouseButton::Right, M = MouseButton::Middle;

// The Morse window with its Morse page loaded, as the three-button panel needs it.
struct OtherInputsTest : testing::MorseFixture {
  OtherInputsTest() {
    std::ofstream(programFolder / "mco") << "<html>";
    rt.run([&] { window().WebBrowser4.navigate(fromUtf8((programFolder / "mco").string())); });
    rt.advance(0);
    rt.log().clear();
  }
  // A press on "3-Maus", released 50 milliseconds later unless it is held.
  void threeButton(double seconds, MouseButton button, bool held = false) {
    rt.loop().schedule(toMicros(start + seconds), [this, button] {
      rt.run([&] { rt.fire(window().dreitastmaus.MouseDown, button, 0, 1.0, 1.0); });
    });
    if (!held) release(seconds + 0.05);
  }
  void release(double seconds) {
    rt.loop().schedule(toMicros(start + seconds), [this] {
      rt.run([&] { rt.fire(window().dreitastmaus.MouseUp, L, 0, 1.0, 1.0); });
    });
  }
  // Keys pressed by the user on the keypad box.
  // A click of the user, who gives the focus as the mouse goes down.
  void click(Control& control) {
    rt.run([&] {
      control.setFocus();
      control.userClick();
    });
  }
  void keypad(std::initializer_list<int> codes) {
    rt.run([&] {
      window().TextM.setFocus();
      for (int code : codes) rt.userKey(KeyStroke::plain(code));
    });
  }
};

// ---- The three-button mouse ----

struct ThreeButtonCase {
  const char* name;
  std::vector<std::pair<double, MouseButton>> presses;
  const char16_t* signs;    // the sign line before the speech
  const char16_t* decoded;  // the decoded text before the speech
  double spokenAt;
  const char* helpFile;  // the bytes handed to speech
};

const ThreeButtonCase kThreeButtonCases[] = {
    {"DotDotGapIsAnI", {{0, L}, {0.5, L}, {1.0, M}}, u".. ", u"i", 3.0, "\"i\"\r\n"},
    {"DashGapIsAT", {{0, R}, {0.4, M}}, u"- ", u"t", 2.4, "\"t\"\r\n"},
    // A dot in time cancels the first countdown; the second gap speaks both letters at once.
    {"ASignInTimeCancelsAndTheNextGapSpeaksAll",
     {{0, L}, {0.5, M}, {1.5, R}, {2.0, M}},
     u". - ",
     u"et",
     4.0,
     "\"et\"\r\n"},
    {"UmlautsAreSpokenInTheFilesCodePage",
     {{0, R}, {0.1, R}, {0.2, R}, {0.3, L}, {0.4, M}},
     u"---. ",
     u"ö",
     2.4,
     "\"\xF6\"\r\n"},
};

class ThreeButton : public OtherInputsTest,
                    public ::testing::WithParamInterface<ThreeButtonCase> {};

TEST_P(ThreeButton, SignsAreDecodedLiveAndSpokenTwoSecondsAfterTheLastGap) {
  const ThreeButtonCase& c = GetParam();
  for (const auto& [seconds, button] : c.presses) threeButton(seconds, button);
  at(c.spokenAt - 0.001);
  EXPECT_EQ(window().Text6.text(), c.signs);
  EXPECT_EQ(window().Text9.text(), c.decoded);
  EXPECT_EQ(helpFile(), "(none)");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{});
  at(c.spokenAt);
  EXPECT_EQ(helpFile(), c.helpFile);
  EXPECT_EQ(logged("speech").size(), 1u);
  EXPECT_EQ(window().Text6.text(), u"");
  EXPECT_EQ(window().Text9.text(), c.decoded);  // until the next sign reaches the sign line
  EXPECT_EQ(window().Label22.caption(), u"Den  gemorsten Text lesen");
}

INSTANTIATE_TEST_SUITE_P(Presses, ThreeButton, ::testing::ValuesIn(kThreeButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherInputsTest, EachButtonBeepsItsSignAndTheDecodingTrailsOneKey) {
  threeButton(0, L);
  threeButton(0.3, R);
  threeButton(0.6, M);
  at(0.5);
  EXPECT_EQ(window().Text6.text(), u".-");
  EXPECT_EQ(window().Text9.text(), u"e");  // decoded before the dash arrived
  at(0.7);
  EXPECT_EQ(window().Text9.text(), u"a");
  EXPECT_EQ(timed("sound"), (Timed{{0, "punkt"}, {0.3, "strich"}, {0.6, "pipLeer"}}));
  EXPECT_TRUE(window().Text6.hasFocus());
}

TEST_F(OtherInputsTest, HoldingTheLeftButtonUndoesEveryThreeSecondsUntilReleased) {
  threeButton(0, R);
  threeButton(0.5, R);
  threeButton(1.0, L, true);
  at(3.999);
  EXPECT_EQ(window().Text6.text(), u"--.");
  at(4.0);
  EXPECT_EQ(window().Text6.text(), u"--");
  at(7.0);
  EXPECT_EQ(window().Text6.text(), u"-");
  release(7.5);
  at(12.0);
  EXPECT_EQ(window().Text6.text(), u"-");
}

TEST_F(OtherInputsTest, EnterInTheSignLineEndsTheLetterAndStartsTheCountdown) {
  threeButton(0, L);
  at(0.1);
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Return)); });
  at(0.2);
  EXPECT_EQ(window().Text6.text(), u". ");
  EXPECT_EQ(window().Text9.text(), u"e");
  at(2.1);
  EXPECT_EQ(helpFile(), "\"e\"\r\n");
}

// The speech file is the program folder's, wherever the program was started from.
TEST_F(OtherInputsTest, TheSpokenTextGoesToTheProgramFoldersHelpFile) {
  const auto elsewhere = programFolder / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere);
  threeButton(0, R);
  threeButton(0.1, M);
  at(2.1);
  std::filesystem::current_path(before);
  EXPECT_EQ(helpFile(), "\"t\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "hilfe.txt"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "Hilfe.txt"));
}

TEST_F(OtherInputsTest, TypingInTheTextShowsItsMorseAndReachesTheCommandField) {
  rt.run([&] {
    window().Text9.setFocus();
    window().Text9.setText(u"so");
    rt.userKey(KeyStroke::plain(key::End));
  });
  EXPECT_EQ(window().Text6.text(), u"... ---");
  EXPECT_EQ(window().Text1Be.text(), u"so");
}

// ---- The keypad ----

struct KeypadCase {
  const char* name;
  std::vector<int> keys;
  const char16_t* line;  // the keypad line, and so the Morse line
};

const KeypadCase kKeypadCases[] = {
    {"DeleteIsADot", {key::Delete}, u" ."},
    {"InsertIsADash", {key::Insert}, u" -"},
    {"PageDownIsALetterGap", {key::Delete, key::Insert, key::PageDown}, u" .- "},
    {"EndUndoesTheLastSign", {key::Insert, key::Delete, key::End}, u" -"},
    {"KeysWithinTenMillisecondsAllArrive", {key::Delete, key::Delete, key::Insert}, u" ..-"},
    {"OtherKeysKeyNothing", {key::Home, key::Left}, u" "},
};

class Keypad : public OtherInputsTest, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(Keypad, EachKeyKeysOneSignIntoTheKeypadLineAndTheMorseLine) {
  const KeypadCase& c = GetParam();
  rt.run([&] { window().framauf.press(); });
  rt.advance(0.1);
  ASSERT_EQ(window().TextMM.text(), u" ");
  ASSERT_TRUE(window().TextM.hasFocus());
  for (int code : c.keys) keypad({code});
  rt.advance(0.1);
  EXPECT_EQ(window().TextMM.text(), c.line);
  EXPECT_EQ(window().Text1.text(), c.line);
  EXPECT_EQ(window().TextM.text(), u"");  // the keys it acts on never edit it
  EXPECT_TRUE(window().TextM.hasFocus());
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(logged("clipboard"), std::vector<std::string>{});
  EXPECT_EQ(logged("sound"), std::vector<std::string>{});  // the keypad keys silently
}

INSTANTIATE_TEST_SUITE_P(Keys, Keypad, ::testing::ValuesIn(kKeypadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The button that puts the focus and a blank into the empty box, and a digit typed with NumLock on.
TEST_F(OtherInputsTest, AChangeOfTheKeypadBoxWarnsOnceAndLeavesOneBlank) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Command4 on the empty box", [&] { window().Command4.press(); }},
      {"digit",
       [&] {
         window().TextM.setFocus();
         window().TextM.setText(u" 1");
       }},
  };
  for (const auto& [name, change] : cases) {
    const size_t before = boxes.shown().size();
    rt.run(change);
    ASSERT_EQ(boxes.shown().size(), before + 1) << name;
    EXPECT_EQ(boxes.shown().back().text,
              u"Achtung: klicken Sie zuerst auf die Taste-[Num] rechts auf ihrer Tastatur!")
        << name;
    EXPECT_EQ(window().TextM.text(), u" ") << name;
    EXPECT_TRUE(window().TextM.hasFocus()) << name;
  }
}

TEST_F(OtherInputsTest, EnterTranslatesTheKeypadLineAtOnceAndEmptiesIt) {
  keypad({key::Delete, key::Insert, key::PageDown});
  rt.advance(0.1);
  keypad({key::Return});
  EXPECT_EQ(window().Label2.caption(), u"a");
  EXPECT_EQ(helpFile(), "a\r\n");
  EXPECT_EQ(window().TextMM.text(), u" ");
  EXPECT_EQ(window().Text1.text(), u" ");
  EXPECT_TRUE(window().TextM.hasFocus());
  rt.advance(10);
  EXPECT_EQ(logged("speech").size(), 1u);  // translated once
}

// The keypad's Enter reads the letter keyed last as a letter, as a gap key before it does. Keys
// pressed together come within the 10 milliseconds a sign or a gap waits.
struct KeypadEnterCase {
  const char* name;
  std::vector<std::vector<int>> presses;  // keys pressed together, a tenth of a second apart
  const char* spoken;                     // hilfe.txt
};

const KeypadEnterCase kKeypadEnterCases[] = {
    {"TheLastLetterHasNoGap", {{key::Delete, key::Delete, key::Delete}, {key::Return}}, "s\r\n"},
    {"TheSecondLetterHasNoGap",
     {{key::Insert}, {key::PageDown}, {key::Delete}, {key::Return}},
     "te\r\n"},
    {"AGapKeyBeforeEnter",
     {{key::Delete, key::Delete, key::Delete, key::PageDown}, {key::Return}},
     "s\r\n"},
    {"SignsRightBeforeEnter", {{key::Delete, key::Delete, key::Delete, key::Return}}, "s\r\n"},
    {"AGapKeyRightBeforeEnter",
     {{key::Insert, key::PageDown}, {key::Delete, key::PageDown, key::Return}},
     "te\r\n"},
};

void PrintTo(const KeypadEnterCase& c, std::ostream* out) {
  *out << c.name;
}

class KeypadEnter : public OtherInputsTest,
                    public ::testing::WithParamInterface<KeypadEnterCase> {};

TEST_P(KeypadEnter, SpeaksTheLastLetterAsALetter) {
  const KeypadEnterCase& c = GetParam();
  for (const std::vector<int>& keys : c.presses) {
    rt.run([&] {
      window().TextM.setFocus();
      for (int code : keys) rt.userKey(KeyStroke::plain(code));
    });
    rt.advance(0.1);
  }
  EXPECT_EQ(helpFile(), c.spoken);
  rt.advance(10);
  EXPECT_EQ(logged("speech").size(), 1u) << "translated once";
  EXPECT_EQ(window().TextMM.text(), u" ");
  EXPECT_EQ(window().Text1.text(), u" ");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadEnter, ::testing::ValuesIn(kKeypadEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherInputsTest, AFinishedTranslationEmptiesTheKeypadLine) {
  keypad({key::Delete, key::PageDown});
  rt.advance(0.1);
  rt.advance(window().HScroll1.value() / 1000.0);
  EXPECT_EQ(window().Label2.caption(), u"e");
  EXPECT_EQ(window().TextMM.text(), u" ");
  keypad({key::Insert});
  rt.advance(0.1);
  EXPECT_EQ(window().Text1.text(), u" -");  // the translated dot does not come back
}

// Keypad keys are read in the keypad box alone: while its panel is open, each translation gives
// the box the focus back, so the next letter needs no click.
TEST_F(OtherInputsTest, WhileTheKeypadPanelIsOpenEachTranslationGivesTheKeypadBoxTheFocus) {
  const double translation = window().HScroll1.value() / 1000.0;
  keypad({key::Delete, key::PageDown});
  rt.advance(0.1 + translation);
  EXPECT_EQ(window().Label2.caption(), u"e");
  EXPECT_TRUE(window().Text1.hasFocus()) << "the panel closed: the Morse line keeps the focus";

  rt.run([&] { window().framauf.press(); });
  rt.advance(0.1);
  keypad({key::Insert, key::PageDown});
  rt.advance(0.1 + translation);
  EXPECT_EQ(window().Label2.caption(), u"t");
  ASSERT_TRUE(window().TextM.hasFocus());
  rt.run([&] {  // the user's next keys go wherever the focus is
    for (int code : {key::Delete, key::Delete, key::PageDown}) rt.userKey(KeyStroke::plain(code));
  });
  rt.advance(0.1 + translation);
  EXPECT_EQ(window().Label2.caption(), u"i");
}

TEST_F(OtherInputsTest, TheLabelsDoubleClickAndTheBlankButtonEditTheKeypadLine) {
  keypad({key::Delete});
  rt.advance(0.1);
  rt.run([&] { rt.fire(window().Label11.DblClick); });
  EXPECT_EQ(window().TextMM.text(), u" .-");
  rt.run([&] { window().eintasteLeer.press(); });
  EXPECT_EQ(window().TextMM.text(), u" . ");
  EXPECT_TRUE(window().TextM.hasFocus());
}

// ---- The one key ----

TEST_F(OtherInputsTest, ASingleClickKeysOneDot) {
  click(window().eintaste);
  at(0.5);
  EXPECT_EQ(window().Text1.text(), u" .");
  EXPECT_EQ(timed("sound"), (Timed{{0, "punkt"}}));
  EXPECT_FALSE(window().eintaste.visible());
  EXPECT_TRUE(window().eintasteAUS.visible());
  at(1.0);  // the dash is offered no longer
  EXPECT_TRUE(window().eintaste.visible());
}

TEST_F(OtherInputsTest, ADoubleClickKeysOneDashConfirmedByPipOk) {
  click(window().eintaste);
  at(0.2);
  click(window().eintasteAUS);
  at(0.299);
  EXPECT_EQ(window().Text1.text(), u" -");
  EXPECT_FALSE(window().eintaste.visible());
  at(0.3);
  EXPECT_TRUE(window().eintaste.visible());  // hidden, then shown again in this order
  EXPECT_EQ(timed("sound"), (Timed{{0, "punkt"}, {0.3, "pipOk"}}));
  at(1.4);
  EXPECT_EQ(window().Text1.text(), u" -");
}

TEST_F(OtherInputsTest, TheFirstClickSetsTheOneKeyDelaysAndAddsNothingMore) {
  click(window().eintaste);
  at(0.099);
  EXPECT_EQ(window().HScroll1.value(), 3000);
  at(0.1);
  EXPECT_EQ(window().HScroll1.value(), 4500);
  EXPECT_EQ(window().HScroll2.value(), 3000);
  EXPECT_EQ(window().Text1.text(), u" .");
  rt.run([&] {
    window().HScroll2.setValue(1500);
    window().HScroll1.setValue(3000);
  });
  at(1.2);
  click(window().eintaste);  // after the repeat: a new dot, and the delays stay
  at(1.5);
  EXPECT_EQ(window().Text1.text(), u" ..");
  EXPECT_EQ(window().HScroll1.value(), 3000);
}

// ---- Focus help ----

TEST_F(OtherInputsTest, FocusHelpOfTheOtherInputs) {
  struct Case {
    Control* control;
    const char16_t* sentence;  // none: the help label keeps its text
    bool coloured;
  };
  morse& w = window();
  const Case cases[] = {
      {&w.dreitastmaus,
       u"Manuelle Eingabe über die Tastatur oder über eine Drei-Tasten-Maus ! Linke-Maustaste "
       u"macht ein Punkt. Rechte-Maustaste ein Strich. Das Leerzeichen wird mit der "
       u"Mittleren-Maustaste gemacht. Zwei Sekunden nach dem Leerzeichenklick wird der gemorst "
       u"Text übersetzt oder Sie beenden den Übersetzungsstart mit der Linken oder "
       u"Rechten-Maustaste. ",
       true},
      {&w.Text6,
       u"Morse Code Feld:Zeichen Rückgängig machen 3 Sekunden linke Maustaste gedrückt halten",
       false},
      {&w.Text9, nullptr, true},
      {&w.eintaste,
       u"Mit 1-Taste steuerbar [ Linke-Maus-Taste ] . Einmal Klick macht ein Punkt. "
       u"Doppelklick  macht ein Strich! Leerzeichen folgt automatisch !",
       true},
  };
  for (const Case& c : cases) {
    rt.run([&] {
      w.Label22.setCaption(u"vorher");
      c.control->setFocus();
    });
    EXPECT_EQ(w.Label22.caption(), c.sentence ? c.sentence : u"vorher") << c.control->name();
    if (c.coloured) {
      EXPECT_EQ(c.control->backColor(), 0x0080FFFFu) << c.control->name();
      rt.run([&] { w.Text1.setFocus(); });
      EXPECT_EQ(c.control->backColor(), kWhite) << c.control->name();
    }
  }
}

TEST_F(OtherInputsTest, TheFocusTrapBehindTheSignLinePassesToTheText) {
  rt.run([&] { window().dreimauszu.setFocus(); });
  EXPECT_TRUE(window().Text9.hasFocus());
}

}  // namespace
}  // namespace qkv
