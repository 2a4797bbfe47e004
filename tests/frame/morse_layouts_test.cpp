// The Morse window's layouts as each opener applies them: what the window shows, where it goes
// and which of its handlers run, in order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "accessories/clipboard_monitor.h"
#include "frame/morse_layouts.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "launch_fixture.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using Kind = MorseLayoutStep::Kind;
constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

// What the help label says when the layout gives the mouse key the focus.
const std::string kOnTheKey =
    "Label22 Linke-Maus-Taste ein Punkt, Rechte-Maus-Taste ein Strich ! Das Leerzeichen erfolgt "
    "automatisch. Mit dem rechten Schieberegler kann die Geschwindigkeit eingestellt werden. ";

struct LayoutCase {
  const char* opener;
  const MorseLayout* layout;
  MorseLayoutDifferences differences;
  Text caption;
  bool audioPanel;
  int height;
  int check6, check8, check9;
  std::optional<int> top, left;      // none: the window stays where it was, apart from `nudge`
  bool helpLabel;                    // "RRRRR" written
  bool keyFocused;                   // the mouse key has the focus, else the playback box
  std::vector<std::string> effects;  // on a window fresh from its start-up
  // Unticking the front switch takes the keying panel's one along, which moves the window one
  // twip up and left to repaint it.
  int nudge = 0;
};

const LayoutCase kCases[] = {
    {"start window F5",
     &KeyingLayout,
     {},
     u"Morsen + Sprechen",
     false,
     4785,
     0,
     0,
     0,
     T + 3000,
     L + 300,
     false,
     true,
     // Hidden and shown again by the topmost switch, the window gives the Morse line its focus
     // back before the switch writes its sentence.
     {"Check9", "Label22 Morse Code Feld ", "Label22 Fenster immer in Hintergrund", "A-zu",
      kOnTheKey}},
    {"questionnaire F5 label",
     &KeyingLayout,
     {.height = 4830, .top = MorseLayoutStep{Kind::FixedTop, 50}, .leftOut = Kind::Check12},
     u"Morsen + Sprechen",
     false,
     4830,
     0,
     0,
     0,
     50,
     L + 300,
     false,
     true,
     // Hidden and shown again by the topmost switch, the window gives the Morse line its focus
     // back before the switch writes its sentence.
     {"Check9", "Label22 Morse Code Feld ", "Label22 Fenster immer in Hintergrund", "A-zu",
      kOnTheKey}},
    {"start window F6",
     &AudioLayout,
     {},
     u"Morsen-Audio",
     true,
     4095,
     0,
     0,
     0,
     T + 3300,
     L + 300,
     true,
     false,
     {"Check9", "Label22 Fenster immer in Hintergrund", "Label22 RRRRR"}},
    {"questionnaire F6 label",
     &AudioLayout,
     {.height = 3630, .top = MorseLayoutStep{Kind::Top, 4200}, .leftOut = Kind::HelpLabel},
     u"Morsen-Audio",
     true,
     3630,
     0,
     0,
     0,
     T + 4200,
     L + 300,
     false,
     false,
     {"Check9", "Label22 Fenster immer in Hintergrund"}},
    {"tray Morsen-Audio",
     &TrayAudioLayout,
     {},
     u"Morsen Audio",
     true,
     3630,
     0,
     0,
     0,
     std::nullopt,
     std::nullopt,
     false,
     false,
     {"Check9", "Label22 Fenster immer in Hintergrund"},
     -1},
    {"start window F8",
     &DictationLayout,
     {},
     u"Morsen Audio: Im Diktier Modus Morsen !",
     true,
     4095,
     1,
     0,
     1,
     T + 3300,
     L + 300,
     false,
     false,
     {"Check6"}},
    {"tray dictation",
     &DictationLayout,
     {.top = MorseLayoutStep{Kind::Top, 3500}},
     u"Morsen Audio: Im Diktier Modus Morsen !",
     true,
     4095,
     1,
     0,
     1,
     T + 3500,
     L + 300,
     false,
     false,
     {"Check6"}},
    {"questionnaire F8 label",
     &DictationLayout,
     {.height = 3630, .top = MorseLayoutStep{Kind::FixedTop, 50}},
     u"Morsen Audio: Im Diktier Modus Morsen !",
     true,
     3630,
     1,
     0,
     1,
     50,
     L + 300,
     false,
     false,
     {"Check6"}},
    {"start window F7",
     &ClipboardMorseLayout,
     {},
     u"Zwischenablage Morsen ",
     true,
     3630,
     0,
     1,
     1,
     std::nullopt,
     std::nullopt,
     false,
     false,
     {"Check8"}},
};

// Each case reads by its opener in the test's name.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.opener;
}

