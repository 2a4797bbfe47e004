// Morse playback: the token list, Start and Stop, the walk's steps from the loop, the end
// handling, the channel volumes, and a received chat line that never reaches the command field.
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "playback_fixture.h"

namespace qkv {
namespace {

using testing::Cue;
using Cues = std::vector<Cue>;

struct PlaybackTest : testing::PlaybackTest {
  // The design's style "Normal." with its own gaps: letter gap 0.01, word gap 0.1 seconds.
  PlaybackTest() {
    player().Option7[0].setValue(true);
    player().Option7[7].setValue(true);
    rt.log().clear();
  }
  // "SOS" and Start's blank in "Normal.", from Start on.
  static Cues sos(long from = 0) {
    Cues cues;
    const long ms[] = {0, 150, 300, 460, 860, 1260, 1670, 1820, 1970};
    for (int i = 0; i < 9; ++i) cues.push_back({i / 3 == 1 ? "strich" : "punkt", from + ms[i]});
    return cues;
  }
};

TEST_F(PlaybackTest, ThePagesMorseTextBecomesTokens) {
  struct Case {
    const char16_t* morse;
    std::vector<Text> tokens;
  };
  const Case cases[] = {
      {u".- -...", {u"punkt", u"strich", u",", u"strich", u"punkt", u"punkt", u"punkt"}},
      {u"-   .", {u"strich", u"leer", u"punkt"}},  // a word gap takes the letter gap's place
      {u"-  .", {u"strich", u",", u",", u"punkt"}},
      {u"-    .", {u"strich", u"leer", u",", u"punkt"}},
      {u"-     .", {u"strich", u"leer", u",", u",", u"punkt"}},
      {u"-      .", {u"strich", u"leer", u"leer", u"punkt"}},
      {u"- ", {u"strich", u","}},
      {u"", {u""}},
  };
  for (const Case& c : cases) {
    player().Text6.setText(c.morse);
    player().Command13.press();
    EXPECT_EQ(tokens(), c.tokens) << toUtf8(c.morse);
  }
}

TEST_F(PlaybackTest, StartOnAnEmptyBoxAsksForATextAndPlaysNothing) {
  start();
  rt.advance(3.0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, u"Zuerst müssen Sie einen Text in das Textfeld schreiben");
  EXPECT_TRUE(player().Text14.hasFocus());
  EXPECT_TRUE(cuesSince(0).empty());
  EXPECT_EQ(player().Check12.value(), 1);
}

TEST_F(PlaybackTest, StartTwicePlaysTheTextTwiceFromItsFirstToken) {
  typeText(u"E");
  const double first = start();
  rt.advance(3.0);
  const double second = start();
  rt.advance(3.0);
  EXPECT_EQ(player().Text14.text(), u"E  ");
  EXPECT_EQ(cuesSince(first),
            (Cues{{"punkt", 0}, {"punkt", std::lround((second - first) * 1000)}}));
}

TEST_F(PlaybackTest, StartWhilePlayingAbandonsTheWaitingStepAndBeginsAgain) {
  typeText(u"SOS");
  const double t0 = start();
  at(t0 + 0.2, [&] { player().Command19.press(); });  // while the second dot waits
  rt.advance(5.0);
  Cues expected{{"punkt", 0}, {"punkt", 150}};
  for (const Cue& cue : sos(200)) expected.push_back(cue);
  EXPECT_EQ(cuesSince(t0), expected);
}

TEST_F(PlaybackTest, F5AndF6InThePlaybackBoxSoundTheFirstSignAsSoonAsAClickOnStart) {
  // The keys' own echoes (no Morse entry, 0.495 seconds of waits) run beside the walk, not
  // before it.
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"a click on Start-[F5]", [this] { player().Command19.userClick(); }},
      {"F5", [this] { rt.userKey(KeyStroke::plain(key::F(5))); }},
      {"F6", [this] { rt.userKey(KeyStroke::plain(key::F(6))); }},
  };
  std::vector<long> firstSigns;
  for (const Case& c : cases) {
    typeText(u"SOS");
    player().Text14.setFocus();
    rt.advance(5.0);  // the end handling of the walk before
    const double t0 = now();
    userInputAt(t0, c.start);
    rt.advance(2.5);
    const Cues cues = cuesSince(t0);
    EXPECT_EQ(cues, sos()) << c.name;
    firstSigns.push_back(cues.empty() ? -1 : cues.front().ms);
    rt.advance(5.0);
    rt.log().clear();
  }
  for (size_t i = 1; i < firstSigns.size(); ++i)
    EXPECT_LE(std::abs(firstSigns[i] - firstSigns[0]), 10) << cases[i].name;
}

