// The key echo: each key typed into the playback box shows, and with its box ticked sounds, its
// Morse, after the key itself has landed in the box; a key typed during an echo is echoed inside
// it.
#include "morse/key_morse_table.h"

#include "playback_fixture.h"

namespace qkv {
namespace {

using testing::Cue;
using Cues = std::vector<Cue>;

TEST(KeyMorseTable, KeysOfTheGermanLayoutGiveTheirEntry) {
  struct Case {
    int code;
    int shift;
    const char16_t* shown;  // nullptr: no entry
    const char16_t* signs;
  };
  const Case cases[] = {
      {65, shift::None, u" A .-", u".-"},
      {65, shift::Shift, u" A .-", u".-"},  // modifiers make no difference
      {65, shift::Ctrl | shift::Alt, u" A .-", u".-"},
      {90, shift::None, u" Z --..", u"--.."},
      {55, shift::Shift, u" / -..-.", u"-..-."},  // the top-row 7 is always "/"
      {55, shift::None, u" / -..-.", u"-..-."},
      {48, shift::None, u" = -...-", u"-...-"},
      {219, shift::None, u" ? ..--..", u"..--.."},
      {190, shift::Shift, u" : ---...", u"---..."},
      {190, shift::None, u" .  .-.-.-", u".-.-.-"},
      {97, shift::None, u" 1 .----", u".----"},
      {96, shift::None, u" 0 -----", u"-----"},
      {188, shift::None, u" , --..--", u"--..--"},
      {189, shift::None, u" -  -....-", u"-....-"},
      {109, shift::None, u" -  -....-", u"-....-"},
      {187, shift::None, u" + --.--", u"--.--"},
      {107, shift::None, u" + --.--", u"--.--"},
      {222, shift::None, u" ä .-.-", u".-.-"},
      {186, shift::None, u" Ü .-..----", u".-..----"},
      {192, shift::None, u" ö ---.", u"---."},
      {49, shift::None, nullptr, nullptr},  // the top-row 1
      {key::Return, shift::None, nullptr, nullptr},
      {key::Back, shift::None, nullptr, nullptr},
      {key::Left, shift::None, nullptr, nullptr},
      {key::F(5), shift::None, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto entry = KeyMorseTable(c.code, c.shift);
    ASSERT_EQ(entry.has_value(), c.shown != nullptr) << c.code;
    if (!entry) continue;
    EXPECT_EQ(TextView(entry->shown), TextView(c.shown)) << c.code;
    EXPECT_EQ(TextView(entry->signs), TextView(c.signs)) << c.code;
  }
  const auto space = KeyMorseTable(key::Space, shift::None);
  ASSERT_TRUE(space);
  EXPECT_EQ(space->shown, nullptr);
  EXPECT_DOUBLE_EQ(space->pause, 0.68);
}

struct KeyEchoTest : testing::PlaybackTest {
  KeyEchoTest() { player().Text14.setFocus(); }
  void type(TextView keys) {
    rt.run([&] { rt.sendKeys(keys); });
  }
  // Ticks the sounding echo; its save prompt leaves the focus in the playback box.
  void soundEcho() { player().Check5.setValue(1); }
  Text shown() { return player().Text13.text(); }
};

TEST_F(KeyEchoTest, TheCharacterLandsFirstAndItsEchoFollows) {
  soundEcho();
  const double t0 = now();
  type(u"a");
  bool landedFirst = false;
  at(t0 + 0.1, [&] {
    landedFirst = player().Text14.text() == u"a" && player().Text9.text() == u"a" &&
                  shown() == u"abc .- -... -.-. ";
  });
  rt.advance(2.0);
  EXPECT_TRUE(landedFirst);
  EXPECT_EQ(shown(), u" A .-");
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 150}, {"strich", 300}}));
}

TEST_F(KeyEchoTest, EveryKeyWaitsBeforeAndAfterItsSigns) {
  // The key runs inside the first wait of an "e" typed before it; the "e" goes on with its own
  // dot once the key's last wait is over, so its dot tells how long the key's echo waited.
  soundEcho();
  struct Case {
    const char16_t* key;
    Cues cues;    // after the key was typed
    double busy;  // seconds of waiting in all
  };
  const Case cases[] = {
      {u"a", {{"punkt", 150}, {"strich", 300}}, 0.99},
      // X: 0.3 seconds after its first dash, 0.345 after the last
      {u"x", {{"strich", 150}, {"punkt", 450}, {"punkt", 600}, {"strich", 750}}, 1.44},
      {u" ", {}, 0.15 + 0.68 + 0.345},
      {u"{ENTER}", {}, 0.495},
  };
  for (const Case& c : cases) {
    const double t0 = now();
    type(u"e");
    at(t0 + 0.1, [&] { type(c.key); });
    rt.advance(c.busy + 1.0);
    Cues expected;
    for (const Cue& cue : c.cues) expected.push_back({cue.name, cue.ms + 100});
    expected.push_back({"punkt", std::lround((0.1 + c.busy) * 1000)});
    EXPECT_EQ(cuesSince(t0), expected) << toUtf8(c.key);
    rt.log().clear();
  }
}

