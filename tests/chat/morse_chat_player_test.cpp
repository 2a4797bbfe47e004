// The Morse chat's player in virtual time: the token list, the walk on the pause timers with the
// cues at their moments, the cells, stop and repeat, the speed levels and the timing boxes.
#include "chat/morse_chat_fixture.h"

namespace qkv {
namespace {

using Cues = std::vector<testing::Cue>;
using Texts = std::vector<Text>;

// Waits of a message at the design speed (level 1): the start waits 0.2 s; each dot and dash
// flashes 0.1 s before it sounds; the pauses are 0.5 s after a dot and 1.5 s after a dash, a blank
// and the start marker.
struct MorseChatPlayerTest : testing::MorseChatFixture {
  MorseChatPlayerTest() {
    // Manual mode: the player alone, no store to lead on to.
    rt.run([&] { chat().Check2.setValue(0); });
    rt.log().clear();
  }
  // How many cues were heard from `from` until now.
  size_t heardSince(double from) {
    size_t heard = 0;
    for (const testing::Cue& cue : cuesSince(from)) heard += from + cue.ms / 1000.0 <= now() + 1e-9;
    return heard;
  }
  double play(const Text& message) {
    const double from = now();
    rt.run([&] { chat().Text2.setText(message); });
    return from;
  }
};

struct PlayCase {
  const char* name;
  Text message;
  Texts tokens;
  Cues cues;
  double endsAt;  // when the walk selects its last item
};

void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayerTable : public MorseChatPlayerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayerTable, EachTokenSoundsAtItsMoment) {
  const PlayCase& c = GetParam();
  const double from = play(c.message);
  EXPECT_EQ(tokens(), c.tokens);
  until(from + c.endsAt - 0.001);
  EXPECT_NE(chat().Label16.caption(), u"Letzter Eintrag bearbeitet!");
  until(from + c.endsAt);
  EXPECT_EQ(chat().Label16.caption(), u"Letzter Eintrag bearbeitet!");
  rt.advance(10);
  EXPECT_EQ(cuesSince(from), c.cues);
}

// Where the sound output hears the program's schedule a little later, as the running program's
// does, every cue keeps its place in the rhythm, all of them that much later.
class PlayerTableHeardLater : public PlayerTable {
 public:
  static constexpr long kLeadMs = 75;
  PlayerTableHeardLater() { fakes.sound.setScheduleLead(std::chrono::milliseconds(kLeadMs)); }
};

TEST_P(PlayerTableHeardLater, EachTokenSoundsAtItsMoment) {
  const double from = play(GetParam().message);
  rt.advance(GetParam().endsAt + 10);
  Cues later = GetParam().cues;
  for (auto& cue : later) cue.ms += kLeadMs;
  EXPECT_EQ(cuesSince(from), later);
}

const PlayCase kPlayCases[] = {
    // The first tick selects the first sign again and plays nothing.
    PlayCase{"OneDot", u".", {u"+++", u"p"}, {{"punkt-mm", 300}}, 0.8},
    PlayCase{"TwoLetters",
             u".- .",
             {u"+++", u"p", u"s", u"x", u"p"},
             {{"punkt-mm", 300}, {"strich-mm", 2400}, {"punkt-mm", 5500}},
             5.4},
    PlayCase{"Empty", u"", {u"+++", u""}, {}, 1.7},
    PlayCase{"LineEnd", u".\r\n", {u"+++", u"p", u"\r\n"}, {{"punkt-mm", 300}}, 2.3},
    // A letter stops the walk: the item plays nothing and starts no timer.
    PlayCase{"Letter", u"a.", {u"+++", u"ap"}, {}, 1.7}};

INSTANTIATE_TEST_SUITE_P(Messages, PlayerTable, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Messages, PlayerTableHeardLater, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MorseChatPlayerTest, TheNickIsAnnouncedAfterItsSigns) {
  const double from = play(u"-- : .");
  EXPECT_EQ(tokens(), (Texts{u"+++", u"s", u"s", u"x", u":x", u"p"}));
  until(from + 6.45);
  EXPECT_EQ(chat().Label6.caption(), u"Nick:");
  EXPECT_EQ(chat().Text17.text(), u"Nick:");
  EXPECT_EQ(status(), "Das war der Nick-Name:");
  rt.advance(5);
  EXPECT_EQ(cuesSince(from), (Cues{{"strich-mm", 300}, {"strich-mm", 3300}, {"punkt-mm", 7900}}));
}

TEST_F(MorseChatPlayerTest, NineDotsFillEightCellsAndTheNinthStillSounds) {
  const double from = play(u".........");
  until(from + 7.0);
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 300},
                                   {"punkt-mm", 2400},
                                   {"punkt-mm", 3000},
                                   {"punkt-mm", 3600},
                                   {"punkt-mm", 4200},
                                   {"punkt-mm", 4800},
                                   {"punkt-mm", 5400},
                                   {"punkt-mm", 6000},
                                   {"punkt-mm", 6600}}));
  EXPECT_EQ(chat().Label20.caption(), u"9");
  for (int cell = 1; cell <= 8; ++cell)
    EXPECT_EQ(chat().Picture5[cell].picture(), chat().Picture4.picture()) << cell;
}

