// Keying with the mouse key in virtual time: signs into the Morse line, beeps, the letter gap, the
// translation 4.5 s after the last press with the design delays, and what it hands on.
#include <cmath>
#include <functional>

#include "frame/settings_window.h"
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

using testing::MorseFixture;
using Timed = std::vector<std::pair<double, std::string>>;
constexpr auto L = MouseButton::Left, R = MouseButton::Right, M = MouseButton::Middle;

struct KeyingCase {
  const char* name;
  std::vector<std::pair<double, MouseButton>> presses;
  std::vector<std::pair<double, const char16_t*>> line;  // the Morse line at these times
  Timed sounds;
  double translatedAt;  // when the line is decoded and handed on
  const char16_t* decoded;
};

const KeyingCase kKeyingCases[] = {
    {"Dot",
     {{0, L}},
     {{0.009, u" "}, {0.010, u" ."}, {1.499, u" ."}, {1.5, u" . "}},
     {{0, "punkt"}, {1.5, "pipLeer"}},
     4.5,
     u"e"},
    {"TwoDotsASecondApartAreOneLetter",
     {{0, L}, {1.0, L}},
     {{1.009, u" ."}, {1.01, u" .."}, {2.499, u" .."}, {2.5, u" .. "}},
     {{0, "punkt"}, {1.0, "punkt"}, {2.5, "pipLeer"}},
     5.5,
     u"i"},
    {"DotThenDashAfterTheGap",
     {{0, L}, {2.0, R}},
     {{1.5, u" . "}, {2.01, u" . -"}, {3.5, u" . - "}},
     {{0, "punkt"}, {1.5, "pipLeer"}, {2.0, "strich"}, {3.5, "pipLeer"}},
     6.5,
     u"et"},
    {"ASignDuringTheCountdownCancelsIt",
     {{0, L}, {3.0, L}},
     {{2.999, u" . "}, {3.01, u" . ."}, {4.499, u" . ."}, {4.5, u" . . "}},
     {{0, "punkt"}, {1.5, "pipLeer"}, {3.0, "punkt"}, {4.5, "pipLeer"}},
     7.5,
     u"ee"},
    {"TheMiddleButtonUndoesTheLastSign",
     {{0, L}, {0.5, M}},
     {{0.01, u" ."}, {0.5, u" "}, {1.5, u"  "}},
     {{0, "punkt"}, {1.5, "pipLeer"}},
     4.5,
     u""},
    {"TwoSignsWithinTenMillisecondsBothArrive",
     {{0, L}, {0.005, R}},
     {{0.005, u" "}, {0.015, u" .-"}, {1.505, u" .- "}},
     {{0, "punkt"}, {0.005, "strich"}, {1.505, "pipLeer"}},
     4.505,
     u"a"},
    // The undo comes before the dot reached the line: it takes that dot, which stays gone.
    {"AnUndoRightBehindASignTakesThatSign",
     {{0, L}, {0.005, M}, {0.5, R}},
     {{0.005, u" "}, {0.011, u" "}, {0.51, u" -"}, {2.0, u" - "}},
     {{0, "punkt"}, {0.5, "strich"}, {2.0, "pipLeer"}},
     5.0,
     u"t"},
};

struct Keying : testing::MorseFixture, ::testing::WithParamInterface<KeyingCase> {};

TEST_P(Keying, SignsGapAndTranslationComeWhenTheTimelineSays) {
  const KeyingCase& c = GetParam();
  for (auto [time, button] : c.presses) pressAt(time, button);
  for (auto [time, text] : c.line) {
    at(time);
    EXPECT_EQ(window().Text1.text(), text) << "at " << time;
  }
  at(c.translatedAt - 0.001);
  EXPECT_EQ(window().List1.listCount(), 0) << "not yet translated";
  EXPECT_EQ(window().Label4.caption(), u"");
  at(c.translatedAt);
  EXPECT_EQ(window().Label4.caption(), Text(c.decoded) + u"\r\n");
  EXPECT_EQ(window().Label2.caption(), c.decoded);
  EXPECT_EQ(window().Text1Be.text(), *c.decoded ? c.decoded : u"Befehle");
  EXPECT_EQ(window().List1.listCount(), 0) << "read aloud and emptied";
  EXPECT_EQ(helpFile(), toUtf8(c.decoded) + "\r\n");
  EXPECT_EQ(timed("speech"), (Timed{{c.translatedAt, "speak: " + toUtf8(c.decoded)}}));
  EXPECT_EQ(timed("sound"), c.sounds);
  EXPECT_EQ(window().Text1.text(), u" ");
  EXPECT_FALSE(window().Timer2.enabled());
  EXPECT_EQ(timed("clipboard"), Timed{}) << "keying leaves the clipboard alone";
  at(c.translatedAt + 10);
  EXPECT_EQ(timed("speech").size(), 1u) << "one translation only";
}