TEST_F(KeyEchoTest, WithoutItsBoxTheEchoOnlyShows) {
  const double t0 = now();
  type(u"s");
  rt.advance(1.0);
  EXPECT_EQ(shown(), u" S ...");
  EXPECT_TRUE(cuesSince(t0).empty());
  type(u" ");
  rt.advance(1.0);
  EXPECT_EQ(shown(), u" S ...");  // the space bar keeps the display
}

TEST_F(KeyEchoTest, AKeyDuringAnEchoIsEchoedInsideIt) {
  soundEcho();
  const double t0 = now();
  type(u"e");
  at(t0 + 0.1, [&] { type(u"t"); });
  rt.advance(3.0);
  // T's echo runs inside E's first wait: T at 0.25 s, then E when T's waits are over, at
  // 0.1 + 0.15 + 0.345 + 0.345 = 0.94 s.
  EXPECT_EQ(cuesSince(t0), (Cues{{"strich", 250}, {"punkt", 940}}));
  EXPECT_EQ(shown(), u" E .");
  EXPECT_EQ(player().Text14.text(), u"et");
}

TEST_F(KeyEchoTest, KeysAtMachineSpeedLandAtOnceAndEachSoundsItsEcho) {
  // Each key is echoed inside the echo before it, the last key's first; every echo then plays its
  // dot and its waits in full, 0.495 seconds each, however many wait their turn.
  soundEcho();
  const double t0 = now();
  constexpr int kKeys = 300;
  for (int i = 0; i < kKeys; ++i) userInputAt(t0 + i * 0.001, [this] { userTypes(u'e'); });
  rt.advance(kKeys * 0.001 + 0.01);
  EXPECT_EQ(player().Text14.text(), Text(kKeys, u'e')) << "every key in the box at once";
  EXPECT_LE(rt.loop().nesting(), 1);
  rt.advance(kKeys * 0.5 + 1.0);
  const Cues cues = cuesSince(t0);
  ASSERT_EQ(cues.size(), static_cast<size_t>(kKeys));
  EXPECT_EQ(cues.front(), (Cue{"punkt", (kKeys - 1) + 150}));
  for (size_t i = 1; i < cues.size(); ++i)
    ASSERT_EQ(cues[i].ms - cues[i - 1].ms, 495) << "echo " << i;
  EXPECT_EQ(shown(), u" E .");
}

// Typed faster than an echo's first wait, each key is echoed inside the one before, however much
// later the output hears the echoes' schedule: "ha" at 30 ms a key sounds A's ".-" and then H's
// "....", each sign whole; the display shows each key as its first sign is heard.
TEST_F(KeyEchoTest, KeysTypedFastNestTheirEchoesAsWaitsNest) {
  soundEcho();
  hearScheduleLater();
  const double t0 = now();
  userInputAt(t0, [this] { userTypes(u'h'); });
  userInputAt(t0 + 0.03, [this] { userTypes(u'a'); });
  // A: its wait ends at 180 ms, ".-" and its waits to 1020 ms; then H from there.
  const std::vector<std::pair<long, std::string>> display = {
      {254, "abc .- -... -.-. "}, {256, " A .-"}, {1094, " A .-"}, {1096, " H ...."}};
  std::vector<long> moments;
  for (const auto& [ms, text] : display) moments.push_back(ms);
  EXPECT_EQ(sample(t0, moments, [this] { return toUtf8(shown()); }), display);
  rt.advance(3.0);
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 255},
                                 {"strich", 405},
                                 {"punkt", 1095},
                                 {"punkt", 1245},
                                 {"punkt", 1395},
                                 {"punkt", 1545}}));
}

TEST_F(KeyEchoTest, FiveKeysTypedFastEchoLastKeyFirst) {
  soundEcho();
  hearScheduleLater();
  const double t0 = now();
  const Text word = u"paris";
  for (size_t i = 0; i < word.size(); ++i)
    userInputAt(t0 + 0.03 * static_cast<double>(i), [this, c = word[i]] { userTypes(c); });
  rt.advance(8.0);
  std::string signs;
  const Cues cues = cuesSince(t0);
  for (size_t i = 0; i < cues.size(); ++i) {
    signs += cues[i].name == "punkt" ? "." : "-";
    if (i + 1 < cues.size())
      EXPECT_GE(cues[i + 1].ms - cues[i].ms, cues[i].name == "punkt" ? 150 : 300)
          << "sign " << i << " is cut";
  }
  // Each key nests in the wait of the one before: the last typed sounds first.
  EXPECT_EQ(signs, std::string("...") + ".." + ".-." + ".-" + ".--.");
}

TEST_F(KeyEchoTest, ClosingTheWindowDuringAnEchoLeavesItClosed) {
  soundEcho();
  type(u"b");
  at(now() + 0.2, [&] { player().Command12.press(); });
  rt.advance(3.0);
  EXPECT_FALSE(rt.isOpen<morse>());
}

TEST_F(KeyEchoTest, ItsBoxGivesThePlaybackBoxTheFocus) {
  player().List6.setFocus();
  player().Check5.userClick();
  EXPECT_EQ(player().activeControl(), &player().Text14);
  rt.fire(player().Check5.MouseMove, MouseButton::Left, 0, 1.0, 1.0);
  EXPECT_EQ(player().Label22.caption(), u"Bei Tasteneingabe Audio-Morse-Code erzeugen. Ist aktiv!");
}

}  // namespace
}  // namespace qkv
