// Where a window stands at its first showing: placed by code before, it keeps that place; placed by
// nothing, it is centred on the screen as the screen is then; moved by its start-up from where it
// stands, it stands that far from the centre.
#include <filesystem>
#include <fstream>

#include "chat/morse_chat.h"
#include "frame/program.h"
#include "frame/start_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct FirstPlaceTest : testing::ProgramFixture {
  // The program started with these settings stored.
  void startWith(const char* settings) {
    std::filesystem::create_directories(programFolder / "einstellung");
    std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary) << settings;
    rt.run([] { showStartWindow(); });
    rt.advance(0);
  }
};

// The screen offers 800 x 600 at 85 Hz beside its own 1920 x 1080; the small screen is stored as
// chosen, so the program switches to it while it starts.
TEST_F(FirstPlaceTest, AStoredSmallScreenKeepsTheStartWindowAtItsPlaceAndCentresLaterWindowsOnIt) {
  ASSERT_EQ(fakes.display.currentMode(), (ScreenMode{1920, 1080, 60}));
  startWith("[optionen]\r\naufloesung=1\r\n");
  ASSERT_EQ(fakes.display.currentMode(), (ScreenMode{800, 600, 85}));

  Form1& start = rt.form<Form1>();
  EXPECT_TRUE(start.visible());
  EXPECT_EQ(start.left(), 100) << "the move before the first showing stands";
  EXPECT_EQ(start.top(), 100);

  chatkv& chat = rt.form<chatkv>();
  rt.run([&] { chat.show(); });
  EXPECT_EQ(chat.left(), (800 * 15 - chat.width()) / 2);
  EXPECT_EQ(chat.top(), (600 * 15 - chat.height()) / 2);
}

// "Fenster in Vordergrund" stored: its click in the start-up steps the window one twip aside from
// where it stands before it shows, which is the centre.
TEST_F(FirstPlaceTest, AStoredTopmostOptionLeavesTheStartWindowCentred) {
  startWith("[optionen]\r\nfenster=1\r\n");

  Form1& start = rt.form<Form1>();
  ASSERT_TRUE(start.visible());
  ASSERT_EQ(start.Check1.value(), 1);
  constexpr int kPixel = 15;
  EXPECT_NEAR(start.left(), (1920 * 15 - start.width()) / 2, kPixel);
  EXPECT_NEAR(start.top(), (1080 * 15 - start.height()) / 2, kPixel);
}

}  // namespace
}  // namespace qkv