struct MorseLayoutsTest : testing::LaunchFixture, ::testing::WithParamInterface<LayoutCase> {
  void apply(const LayoutCase& c) {
    rt.run([&] { MorseWindowLayout(*c.layout, c.differences); });
  }
  void expectLaidOut(const LayoutCase& c, int topBefore, int leftBefore, int nudge = 0) {
    morse& m = rt.form<morse>();
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(m.caption(), c.caption);
    EXPECT_EQ(m.Frame8.visible(), c.audioPanel);
    EXPECT_EQ(m.height(), c.height);
    EXPECT_EQ(m.Check6.value(), c.check6);
    EXPECT_EQ(m.Check8.value(), c.check8);
    EXPECT_EQ(m.Check9.value(), c.check9);
    EXPECT_EQ(m.top(), c.top.value_or(topBefore + nudge));
    EXPECT_EQ(m.left(), c.left.value_or(leftBefore + nudge));
    EXPECT_EQ(m.Label22.caption() == u"RRRRR", c.helpLabel);
    if (c.audioPanel) EXPECT_TRUE(m.Picture1.visible());
    // The window's own focus: a save prompt may have brought the settings window up in front.
    EXPECT_EQ(m.activeControl(), c.keyFocused ? static_cast<Control*>(&m.mausLR) : &m.Text14);
  }
};

TEST_P(MorseLayoutsTest, OnAFreshWindowEachChangedValueRunsItsHandlerInOrder) {
  const LayoutCase& c = GetParam();
  SCOPED_TRACE(c.opener);
  morse& m = spiedMorseWindow();
  const int top = m.top(), left = m.left();
  apply(c);
  expectLaidOut(c, top, left, c.nudge);
  EXPECT_EQ(effects, c.effects);
}

TEST_P(MorseLayoutsTest, AppliedAgainOnlyTheKeyIsPressed) {
  const LayoutCase& c = GetParam();
  SCOPED_TRACE(c.opener);
  apply(c);
  rt.run([] { form<morse>().move(300, 400); });
  spiedMorseWindow();
  apply(c);
  expectLaidOut(c, 400, 300);
  EXPECT_EQ(effects, c.keyFocused ? std::vector<std::string>{"A-zu"} : std::vector<std::string>{});
}

// The start window hidden into the tray still gives the place.
TEST_P(MorseLayoutsTest, PlacedFromTheHiddenStartWindow) {
  const LayoutCase& c = GetParam();
  SCOPED_TRACE(c.opener);
  rt.run([&] { start().Picture9.userClick(); });
  ASSERT_FALSE(start().visible());
  const int top = rt.form<morse>().top(), left = rt.form<morse>().left();
  apply(c);
  expectLaidOut(c, top, left, c.nudge);
}

INSTANTIATE_TEST_SUITE_P(Openers, MorseLayoutsTest, ::testing::ValuesIn(kCases));

// The questionnaire's keying label leaves the help mirror as it was.
TEST_F(MorseLayoutsTest, AStepLeftOutLeavesItsControlAlone) {
  rt.run([] { form<morse>().Check12.setValue(0); });
  rt.run([] {
    MorseWindowLayout(
        KeyingLayout,
        {.height = 4830, .top = MorseLayoutStep{Kind::FixedTop, 50}, .leftOut = Kind::Check12});
  });
  EXPECT_EQ(rt.form<morse>().Check12.value(), 0);
  rt.run([] { MorseWindowLayout(KeyingLayout); });
  EXPECT_EQ(rt.form<morse>().Check12.value(), 1);
}

TEST_F(MorseLayoutsTest, DictationKeepsClipboardMorseRunning) {
  rt.run([] { MorseWindowLayout(ClipboardMorseLayout); });
  rt.run([] { MorseWindowLayout(DictationLayout); });
  morse& m = rt.form<morse>();
  EXPECT_TRUE(m.visible());
  EXPECT_EQ(m.Check8.value(), 1);
  EXPECT_EQ(m.Check9.value(), 1);
  EXPECT_EQ(m.Check6.value(), 1);
  EXPECT_TRUE(rt.isOpen<Zwischablage>());
}

// Unticking clipboard Morse ends the watch and closes the Morse window on the way; the layout
// still ends with its window shown, laid out as it says.
TEST_F(MorseLayoutsTest, AfterClipboardMorseTheWindowComesBackLaidOut) {
  for (const MorseLayout* layout : {&KeyingLayout, &AudioLayout}) {
    SCOPED_TRACE(toUtf8(layout->caption));
    rt.run([] { MorseWindowLayout(ClipboardMorseLayout); });
    rt.run([&] { MorseWindowLayout(*layout); });
    morse& m = rt.form<morse>();
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(m.caption(), layout->caption);
    EXPECT_EQ(m.Check8.value(), 0);
    EXPECT_EQ(m.Check9.value(), 0);
    EXPECT_EQ(m.top(), T + (layout == &KeyingLayout ? 3000 : 3300));
    EXPECT_FALSE(rt.isOpen<Zwischablage>()) << "the watch ended";
  }
}

