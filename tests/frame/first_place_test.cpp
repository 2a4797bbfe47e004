// Where a window stands at its first showing: placed by code before, it keeps that place; placed by
// nothing, it is centred on the screen as the screen is then.
#include <filesystem>
#include <fstream>

#include "chat/morse_chat.h"
#include "frame/program.h"
#include "frame/start_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using FirstPlaceTest = testing::ProgramFixture;

// The screen offers 800 x 600 at 85 Hz beside its own 1920 x 1080; the small screen is stored as
// chosen, so the program switches to it while it starts.
TEST_F(FirstPlaceTest, AStoredSmallScreenKeepsTheStartWindowAtItsPlaceAndCentresLaterWindowsOnIt) {
  ASSERT_EQ(fakes.display.currentMode(), (ScreenMode{1920, 1080, 60}));
  std::filesystem::create_directories(programFolder / "einstellung");
  std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
      << "[optionen]\r\naufloesung=1\r\n";
  rt.run([] { showStartWindow(); });
  rt.advance(0);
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

}  // namespace
}  // namespace qkv