TEST_F(PlaybackTest, StopLetsTheCurrentSignEndAndTheEndHandlingFollow) {
  typeText(u"SOS");
  const double t0 = start();
  at(t0 + 0.2, [&] { player().Command18.press(); });
  rt.advance(3.299);
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 0}, {"punkt", 150}}));
  EXPECT_EQ(player().List6.listCount(), 0);
  EXPECT_EQ(player().Check12.value(), 0);
  rt.advance(0.001);  // 3 s after the interrupted step ended at 0.3 s
  EXPECT_EQ(player().Check12.value(), 1);
}

// Where the output hears the walk 75 ms after it was due, as the running program's does, a step
// can have handed its sign over and not be heard yet when Stop comes. "EEEE": dots heard at 75,
// 235, 395 and 555 ms, each with its letter gap 150 ms after it; the walk's logic is 75 ms ahead.
TEST_F(PlaybackTest, StopLetsTheHeardSignOrGapFinishAndNothingFollows) {
  hearScheduleLater();
  struct Case {
    const char* name;
    long stopAt;  // ms after Start
    Cues heard;
    std::vector<std::pair<long, std::string>> lights;
  };
  const Case cases[] = {
      {"in the first dot, heard",
       100,
       {{"punkt", 75}},
       {{80, "."}, {224, "."}, {226, ""}, {240, ""}, {400, ""}}},
      // The letter gap and the second dot were handed over at 150 and 160 ms, to be heard at 225
      // and 235 ms: the dot heard finishes, and neither of them nor their lights come.
      {"in the first dot, heard, the gap and the next dot handed over",
       170,
       {{"punkt", 75}},
       {{200, "."}, {230, ""}, {240, ""}, {300, ""}, {400, ""}}},
      {"in the letter gap, heard, the next dot handed over",
       230,
       {{"punkt", 75}},
       {{200, "."}, {232, ","}, {236, ""}, {300, ""}, {400, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.advance(5.0);
    rt.log().clear();
    typeText(u"EEEE");
    const double t0 = start();
    at(t0 + c.stopAt / 1000.0, [&] { player().Command18.press(); });
    std::vector<long> moments;
    for (const auto& [ms, on] : c.lights) moments.push_back(ms);
    EXPECT_EQ(sample(t0, moments, [this] { return lights(); }), c.lights);
    rt.advance(3.0);
    EXPECT_EQ(cuesSince(t0), c.heard);
  }
}

// A new walk over a running one takes back what the old one handed over and is not heard yet;
// the new walk's rhythm is its own from its first sign.
TEST_F(PlaybackTest, StartOverARunningWalkTakesBackWhatIsNotHeardYet) {
  hearScheduleLater();
  typeText(u"EEEE");
  const double t0 = start();
  at(t0 + 0.17, [&] { player().Command19.press(); });  // the second dot, heard at 235, handed over
  rt.advance(3.0);
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 75},
                                 {"punkt", 170 + 75},
                                 {"punkt", 170 + 235},
                                 {"punkt", 170 + 395},
                                 {"punkt", 170 + 555}}));
}

TEST_F(PlaybackTest, ClosingMidWalkLeavesNoWindowBehind) {
  typeText(u"SOS");
  const double t0 = start();
  at(t0 + 0.2, [&] { player().Command12.press(); });
  rt.advance(6.0);
  EXPECT_FALSE(rt.isOpen<morse>());
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 0}, {"punkt", 150}}));
}