INSTANTIATE_TEST_SUITE_P(Presses, Keying, ::testing::ValuesIn(kKeyingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Morse line changed by other hands while a dot is still on its way to it: the dot goes into
// the letter it was keyed in, or with the line that "Lösch" empties, never into a later letter.
TEST_F(MorseFixture, ASignOnItsWayStaysWithItsLetterWhateverChangesTheLine) {
  struct Case {
    const char* name;
    std::function<void()> change;
    const char16_t* firstLine;  // the letter the dot was keyed in, decoded
  };
  const Case cases[] = {
      {"Lösch", [&] { window().leer.userClick(); }, u""},
      {"typing", [&] { window().Text1.setSelText(u"-"); }, u"n"},
  };
  for (const Case& c : cases) {
    emptyLine();
    start = now();
    window().Option1[1].setValue(true);  // collect, so the list keeps both translations
    window().List1.clear();
    pressAt(0, L);
    rt.loop().schedule(toMicros(start + 0.005), [&] { rt.run(c.change); });
    pressAt(6.0, R);
    at(20);
    EXPECT_EQ(window().List1.items(), (std::vector<Text>{c.firstLine, u"t"})) << c.name;
  }
}

TEST_F(MorseFixture, OtherMouseButtonsKeyNothing) {
  pressAt(0, static_cast<MouseButton>(8));
  at(10);
  EXPECT_EQ(window().Text1.text(), u" ");
  EXPECT_EQ(timed("sound"), Timed{});
  EXPECT_EQ(window().List1.listCount(), 0);
}

// The letter gap longer than the translation delay: the dot is translated alone, then the gap.
TEST_F(MorseFixture, AGapLongerThanTheTranslationDelayTranslatesTwice) {
  boxes.answer(mb::Ok);
  rt.run([&] { window().HScroll2.setValue(5000); });
  rt.log().clear();
  window().Option1[1].setValue(true);  // collect, so the list keeps both translations
  pressAt(0, L);
  at(3.01);
  EXPECT_EQ(window().List1.items(), (std::vector<Text>{u"."}));
  at(5.0);
  EXPECT_EQ(window().Text1.text(), u"  ");
  at(8.0);
  EXPECT_EQ(window().List1.items(), (std::vector<Text>{u".", u""}));
}

// ---- The beep switches ----

TEST_F(MorseFixture, WithTheBeepsOffSignsAreKeyedSilentlyAndStillPrompt) {
  press(window().Tonaus);
  EXPECT_FALSE(window().Tonaus.visible());
  EXPECT_TRUE(window().tonan.visible());
  rt.log().clear();
  rt.form<Form2>().hide();
  pressAt(0, L);
  at(0.001);
  EXPECT_EQ(window().Label22.caption(), u"Punkt Piepton Aus !");
  EXPECT_TRUE(rt.form<Form2>().visible()) << "each sign shows the save prompt";
  at(1.5);
  EXPECT_EQ(window().Label22.caption(), u"Leerzeichen Piepton Aus!");
  at(5);
  EXPECT_EQ(timed("sound"), Timed{});
  EXPECT_EQ(window().Label2.caption(), u"e");
}

TEST_F(MorseFixture, TonanBeepsOnlyForTheBoxesItTicks) {
  rt.run([&] { window().Check2.setValue(0); });
  rt.log().clear();
  press(window().tonan);
  EXPECT_EQ(timed("sound"), (Timed{{0, "strich"}}));
  EXPECT_EQ(window().Label22.caption(), u"Strich Piepton Ein !");
  EXPECT_TRUE(window().Tonaus.visible());
  EXPECT_FALSE(window().tonan.visible());

  rt.log().clear();
  press(window().tonan);  // all ticked already: no beep, but the buttons still swap
  EXPECT_EQ(timed("sound"), Timed{});
  EXPECT_TRUE(window().Tonaus.visible());
}

// ---- The delays ----

struct DelayCase {
  const char* name;
  int gap, translation;
  const char16_t* message;  // "" for none
};

const DelayCase kDelayCases[] = {
    {"ShortGap", 500, 3000, u""},
    {"EqualByTheGap", 3000, 3000,
     u"Die Leerzeichen Geschwindigkeit:\ndarf nicht höher sein als die Übersetzung "
     u"Geschwindigkeit!"},
    {"LongerGap", 4000, 3000,
     u"Die Leerzeichen Geschwindigkeit:\ndarf nicht höher sein als die Übersetzung "
     u"Geschwindigkeit!"},
    {"TranslationDownToTheGap", 1500, 1500,
     u"Die Übersetzung Geschwindigkeit:\nmuß höher sein als die Leerzeichen Geschwindigkeit!"},
    // Compared as numbers: as texts "1000" < "500" would warn.
    {"NumbersNotTexts", 500, 1000, u""},
};

struct Delays : testing::MorseFixture, ::testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, TheCheckWarnsAndCorrectsNothing) {
  const DelayCase& c = GetParam();
  rt.run([&] {
    if (c.gap != 1500) window().HScroll2.setValue(c.gap);
    if (c.translation != 3000) window().HScroll1.setValue(c.translation);
  });
  if (*c.message) {
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().back().text, c.message);
    EXPECT_EQ(boxes.shown().back().title, u"Quillet-KV");
    EXPECT_EQ(boxes.shown().back().flags, mb::OkOnly);
  } else {
    EXPECT_TRUE(boxes.shown().empty());
  }
  EXPECT_EQ(window().HScroll2.value(), c.gap);
  EXPECT_EQ(window().HScroll1.value(), c.translation);
  EXPECT_EQ(window().Label6.caption(), textOf(c.gap));
  EXPECT_EQ(window().Label7.caption(), textOf(c.translation));
}

