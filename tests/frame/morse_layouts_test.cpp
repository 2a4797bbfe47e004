// The keying layout, applied from the start window's link.
#include "frame/morse_layouts.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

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

}  // namespace
}  // namespace qkv