TEST_F(PlaybackTest, TheWalkGoesOnWhileAnotherWindowIsActive) {
  typeText(u"SOS");
  const double t0 = start();
  at(t0 + 0.2, [&] { rt.form<hilfe1>().show(); });
  rt.advance(2.5);
  EXPECT_EQ(cuesSince(t0), sos());
  EXPECT_EQ(rt.activeForm(), &rt.form<hilfe1>());
}

TEST_F(PlaybackTest, AStrayTokenStopsTheWalkAndAClickPlaysOnBehindIt) {
  player().Text6.setText(u". x .-");
  const double t0 = now();
  player().Command13.press();
  rt.advance(3.0);
  EXPECT_EQ(tokens(), (std::vector<Text>{u"punkt", u",", u"x,", u"punkt", u"strich"}));
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 0}}));
  const double t1 = now();
  player().List6.setListIndex(3);
  rt.advance(3.0);
  EXPECT_EQ(cuesSince(t1), (Cues{{"punkt", 0}, {"strich", 150}}));
}

TEST_F(PlaybackTest, TwoEqualTokensInARowBothSound) {
  player().Text6.setText(u"..");
  const double t0 = now();
  player().Command13.press();
  rt.advance(1.0);
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 0}, {"punkt", 150}}));
}

// "E" gives one dot and a letter gap, "A" two signs; Start's blank adds the final word gap.
TEST_F(PlaybackTest, AtMost1501TokensPlay) {
  typeText(Text(749, u'E') + u"A");  // 751 signs, 749 letter gaps, one word gap
  const double t0 = start();
  ASSERT_EQ(player().List6.listCount(), 1501);
  rt.advance(200.0);
  EXPECT_EQ(cuesSince(t0).size(), 751u);
  EXPECT_EQ(player().List6.listIndex(), 1500);

  typeText(Text(751, u'E'));  // 751 dots, 750 letter gaps, one word gap
  rt.log().clear();
  start();
  rt.advance(5.0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, u"Zu viele Worte!");
  EXPECT_EQ(player().List6.listCount(), 0);
  EXPECT_TRUE(cuesSince(0).empty());
  EXPECT_EQ(player().Check12.value(), 0);  // no step ran, so nothing ticks it again
}

TEST_F(PlaybackTest, DictationPlaysEveryChangeAndEndsWithTwoEndTones) {
  player().Check6.setValue(1);
  const double t0 = now();
  player().Text14.setText(u"E");  // no Start: the change plays
  rt.advance(10.0);
  // The dot ends at 0.15 s; 2 s later the end tone and the emptied box, whose empty walk
  // restarts the end timer once more.
  EXPECT_EQ(cuesSince(t0), (Cues{{"punkt", 0}, {"ende-t", 2150}, {"ende-t", 4150}}));
  EXPECT_EQ(player().Text14.text(), u"");
}

TEST_F(PlaybackTest, DictationTypedKeyByKeyKeepsEveryCharacterInTheBox) {
  player().Check6.setValue(1);
  player().Text14.setFocus();
  rt.run([&] { rt.sendKeys(u"Hallo Welt"); });
  rt.advance(0.5);
  EXPECT_EQ(player().Text14.text(), u"Hallo Welt");
  EXPECT_TRUE(player().Text14.hasFocus());
}

TEST_F(PlaybackTest, StartByTheMouseGivesTheTokenListTheFocus) {
  typeText(u"E");
  player().Command19.setFocus();
  start();
  rt.advance(0.1);
  EXPECT_TRUE(player().List6.hasFocus());
}

TEST_F(PlaybackTest, DictationWithoutTheEndToneOnlyEmptiesTheBox) {
  player().Check6.setValue(1);
  player().Check7.setValue(0);  // its click sounds the end tone once, as a sample
  rt.log().clear();
  const double t0 = now();
  player().Text14.setText(u"T");
  rt.advance(10.0);
  EXPECT_EQ(cuesSince(t0), (Cues{{"strich", 0}}));
  EXPECT_EQ(player().Text14.text(), u"");
}