INSTANTIATE_TEST_SUITE_P(Values, Delays, ::testing::ValuesIn(kDelayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MorseFixture, SliderCaptionsAndTheirResets) {
  rt.run([&] { window().HScroll1.setValue(4200); });
  EXPECT_EQ(window().SpeedLabel.caption(), u"Speed: 4200 Millisekunden");
  rt.run([&] { window().HScroll2.setValue(900); });
  EXPECT_EQ(window().Label1.caption(), u"Leerzeichen:900 Millisekunden");

  press(window().SpeedLabel);
  EXPECT_EQ(window().HScroll1.value(), 3000);
  EXPECT_EQ(window().SpeedLabel.caption(), u"Speed: 3000 Millisekunden");
  press(window().Label1);
  EXPECT_EQ(window().Label1.caption(), u"Leerzeichen:1500 Millisekunden");
  press(window().Label1);  // already 1500: no change runs
  EXPECT_EQ(window().Label1.caption(), u"Leer: 1500 Millisekunden");
}

// Timers keep firing while the delay message waits for its answer.
TEST_F(MorseFixture, TimersFireWhileTheDelayMessageIsOpen) {
  pressAt(0, L);
  rt.loop().schedule(toMicros(start + 0.5), [&] {
    boxes.answer(mb::Ok, 2.0);
    rt.run([&] { window().HScroll2.setValue(4000); });
  });
  at(0.5);
  EXPECT_EQ(boxes.openCount(), 0);
  EXPECT_EQ(window().Text1.text(), u" . ") << "the gap came at 1.5 s, inside the open message";
  EXPECT_EQ(timed("sound"), (Timed{{0, "punkt"}, {1.5, "pipLeer"}}));
}

// ---- Typing, Enter, undo and clear ----

TEST_F(MorseFixture, EnterDecodesInPlaceAndTheListFollowsWithTheCountdown) {
  rt.run([&] {
    window().Text1.setFocus();
    window().Text1.setText(u" .... .. ");
  });
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Return)); });
  EXPECT_EQ(window().Text1.text(), u"hi");
  EXPECT_EQ(window().List1.listCount(), 0);
  EXPECT_EQ(window().Label2.caption(), u"");
  at(2.999);
  EXPECT_EQ(window().Label2.caption(), u"");
  at(3.0);
  EXPECT_EQ(window().Label2.caption(), u"hi");
  EXPECT_EQ(window().Text1.text(), u" ");
}

