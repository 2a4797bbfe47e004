// The eight sound styles: "SOS" in each, timed by the waits each style specifies, the indicator
// lights, the channels of "Extra L+R.", and the gaps the user sets.
#include "morse/sound_styles.h"

#include "playback_fixture.h"

namespace qkv {
namespace {

using testing::Cue;
using Cues = std::vector<Cue>;

// Adds two helpers over PlaybackTest. choose picks a style as a user click would, so the style's
// gaps get set. playSos types and starts the "SOS" that most tests here measure from.
struct SoundStylesTest : testing::PlaybackTest {
  // Chooses the style by its button, so that its click sets the style's gaps.
  void choose(int style) {
    // Ticks another button first, so that ticking the wanted one is always a change, even when
    // that style was already chosen. Style 0 uses button 1 as the other button, and every other
    // style uses button 0.
    player().Option7[style == 0 ? 1 : 0].setValue(true);
    player().Option7[style].setValue(true);
  }
  // Returns the time that start() gives back; every expected cue time is counted in ms from that
  // moment.
  double playSos() {
    typeText(u"SOS");
    return start();
  }
};

// "SOS" plus Start's blank: three dots, a letter gap, three dashes, a letter gap, three dots and
// a word gap. The times are the sums of the style's waits: a sign's wait runs from its sound to
// the next token, a gap adds its caption's seconds.
struct SosCase {
  const char* name;
  // Index into Option7, passed to choose.
  int style;
  // The sounds in the order they play, each with its ms after Start.
  Cues cues;
  long lastStepEnds;  // ms: the word gap's end
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const SosCase& c, std::ostream* out) {
  *out << c.name;
}

// Builds one cue per entry of ms. Entries 3 to 5 (i / 3 == 1) take the dash sound and all others
// the dot. For example, i = 4 gives 4 / 3 = 1, so S1's cue at 2600 is "strich25s".
Cues sos(const char* dot, const char* dash, std::vector<long> ms) {
  Cues cues;
  for (size_t i = 0; i < ms.size(); ++i) cues.push_back({i / 3 == 1 ? dash : dot, ms[i]});
  return cues;
}

// Worked from the style's gaps, using S1 (letter gap 0.7 s, word gap 0.2 s, dot wait 400, dash
// wait 700). The dots fall at 0, 400, 800, and the first dash at 800+400+700 = 1900. The dots
// after it start at 3300+700+700 = 4700. The end is 5500+400+200 = 6100. Drum is written out
// because a "pipOk" tone sits in each letter gap.
const SosCase kSosCases[] = {
    {"S1", 0, sos("punkt25s", "strich25s", {0, 400, 800, 1900, 2600, 3300, 4700, 5100, 5500}),
     6100},
    {"S2", 1, sos("punkt50s", "strich50s", {0, 160, 320, 1080, 1480, 1880, 2880, 3040, 3200}),
     3610},
    {"Speed100", 2, sos("punkt100s", "strich100s", {0, 58, 116, 184, 355, 526, 707, 765, 823}),
     901},
    {"Speed150", 3, sos("punkt150m", "strich150m", {0, 35, 70, 115, 295, 475, 665, 700, 735}), 790},
    {"Drum",
     4,
     {{"TrommelPunktL", 0},
      {"TrommelPunktL", 104},
      {"TrommelPunktL", 208},
      {"pipOk", 312},
      {"TrommelStrichR", 570},
      {"TrommelStrichR", 728},
      {"TrommelStrichR", 886},
      {"pipOk", 1044},
      {"TrommelPunktL", 1302},
      {"TrommelPunktL", 1406},
      {"TrommelPunktL", 1510}},
     1664},
    // Each sign first waits 0.2 seconds for its channel.
    {"ExtraLR", 5,
     sos("punkt100m", "strich100m", {200, 460, 720, 990, 1370, 1750, 2140, 2400, 2660}), 2820},
    {"Extra", 6,
     sos("extra-punkt", "extra-strich", {0, 120, 240, 370, 770, 1170, 1580, 1700, 1820}), 2040},
    {"Normal", 7, sos("punkt", "strich", {0, 150, 300, 460, 860, 1260, 1670, 1820, 1970}), 2220},
};

struct SosInEveryStyle : SoundStylesTest, ::testing::WithParamInterface<SosCase> {};

TEST_P(SosInEveryStyle, PlaysOnTheStylesScheduleAndEndsThreeSecondsLater) {
  const SosCase& c = GetParam();
  choose(c.style);
  rt.log().clear();
  const double t0 = playSos();
  EXPECT_EQ(player().Check12.value(), 0);

  // Stops 1 ms short of three seconds after the word gap ends. For Normal that is 2.220 + 2.999 =
  // 5.219 s, so the flag must still be 0 here.
  rt.advance(c.lastStepEnds / 1000.0 + 2.999);
  EXPECT_EQ(cuesSince(t0), c.cues);
  EXPECT_EQ(player().Check12.value(), 0);
  // This last millisecond reaches the three-second mark exactly.
  rt.advance(0.001);
  EXPECT_EQ(player().Check12.value(), 1);  // Timer10, 3 s after the last step
  // SOS plus Start's blank gives twelve tokens: nine signs, two letter gaps and the word gap.
  // Index 11 is therefore the last one.
  EXPECT_EQ(player().List6.listIndex(), 11);
}

// Names each instance after its case, such as ".../S1" or ".../Drum".
INSTANTIATE_TEST_SUITE_P(Styles, SosInEveryStyle, ::testing::ValuesIn(kSosCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Where the output hears the schedule 75 ms after it was due, as the running program's does,
// every light shows with its sign: 20 ms into each sign heard, its own light alone is on.
TEST_P(SosInEveryStyle, EachLightShowsWithItsSignHeard) {
  const SosCase& c = GetParam();
  choose(c.style);
  // Shifts what the output hears by kLeadMs, as the comment above describes. Both the sampling
  // moments and the heard cues below are moved by the same amount.
  hearScheduleLater();
  rt.log().clear();
  std::vector<long> moments;
  std::vector<std::pair<long, std::string>> expected;
  for (const Cue& cue : c.cues) {
    // Samples 20 ms into each heard sign. For example, Normal's first dash is due at 460 and is
    // sampled at 460 + kLeadMs + 20.
    moments.push_back(cue.ms + kLeadMs + 20);
    // "pipOk" shows ','. Any name containing "unkt" shows '.', which covers "punkt",
    // "TrommelPunktL" and "extra-punkt". Every other name is a dash sound and shows '-'.
    const char light = cue.name == "pipOk"                          ? ','
                       : cue.name.find("unkt") != std::string::npos ? '.'
                                                                    : '-';
    expected.push_back({moments.back(), std::string(1, light)});
  }
  const double t0 = now();
  typeText(u"SOS");
  // Starts playback from the button inside the runtime instead of through start(). t0 is taken
  // before typing, so all moments are counted from there.
  rt.run([&] { player().Command19.press(); });
  EXPECT_EQ(sample(t0, moments, [this] { return lights(); }), expected);
  // The heard cues are the schedule's own cues, each moved later by the lead.
  Cues heard = c.cues;
  for (Cue& cue : heard) cue.ms += kLeadMs;
  EXPECT_EQ(cuesSince(t0), heard);
}

TEST_F(SoundStylesTest, EachLightShowsWhileItsTokenPlays) {
  choose(7);
  const double t0 = playSos();
  // (time in ms after Start, the lights on then), looked at while the steps wait
  const std::pair<long, std::string> samples[] = {{75, "."},   {455, ","},  {600, "-"},
                                                  {1665, ","}, {2150, "w"}, {2300, ""}};
  // With Normal's schedule: 75 falls in the first dot (0 to 150), and 455 in the letter gap (450
  // to 460). 600 falls in the first dash (460 to 860), 1665 in the second letter gap (1660 to
  // 1670), and 2150 in the word gap (2120 to 2220). At 2300 playback is over and no light is on.
  std::vector<std::pair<long, std::string>> seen;
  for (const auto& sample : samples) {
    const long ms = sample.first;
    // Captures ms by value because the callback runs later, during rt.advance, after this loop
    // iteration is gone.
    at(t0 + ms / 1000.0, [&, ms] { seen.push_back({ms, this->lights()}); });
  }
  rt.advance(3.0);
  EXPECT_EQ(seen,
            (std::vector<std::pair<long, std::string>>(std::begin(samples), std::end(samples))));
}

TEST_F(SoundStylesTest, ExtraLeftRightSendsDotsLeftAndDashesRightAndOpensBothAtTheWordGap) {
  choose(5);
  // Gives the volume timer time to apply the style change before the levels are read.
  rt.advance(0.02);
  EXPECT_DOUBLE_EQ(fakes.sound.left(), 22767 / 65535.0);  // a style change: &H58EF both sides
  EXPECT_DOUBLE_EQ(fakes.sound.right(), 22767 / 65535.0);
  rt.log().clear();
  const double t0 = playSos();
  rt.advance(3.0);
  // Exactly four requests: one per side switch and the opening at the end. Both the count and the
  // order matter.
  const auto volumes = rt.log().of("volume");
  ASSERT_EQ(volumes.size(), 4u);
  // (detail, the step that asks for it in ms after Start); the volume timer applies it within
  // its 10 ms.
  const std::pair<const char*, double> expected[] = {
      {"0.347 0.000", 0}, {"0.000 0.347", 790}, {"0.347 0.000", 1940}, {"0.347 0.347", 2820}};
  // Each due time is a sign's cue less the 0.2 s channel wait. The first dash is heard at 990, so
  // its request is at 790. The last dots are heard at 2140, so theirs is at 1940. 2820 is the word
  // gap's end. 0.347 is 22767/65535 to three places.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(toUtf8(volumes[i].detail), expected[i].first);
    const double ms = (volumes[i].time - t0) * 1000;
    // The bounds allow the volume timer's 10 ms, plus a small margin for floating-point error.
    EXPECT_GE(ms, expected[i].second - 0.001) << i;
    EXPECT_LE(ms, expected[i].second + 10.001) << i;
  }
}

TEST_F(SoundStylesTest, APlaybackEndingOnADashLeavesTheLeftChannelSilent) {
  choose(5);
  player().Text6.setText(u".-");
  player().Command13.press();
  rt.advance(2.0);
  // No word gap follows here to open both sides, so the dash's setting, left closed, is the last
  // one applied.
  EXPECT_EQ(fakes.sound.left(), 0.0);
  EXPECT_DOUBLE_EQ(fakes.sound.right(), 22767 / 65535.0);
}

TEST_F(SoundStylesTest, AStyleChangeSetsItsGapsUntilTheUserSetsOthers) {
  struct Case {
    int style;
    const char16_t *letterGap, *wordGap;
  };
  // Each style overwrites both gap captions, whatever the previous style had set.
  for (const Case& c : {Case{0, u"0.7", u"0.2"}, Case{2, u"0.01", u"0.02"},
                        Case{4, u"0.1", u"0.05"}, Case{7, u"0.01", u"0.1"}}) {
    choose(c.style);
    EXPECT_EQ(player().Label19.caption(), c.letterGap) << c.style;
    EXPECT_EQ(player().Label20.caption(), c.wordGap) << c.style;
  }
  // Picking a list entry writes the letter gap caption and also announces it in Label22.
  player().Combo1.setListIndex(13);  // "0.2"
  EXPECT_EQ(player().Label19.caption(), u"0.2");
  EXPECT_EQ(player().Label22.caption(), u"0.2 Sekunden. Zwischen den Buchstaben!");
  player().Combo1.setText(u"0.33");
  EXPECT_EQ(player().Label19.caption(), u"0.33");
  // Slider value 3 shows as a 0.3 s word gap.
  player().Slider2.setValue(3);
  EXPECT_EQ(player().Label20.caption(), u"0.3");
  // Choosing a style again replaces the user's gaps with the style's own.
  choose(2);
  EXPECT_EQ(player().Label19.caption(), u"0.01");
  EXPECT_EQ(player().Label20.caption(), u"0.02");
}

TEST(GapSeconds, DigitsWithOnePointOrCommaAreSecondsAndAnythingElseNoWait) {
  struct Case {
    const char16_t* caption;
    std::optional<double> seconds;
  };
  // Only plain digits with at most one '.' or ',' are accepted. A sign, an exponent, a leading
  // blank, empty text, a lone point or a second point all give no value. "0.00" is a number,
  // namely zero.
  const Case cases[] = {
      {u"0.7", 0.7},         {u"0,7", 0.7},       {u"0.01", 0.01},        {u"3", 3.0},
      {u".5", 0.5},          {u"0.00", 0.0},      {u"abc", std::nullopt}, {u"1e3", std::nullopt},
      {u"-1", std::nullopt}, {u"", std::nullopt}, {u".", std::nullopt},   {u"1.2.3", std::nullopt},
      {u" 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(gapSeconds(c.caption), c.seconds) << toUtf8(c.caption);
}

TEST_F(SoundStylesTest, AGapThatIsNoNumberGivesNoWait) {
  choose(7);
  // Both captions end with the same result: the letter gap adds nothing. The second E follows at
  // 150, the dot's own wait. With style 7's 0.01 s gap it would come at 160.
  for (const char16_t* caption : {u"abc", u"0.00"}) {
    player().Label19.setCaption(caption);
    rt.log().clear();
    typeText(u"EE");
    const double t0 = start();
    rt.advance(1.0);
    const Cues cues = cuesSince(t0);
    EXPECT_EQ(cues, (Cues{{"punkt", 0}, {"punkt", 150}})) << toUtf8(caption);
  }
}

TEST_F(SoundStylesTest, MonoChoosesTheMonoSoundsOfTheTwoSlowestStylesOnly) {
  // Unticking Check10 switches to mono, as its caption says.
  player().Check10.setValue(0);
  EXPECT_EQ(player().Check10.caption(), u"Mono Morsen");
  struct Case {
    int style;
    Cues cues;
  };
  // Styles 0 and 1 change to their "m" sounds, while style 2 keeps its "s" sounds. ".-" has no
  // gap, so the dash follows after the dot's wait alone (400 for S1).
  for (const Case& c : {Case{0, {{"punkt25m", 0}, {"strich25m", 400}}},
                        Case{1, {{"punkt50m", 0}, {"strich50m", 160}}},
                        Case{2, {{"punkt100s", 0}, {"strich100s", 58}}}}) {
    choose(c.style);
    player().Text6.setText(u".-");
    rt.log().clear();
    const double t0 = now();
    player().Command13.press();
    rt.advance(2.0);
    EXPECT_EQ(cuesSince(t0), c.cues) << c.style;
  }
}

TEST_F(SoundStylesTest, TheDrumWithoutTheToneBetweenLettersOnlyWaits) {
  choose(4);
  // Unticking Check11 drops the "pipOk" tone between letters.
  player().Check11.setValue(0);
  EXPECT_EQ(player().Check11.toolTip(), u"Zwischen Buchstaben kein Ton!");
  player().Text6.setText(u". .");
  const double t0 = now();
  player().Command13.press();
  rt.advance(1.0);
  // The blank in ". ." is a letter gap: 104 for the dot plus the drum's 0.1 s gap gives 204, with
  // no tone in between.
  EXPECT_EQ(cuesSince(t0), (Cues{{"TrommelPunktL", 0}, {"TrommelPunktL", 204}}));
  EXPECT_EQ(player().Check11.caption(), u"Leer-Ton Aus");
}

TEST_F(SoundStylesTest, AClickOnALightShowsItWhiteUntilTheNextStep) {
  player().Text6.setText(u".");
  player().Command13.press();
  rt.advance(1.0);
  ASSERT_EQ(player().Label16.backColor(), kBlack);
  // A click turns the light white, and the next playback step sets it black again.
  player().Label16.userClick();
  EXPECT_EQ(player().Label16.backColor(), kWhite);
  player().Command13.press();
  // 50 ms into the next playback is enough for its first step to repaint the light.
  rt.advance(0.05);
  EXPECT_EQ(player().Label16.backColor(), kBlack);
}

TEST_F(SoundStylesTest, HoverAndHelpTextsFollowTheChosenStyle) {
  // Fires a plain mouse move over a single control. A control array's move event also takes the
  // button index first.
  auto hover = [&](Control& control) {
    rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0);
  };
  choose(0);
  // Hovers button 3, but the caption names the chosen style (S1), not the hovered one.
  rt.fire(player().Option7.MouseMove, 3, MouseButton::Left, 0, 1.0, 1.0);
  EXPECT_EQ(player().Label22.caption(),
            u"Ausgewählt: S1. : Stufe 1.: langsamste Geschwindigkeit. Stereo Morsen ist aktiv. ");
  EXPECT_EQ(player().Option7[4].toolTip(), u"Trommel Ton");
  hover(player().Command19);
  EXPECT_EQ(player().Command19.toolTip(),
            u"Morsen mit: Geschwindigkeit 25, Start-[F5], Feld danach Löschen.");
  // Style 6 gives Command19 a different tooltip than style 0 does.
  choose(6);
  hover(player().Command19);
  EXPECT_EQ(player().Command19.toolTip(), u"Start-[F5], mit [F6] Textfeld danach löschen.");
  // Hovering Label21 reports the current word gap caption.
  hover(player().Label21);
  EXPECT_EQ(player().Label22.caption(),
            u"Worte: Pause zwischen den Worte mit Schieberegler einstellbar . Zur Zeit: 0.1 "
            u"Sekunden .");
}

}  // namespace
}  // namespace qkv