TEST_F(PlaybackTest, TheScrollValuesGiveTheChannelVolumeWords) {
  struct Case {
    int left, right;
    int leftWord, rightWord;
  };
  const Case cases[] = {
      {1000, 1000, 0x7C17, 0x7C17},
      {10000, 32767, 0x58EF, 0},
      {-30000, 1000, 62767, 0x7C17},  // below 0: above &H7FFF, the other side unchanged
  };
  for (const Case& c : cases) {
    player().VScroll1.setValue(c.left);
    player().VScroll2.setValue(c.right);
    rt.advance(0.02);
    EXPECT_DOUBLE_EQ(fakes.sound.left(), c.leftWord / 65535.0) << c.left;
    EXPECT_DOUBLE_EQ(fakes.sound.right(), c.rightWord / 65535.0) << c.right;
  }
}

// An idle window must not wake the machine: no timer of its own runs once the volumes stand, and
// a bar moved then is still applied within the volume timer's 10 ms.
TEST_F(PlaybackTest, AnIdleWindowRunsNoTimerYetAMovedVolumeBarIsAppliedWithin10Ms) {
  rt.advance(1.0);
  for (Control* control : player().controls())
    if (auto* timer = dynamic_cast<Timer*>(control))
      EXPECT_FALSE(timer->enabled() && timer->interval() > 0) << control->name();
  rt.log().clear();
  const double moved = now();
  player().VScroll2.setValue(32767);
  rt.advance(0.0101);
  EXPECT_DOUBLE_EQ(fakes.sound.right(), 0.0);
  const auto volumes = rt.log().of("volume");
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_LE(volumes[0].time - moved, 0.0101);
  EXPECT_FALSE(player().Timer9.enabled());
}

TEST_F(PlaybackTest, TheWindowStartsAtTheVolumeWord7C17OnBothSides) {
  rt.form<morse>().Command12.press();
  rt.advance(0);
  rt.form<morse>();
  rt.advance(0.02);
  EXPECT_DOUBLE_EQ(fakes.sound.left(), 0x7C17 / 65535.0);
  EXPECT_DOUBLE_EQ(fakes.sound.right(), 0x7C17 / 65535.0);
}

TEST_F(PlaybackTest, EveryPlaybackTextReachesTheCommandField) {
  typeText(u"Hallo");
  EXPECT_EQ(player().Text9.text(), u"Hallo");
  EXPECT_EQ(player().Text1Be.text(), u"hallo");  // the command field reads in lower case
  player().Text9.setText(u"");
  rt.fire(player().Text14.DblClick);
  EXPECT_EQ(player().Text9.text(), u"Hallo");
}

TEST_F(PlaybackTest, AReceivedChatLinePlaysWithoutReachingTheCommandField) {
  player().writeReceivedText(u"xzux");
  player().Text14.setSelStart(4);
  const double t0 = start();
  rt.advance(8.0);
  EXPECT_EQ(player().Text1Be.text(), u"Befehle");
  EXPECT_EQ(player().Text9.text(), u"xzux ") << "the manual text takes it, with Start's blank";
  EXPECT_EQ(cuesSince(t0).size(), 15u);  // x z u x: 4 + 4 + 3 + 4 signs
  typeText(u"pte");                      // the user's own text again
  EXPECT_EQ(player().Text1Be.text(), u"pte");
}

TEST_F(PlaybackTest, StartPutsItsBlankBehindTheSelection) {
  typeText(u"Hallo Welt");
  player().Text14.setSelStart(0);
  player().Text14.setSelLength(5);
  start();
  EXPECT_EQ(player().Text14.text(), u"Hallo  Welt");
}

TEST_F(PlaybackTest, TheSpeakingChatComesBackOnlyWhenItIsOpen) {
  if (rt.isOpen<vergleich>()) rt.run([&] { rt.form<vergleich>().unload(); });
  typeText(u"E");
  start();
  rt.advance(5.0);
  EXPECT_FALSE(rt.isOpen<vergleich>());

  auto& chat = rt.form<vergleich>();
  chat.Check3.setValue(1);
  start();
  rt.advance(5.0);
  EXPECT_TRUE(chat.visible());
  EXPECT_TRUE(chat.Text5.hasFocus());
  EXPECT_EQ(chat.top(), rt.form<Form1>().top() + 4205);
  EXPECT_EQ(chat.left(), rt.form<Form1>().left() + 4500);
}

}  // namespace
}  // namespace qkv