TEST_F(MorseFixture, ClearingALineOfOneBlankStartsNoCountdown) {
  press(window().leer);
  at(0);
  EXPECT_FALSE(window().Timer2.enabled());
  rt.run([&] { window().Text1.setText(u" .-"); });
  press(window().leer);
  at(0);
  EXPECT_EQ(window().Text1.text(), u" ");
  EXPECT_EQ(window().Text1.selStart(), 1) << "Down leaves the caret behind the blank";
  EXPECT_TRUE(window().Timer2.enabled());
}

// The collected list taking the focus holds a pending translation until the line changes again.
TEST_F(MorseFixture, TheListTakingTheFocusHoldsTheTranslation) {
  pressAt(0, L);
  at(2.0);
  rt.run([&] { window().List1.setFocus(); });
  EXPECT_EQ(window().Label22.caption(), u"Sammel Liste");
  at(20);
  EXPECT_EQ(window().Label2.caption(), u"");
  EXPECT_EQ(window().Text1.text(), u" . ");
  pressAt(21, R);
  at(21 + 1.5 + 3);
  EXPECT_EQ(window().Label2.caption(), u"et");
}

// ---- Keys for the Morse line reach only the Morse line ----

TEST_F(MorseFixture, TheLetterGapReachesTheLineWhileTheSettingsWindowIsInFront) {
  const Text section = rt.form<Form2>().Text1.text();
  pressAt(0, L);
  at(1.499);
  rt.run([&] { rt.form<Form2>().Text1.setFocus(); });
  at(1.5);
  EXPECT_TRUE(rt.form<Form2>().visible());
  EXPECT_EQ(window().Text1.text(), u" . ");
  EXPECT_EQ(rt.form<Form2>().Text1.text(), section) << "the settings window got no key";
}

// A keyed dot hands the focus to the hidden page for its copy, then the Morse line takes it: the
// mouse key loses its focus colour on the way, as it does when the user tabs away.
TEST_F(MorseFixture, TheMouseKeyLosesItsFocusColourWhenKeyingMovesTheFocus) {
  rt.run([&] { window().mausLR.setFocus(); });
  EXPECT_EQ(window().mausLR.backColor(), Color(0x0080FFFF));
  pressAt(0, L);
  at(0.001);
  EXPECT_TRUE(rt.form<Form2>().visible());
  EXPECT_EQ(window().mausLR.backColor(), Color(0x00FFFFFF)) << "white again";
  at(0.01);
  EXPECT_TRUE(window().Text1.hasFocus());
  EXPECT_EQ(window().mausLR.backColor(), Color(0x00FFFFFF));
}

TEST_F(MorseFixture, KeyingGoesOnWhileTheWindowIsHidden) {
  rt.run([&] { window().hide(); });
  pressAt(0, R);
  pressAt(2, M);
  at(1.5);
  EXPECT_EQ(window().Text1.text(), u" - ");
  at(2);
  EXPECT_EQ(window().Text1.text(), u" -");
}

TEST_F(MorseFixture, ANewWindowsCaretStandsBehindItsDesignText) {
  rt.run([&] { window().unload(); });
  EXPECT_EQ(window().Text1.text(), u" .... .- .-.. .-.. --- ");
  EXPECT_EQ(window().Text1.selStart(), 23);
}

}  // namespace
}  // namespace qkv