// A stored clipboard Morse turns itself on again in every new Morse window: the layout still
// comes to an end, with its window shown and laid out; clipboard Morse stays on as stored.
TEST_F(MorseLayoutsTest, AWindowThatTurnsClipboardMorseOnAgainDoesNotKeepTheLayoutGoing) {
  std::filesystem::create_directories(programFolder / "einstellung");
  std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
      << "[optionen]\r\nzwischenablagemorsen=1\r\n";
  rt.run([] { MorseWindowLayout(AudioLayout); });
  ASSERT_TRUE(rt.isOpen<morse>());
  EXPECT_TRUE(rt.form<morse>().visible());
  EXPECT_EQ(rt.form<morse>().caption(), u"Morsen-Audio");
  EXPECT_EQ(rt.form<morse>().height(), 4095);
  EXPECT_EQ(rt.form<morse>().top(), T + 3300);
  EXPECT_EQ(rt.form<morse>().Label22.caption(), u"RRRRR");
}

struct KeyingLayoutTest : testing::ProgramFixture {
  Form1& start() {
    Form1& window = rt.form<Form1>();
    rt.run([&] { window.move(1200, 900); });
    return window;
  }
};

TEST_F(KeyingLayoutTest, TheLinkOpensTheKeyingPanelWithThePointerOnTheKey) {
  Form1& startWindow = start();
  rt.run([&] { startWindow.Label18.userClick(); });
  morse& m = rt.form<morse>();
  EXPECT_TRUE(m.visible());
  EXPECT_EQ(m.caption(), u"Morsen + Sprechen");
  EXPECT_FALSE(m.Frame8.visible()) << "the keying panel in view";
  EXPECT_EQ(m.height(), 4785);
  EXPECT_EQ(m.Check6.value(), 0);
  EXPECT_EQ(m.Check8.value(), 0);
  EXPECT_EQ(m.Check9.value(), 0);
  EXPECT_EQ(m.Check4.value(), 0) << "the audio panel's front box took the other with it";
  EXPECT_EQ(m.top(), 900 + 3000);
  EXPECT_EQ(m.left(), 1200 + 300);
  EXPECT_TRUE(m.mausLR.hasFocus());
  EXPECT_EQ(m.Check12.value(), 1);
  EXPECT_EQ(logged("pointer").back(), "move " + std::to_string((1500 + 3675) / 15) + " " +
                                          std::to_string((3900 + 3135) / 15));
}

TEST_F(KeyingLayoutTest, AppliedAgainOnlyTheKeyIsPressed) {
  Form1& startWindow = start();
  rt.run([&] { startWindow.Label18.userClick(); });
  rt.run([&] { rt.form<Form2>().hide(); });
  rt.log().clear();
  rt.run([&] { startWindow.Label18.userClick(); });
  EXPECT_FALSE(rt.form<Form2>().visible()) << "no option changed, so no save prompt";
  EXPECT_EQ(logged("pointer").size(), 1u);
}

TEST_F(KeyingLayoutTest, HoverTellsWhatTheLinkDoes) {
  Form1& startWindow = start();
  rt.run([&] { rt.fire(startWindow.Label18.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  EXPECT_EQ(startWindow.Label18.foreColor(), 0x0000FFFFu);
  EXPECT_EQ(startWindow.Label21.caption(), u"Programm Befehle:   kv = Morsen+Sprechen [F5]");
}

// The audio panel lies over the keying panel in every audio layout. A window system whose frame
// is thinner than the one the heights were chosen for (a title bar of 20 pixels, edges of 1)
// gives the window a few pixels more of client area: the panel reaches down to its edge, and
// nothing of the keying panel peeks out below it.
TEST_F(KeyingLayoutTest, NoKeyingControlPeeksOutBelowTheAudioPanel) {
  rt.setFrameMetrics(BorderStyle::FixedSingle, {.border = 15, .caption = 300});
  Form1& startWindow = start();
  rt.run([&] { startWindow.Label1.userClick(); });  // "Morsen-Audio"
  morse& m = rt.form<morse>();
  ASSERT_TRUE(m.Frame8.visible());
  ASSERT_GT(m.clientHeight(), 3735) << "the thin frame leaves more room than the panel's design";
  const int panelBottom = m.Frame8.top() + m.Frame8.height();
  for (Control* control : m.controls()) {
    if (!control || control->container() || control == &m.Frame8 || !control->visible() ||
        control->kind() == ControlKind::Timer || control->kind() == ControlKind::MenuItem)
      continue;
    const bool inTheClientArea = control->left() < m.clientWidth() &&
                                 control->top() < m.clientHeight() &&
                                 control->left() + control->width() > 0;
    const int seenBottom = std::min(control->top() + control->height(), m.clientHeight());
    EXPECT_FALSE(inTheClientArea && seenBottom > panelBottom)
        << control->fullName() << " peeks out below the audio panel";
  }
  rt.run([&] { startWindow.Label18.userClick(); });  // "Morsen+Sprechen"
  EXPECT_TRUE(m.mausLR.seen()) << "the keying panel in view again";
}

}  // namespace
}  // namespace qkv