TEST_F(MorseChatPlayerTest, ABlankClearsTheCellsASecondLater) {
  const double from = play(u". .");
  until(from + 2.35);  // the blank is selected at 2.3 s
  EXPECT_EQ(chat().Label20.caption(), u"1");
  until(from + 3.35);
  EXPECT_EQ(chat().Label20.caption(), u"0");
  EXPECT_EQ(chat().Picture5[1].picture(), chat().Picture5[0].picture());
}

TEST_F(MorseChatPlayerTest, ThePlayedSignFlashesBeforeItsSound) {
  const double from = now();
  bool flashing = false;
  size_t cuesWhileFlashing = 1;
  at(from + 0.25, [&] {
    flashing = chat().Picture2.visible();
    cuesWhileFlashing = cuesSince(from).size();
  });
  play(u".");
  EXPECT_TRUE(flashing);
  EXPECT_EQ(cuesWhileFlashing, 0u);
  EXPECT_EQ(chat().Text17.text(), u"Punkt");
  EXPECT_FALSE(chat().Picture2.visible());
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 300}}));
}

// What shows of a sign comes on the moments of its sound: where the output hears the schedule
// 75 ms later, as the running program's does, the sign word and the flash appear 0.1 s before the
// tone, the flash ends as the tone begins, and the cell fills with it.
TEST_F(MorseChatPlayerTest, WhatShowsOfASignComesWithItsSound) {
  fakes.sound.setScheduleLead(std::chrono::milliseconds(75));
  struct Seen {
    long ms;
    Text word;
    bool flashing;
    bool filled;
    size_t cues;
    bool operator==(const Seen&) const = default;
  };
  // The flash begins at 275 ms (the 0.2 s start, then the lead), the tone at 375 ms.
  const std::vector<Seen> expected = {{274, u"", false, false, 0},
                                      {276, u"Punkt", true, false, 0},
                                      {374, u"Punkt", true, false, 0},
                                      {376, u"Punkt", false, true, 1}};
  const double from = now();
  std::vector<Seen> seen;
  for (const Seen& sample : expected)
    at(from + sample.ms / 1000.0, [&, ms = sample.ms] {
      seen.push_back({ms, chat().Text17.text(), chat().Picture2.visible(),
                      chat().Picture5[1].picture() == chat().Picture4.picture(), heardSince(from)});
    });
  play(u".");
  rt.advance(1.0);
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(expected[i].ms);
    EXPECT_EQ(seen[i].word, expected[i].word);
    EXPECT_EQ(seen[i].flashing, expected[i].flashing);
    EXPECT_EQ(seen[i].filled, expected[i].filled);
    EXPECT_EQ(seen[i].cues, expected[i].cues);
  }
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 375}}));
}

TEST_F(MorseChatPlayerTest, ASignBeyondTheLimitIsRefusedWithOneBox) {
  play(Text(1501, u'.'));
  EXPECT_EQ(tokens().size(), 1502u);
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{});
  rt.log().clear();
  rt.run([&] { chat().Check2.setValue(0); });
  // While the box is open for one long message, another one raises none.
  boxes.answer(mb::Ok, 5.0);
  rt.run([&] { chat().Text2.setText(Text(1502, u'-')); });
  EXPECT_EQ(tokens(), Texts{u"+++"});
  rt.advance(0.3);
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{"Quillet-KV: Zu viele Zeichen!"});
  EXPECT_EQ(cuesSince(0), Cues{}) << "nothing plays";
}

