// The pointer aids: the pointer onto the mouse key's marker, rounded as the window's conversions
// round, and held inside the pink box.
#include "morsetools/pointer_aids.h"
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// A screen of 12 twips a pixel, the window's client area at the screen's corner.
struct LargeFontScreen : Display, WindowSystem {
  ScreenMode currentMode() override { return {1920, 1080, 60}; }
  bool changeMode(const ScreenMode&) override { return false; }
  void restoreMode() override {}
  double twipsPerPixel() override { return 12; }
  void setTopMost(Form&, TopMost) override {}
  void setShape(Form&, const Region*) override {}
  void beginDrag(Form&) override {}
  std::pair<int, int> clientToScreen(Form&, int x, int y) override { return {x / 12, y / 12}; }
};

struct PointerAidsTest : ::testing::Test, testing::MorseWorld {
  void useScreen(LargeFontScreen& screen) {
    Platform& f = fakes.services;
    scaled.emplace(Platform{f.sound, f.speech, f.shell, screen, f.desktop, f.pointer, f.clipboard,
                            f.tray, f.printer, f.http, f.saveDialog, f.folders, screen, f.pictures,
                            f.mail});
    installPlatform(&*scaled);
  }
  ~PointerAidsTest() override { installPlatform(&fakes.services); }
  std::optional<Platform> scaled;
};

TEST_F(PointerAidsTest, TheMarkersCentreIsRoundedToTheNearestPixelHalvesToEven) {
  rt.run([] { SetMouseToMorseKey(); });
  LargeFontScreen screen;
  useScreen(screen);
  rt.run([] { SetMouseToMorseKey(); });
  EXPECT_EQ(logged("pointer"), (Lines{"move 245 209", "move 306 261"}));
}

TEST_F(PointerAidsTest, AConfinementStaysWhereTheBoxWasWhenTheWindowMoves) {
  rt.run([&] {
    window().move(0, 0);
    ConfineMouseToMorseKey();
    window().move(1500, 1500);
  });
  EXPECT_EQ(logged("pointer"), (Lines{"confine 192 176 305 261 morse"}));
  rt.run([&] { ConfineMouseToMorseKey(); });
  EXPECT_EQ(logged("pointer").back(), "confine 292 276 405 361 morse") << "a new one replaces it";
}

TEST_F(PointerAidsTest, TheReturnButtonTakesFocusAndPointerToTheKey) {
  rt.run([&] { window().zurueckmaus2.press(); });
  EXPECT_TRUE(window().mausLR.hasFocus());
  EXPECT_EQ(logged("pointer"), Lines{"move 245 209"});
}

TEST_F(PointerAidsTest, TheSelectionIntervalShowsInItsLabel) {
  EXPECT_EQ(window().Label5.caption(), u"Automatische-Auswahl:");
  rt.run([&] { window().Label5.userClick(); });
  EXPECT_EQ(window().Label5.caption(), u"Automatische-Auswahl:") << "1000 already: no change";
  rt.run([&] { window().HScroll3.setValue(8000); });
  EXPECT_EQ(window().Label5.caption(), u"Auswahl:8000 Millisekunden");
  rt.run([&] { window().Label5.userClick(); });
  EXPECT_EQ(window().Label5.caption(), u"Auswahl:1000 Millisekunden");
  rt.run([&] { window().Option5[0].MouseDown(MouseButton::Right, 0, 1, 1); });
  EXPECT_EQ(window().HScroll3.value(), 8000);
}

}  // namespace
}  // namespace qkv
