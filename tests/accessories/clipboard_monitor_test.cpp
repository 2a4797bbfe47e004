// The clipboard monitor's end: it ends clipboard Morse in an open Morse window and closes it, and
// never creates a Morse window just to close it.
#include "accessories/clipboard_monitor.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct ClipboardMonitorTest : testing::ProgramFixture {};

TEST_F(ClipboardMonitorTest, EndingItClosesAnOpenMorseWindow) {
  rt.run([&] {
    rt.form<morse>().show();
    rt.form<morse>().Check8.setValue(1);
  });
  ASSERT_TRUE(rt.isOpen<Zwischablage>());
  rt.run([&] { rt.form<Zwischablage>().Command1.press(); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
}

TEST_F(ClipboardMonitorTest, EndingItLeavesAClosedMorseWindowClosed) {
  rt.run([&] {
    rt.form<Zwischablage>().Check1.setValue(1);
    rt.form<Zwischablage>().Command1.press();
  });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
}

}  // namespace
}  // namespace qkv