TEST_F(MorseChatPlayerTest, OnlyOneTooManyBoxIsOpenAtATime) {
  boxes.answer(mb::Ok, 5.0);
  at(now() + 1.0, [&] { chat().Text2.setText(Text(1502, u'.')); });
  rt.run([&] { chat().Text2.setText(Text(1502, u'-')); });
  rt.advance(6.0);
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{"Quillet-KV: Zu viele Zeichen!"});
}

TEST_F(MorseChatPlayerTest, StopEndsTheMessageAndRepeatPlaysItFromItsStart) {
  const double from = play(u"...");
  until(from + 1.0);
  press(chat().Command16);  // "Piepse Stoppen" waits 0.55 s
  rt.advance(10.0);
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 300}}));
  EXPECT_EQ(chat().Text7.text(), u"5");

  const double again = now();
  press(chat().Command13);
  rt.advance(5.0);
  EXPECT_EQ(cuesSince(again), (Cues{{"punkt-mm", 1600}, {"punkt-mm", 2200}, {"punkt-mm", 2800}}))
      << "the start marker's pause, then the signs";
}

// "Wiederholung" after "Piepse Stoppen" plays the stored message again from its start marker,
// whenever the stop came: also during the start marker's pause of an earlier repeat, which leaves
// the start marker selected. With F7 and F8 as the user presses them, in either mode.
struct RepeatCase {
  const char* name;
  int automatic;
  double stopAfter;  // seconds after the first F7
};

void PrintTo(const RepeatCase& c, std::ostream* out) {
  *out << c.name;
}

class RepeatAfterStop : public MorseChatPlayerTest,
                        public ::testing::WithParamInterface<RepeatCase> {
 protected:
  void key(int code) {
    rt.run([&] { rt.sendKey(KeyStroke::plain(code)); });
  }
};

TEST_P(RepeatAfterStop, PlaysTheMessageFromItsStartMarker) {
  rt.run([&] { chat().Check2.setValue(GetParam().automatic); });
  serve(".-");
  start();
  rt.advance(6.0);  // played to its end
  press(chat().Command38);
  ASSERT_EQ(store(), Texts{u".-"});

  key(key::F(7));
  rt.advance(GetParam().stopAfter);
  key(key::F(8));
  rt.advance(1.0);  // the stop's own wait has passed
  const double again = now();
  key(key::F(7));
  rt.advance(6.0);
  EXPECT_EQ(cuesSince(again), (Cues{{"punkt-mm", 1600}, {"strich-mm", 2200}}))
      << "the start marker's pause, then the signs";
}

