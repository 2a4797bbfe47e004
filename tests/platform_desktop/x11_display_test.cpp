// The X11 display's bookkeeping over a scripted XRandR screen: the mode in force before the
// first change is read once and is the one put back; a size or rate the screen does not offer
// leaves it alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/desktop/x11_display.h"

namespace qkv {
namespace {

// A scripted screen: current() counts each read and reports the mode, and apply() logs each
// request as "apply <sizeIndex>@<rate> r<rotation>", taking the mode over only while accepts is
// set.
struct ScriptedRandr : RandrScreen {
  explicit ScriptedRandr(std::vector<std::string>& log) : log(log) {}
  std::optional<Mode> current() override {
    ++reads;
    return mode;
  }
  std::vector<Size> sizes() override { return offered; }
  bool apply(const Mode& m) override {
    log.push_back("apply " + std::to_string(m.sizeIndex) + "@" + std::to_string(m.rate) + " r" +
                  std::to_string(m.rotation));
    if (!accepts) return false;
    mode = m;
    return true;
  }
  std::vector<std::string>& log;
  // Size index 0 (1024x768) at 60 Hz, rotation 1; an empty mode makes current() report that there
  // is no screen.
  std::optional<Mode> mode = Mode{0, 60, 1};
  // The order gives the size indexes: 800x600 is index 1, so asking for 800x600 at 85 logs "apply
  // 1@85 r1".
  std::vector<Size> offered{{1024, 768, {60, 75}}, {800, 600, {60, 85}}, {640, 480, {60}}};
  bool accepts = true;
  int reads = 0;
};

struct X11DisplayTest : ::testing::Test {
  X11DisplayTest() {
    // The display owns the screen; the raw pointer is kept so the tests can still script it, and
    // the optional lets a test destroy the display.
    auto owned = std::make_unique<ScriptedRandr>(log);
    randr = owned.get();
    display.emplace(std::move(owned));
  }
  std::vector<std::string> log;
  ScriptedRandr* randr = nullptr;
  std::optional<X11Display> display;
};

TEST_F(X11DisplayTest, ChangesAndPutsBackTheModeReadBeforeTheFirstChange) {
  EXPECT_EQ(display->currentMode(), (ScreenMode{1024, 768, 60}));
  EXPECT_TRUE(display->changeMode({800, 600, 85}));
  EXPECT_EQ(display->currentMode(), (ScreenMode{800, 600, 85}));
  const int readsAfterFirst = randr->reads;
  EXPECT_TRUE(display->changeMode({800, 600, 60}));
  // The second change reads nothing again: the mode to put back was already taken before the first
  // change.
  EXPECT_EQ(randr->reads, readsAfterFirst) << "the original is read once";
  display->restoreMode();
  display->restoreMode();
  // Two restores give only one apply: the first puts back 0@60, the mode read before the first
  // change, and the second finds nothing left to put back.
  EXPECT_EQ(log, (std::vector<std::string>{"apply 1@85 r1", "apply 1@60 r1", "apply 0@60 r1"}));
  EXPECT_EQ(display->currentMode(), (ScreenMode{1024, 768, 60}));
}

TEST_F(X11DisplayTest, AModeNotOfferedLeavesTheScreenAlone) {
  struct Case {
    ScreenMode wanted;
    const char* why;
  };
  for (const Case& c : {Case{{800, 600, 75}, "the rate is not offered for that size"},
                        Case{{1280, 1024, 85}, "the size is not offered"}}) {
    EXPECT_FALSE(display->changeMode(c.wanted)) << c.why;
  }
  randr->accepts = false;
  // The server's refusal still shows in the log as one apply request.
  EXPECT_FALSE(display->changeMode({800, 600, 85})) << "the server refuses";
  display->restoreMode();
  display.reset();  // the end of the run changes nothing either
  // Only the refused request was logged: the two modes that are not offered never reached apply,
  // and since no change succeeded, neither the restore nor the display's end applies anything.
  EXPECT_EQ(log, std::vector<std::string>{"apply 1@85 r1"});
}

TEST_F(X11DisplayTest, NoServerChangesNothing) {
  // With no mode to read, changeMode fails before it asks for any apply.
  randr->mode.reset();
  EXPECT_FALSE(display->changeMode({800, 600, 85}));
  display->restoreMode();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qkv