INSTANTIATE_TEST_SUITE_P(Stops, RepeatAfterStop,
                         ::testing::Values(RepeatCase{"AutomaticDuringTheStartMarker", 1, 0.5},
                                           RepeatCase{"ManualDuringTheStartMarker", 0, 0.5},
                                           RepeatCase{"AutomaticDuringTheSigns", 1, 1.8},
                                           RepeatCase{"ManualDuringTheSigns", 0, 1.8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelCase {
  int level;
  Text dot, dash, blank;
  int dotInterval, dashInterval;
  Text caption;
};

class SpeedLevels : public MorseChatPlayerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SpeedLevels, ButtonAndMenuItemWriteTheThreePauses) {
  const LevelCase& c = GetParam();
  for (bool byMenu : {false, true}) {
    rt.run([&] {
      for (TextBox* box : {&chat().Text8, &chat().Text9, &chat().Text10}) box->setText(u"7");
      if (byMenu) {
        chat().g[c.level].userClick();
      } else {
        Button* buttons[] = {&chat().Command20, &chat().Command17, &chat().Command18,
                             &chat().Command19, &chat().Command21, &chat().Command22,
                             &chat().Command23};
        buttons[c.level]->press();
      }
    });
    EXPECT_EQ(chat().Text8.text(), c.dot);
    EXPECT_EQ(chat().Text9.text(), c.dash);
    EXPECT_EQ(chat().Text10.text(), c.blank);
    EXPECT_EQ(chat().Timer2.interval(), c.dotInterval);
    EXPECT_EQ(chat().Timer3.interval(), c.dashInterval);
    EXPECT_EQ(chat().Timer4.interval(), c.dashInterval);
    EXPECT_EQ(chat().caption(), c.caption);
    EXPECT_EQ(status(), "Leerzeichen Pause: " + toUtf8(c.blank) + " Millisekunden.");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SpeedLevels,
    ::testing::Values(
        LevelCase{0, u"800", u"2400", u"2400", 800, 2400,
                  u"Morse-Chat: Morse-Codes abspielen mit Geschwindigkeits Stufe: 0"},
        LevelCase{1, u"500", u"1500", u"1500", 500, 1500,
                  u"Morse-Chat: [Alt+]Morse-Codes abspielen mit Geschwindigkeits Stufe: 1"},
        LevelCase{3, u"100", u"300", u"300", 100, 300,
                  u"Morse-Chat: [Alt+3] Morse-Codes abspielen mit Geschwindigkeits Stufe: 3"},
        LevelCase{6, u"0.1", u"0.3", u"0.3", 1, 3,
                  u"Morse-Chat: [Alt+6] Morse-Codes abspielen mit Geschwindigkeits Stufe: 6"}));

// The start marker's pause and the first sign's (after its flash) run side by side. The first tick
// of either is wasted: it selects the first sign again, and the timing boxes read again restart the
// other pause that runs. Where the sign's pause ends first the marker's restarts, and the second
// sign comes a whole blank pause later; where both end at once (level 4: a 0.1 s flash and a
// 50 ms dot against a 150 ms blank) the marker's, started first, ticks first and restarts the
// sign's, which brings the second sign a dot pause after it.
TEST_F(MorseChatPlayerTest, TheSecondSignComesAfterTheOtherPauseRestarted) {
  struct Case {
    int level;
    long gap;  // ms from the first sign to the second
  };
  Button* buttons[] = {&chat().Command20, &chat().Command17, &chat().Command18, &chat().Command19,
                       &chat().Command21};
  for (const Case c : {Case{0, 800 + 100 + 2400}, Case{1, 500 + 100 + 1500},
                       Case{2, 200 + 100 + 600}, Case{3, 100 + 100 + 300}, Case{4, 150 + 50}}) {
    rt.run([&] {
      buttons[c.level]->press();
      chat().Text2.setText(u"");
    });
    rt.advance(8);
    const double from = play(u"..");
    rt.advance(12);
    const Cues cues = cuesSince(from);
    ASSERT_EQ(cues.size(), 2u) << "level " << c.level;
    EXPECT_EQ(cues[1].ms - cues[0].ms, c.gap) << "level " << c.level;
  }
}

TEST_F(MorseChatPlayerTest, AtTheFastestLevelTheWalkGoesOnToTheEnd) {
  rt.run([&] { chat().Command23.press(); });
  const double from = play(u"..");
  rt.advance(1.0);
  const Cues cues = cuesSince(from);
  ASSERT_EQ(cues.size(), 2u) << "the 1 ms pauses tick, they do not stop the walk";
  EXPECT_EQ(chat().Label16.caption(), u"Letzter Eintrag bearbeitet!");
}

struct TimingCase {
  const char16_t* text;
  std::optional<int> interval;
};

class TimingTexts : public MorseChatPlayerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimingTexts, AreReadByTheGermanNumberFormat) {
  EXPECT_EQ(timingBoxInterval(GetParam().text), GetParam().interval);
  rt.run([&] { chat().Text8.setText(GetParam().text); });
  EXPECT_EQ(chat().Timer2.interval(), GetParam().interval.value_or(500))
      << "no number leaves the interval";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimingTexts,
    ::testing::Values(TimingCase{u"500", 500}, TimingCase{u"1.500", 1500}, TimingCase{u"0.1", 1},
                      TimingCase{u"1,5", 2}, TimingCase{u"2,5", 2}, TimingCase{u"0,5", 0},
                      TimingCase{u"abc", std::nullopt}, TimingCase{u"", std::nullopt},
                      TimingCase{u"70000", std::nullopt}, TimingCase{u"-5", std::nullopt}));

}  // namespace
}  // namespace qkv
