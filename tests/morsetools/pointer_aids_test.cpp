// The pointer aids: the pointer onto the mouse key's marker, rounded as the window's conversions
// round, and held inside the pink box.
#include "morsetools/pointer_aids.h"
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// A screen of that many twips a pixel, the window's client area at the screen's corner.
struct ScaledScreen : Display, WindowSystem {
  // Twips a pixel, as a whole number, which clientToScreen divides by.
  explicit ScaledScreen(int twips) : twips(twips) {}
  ScreenMode currentMode() override { return {1920, 1080, 60}; }
  bool changeMode(const ScreenMode&) override { return false; }
  void restoreMode() override {}
  double twipsPerPixel() override { return twips; }
  void setTopMost(Form&, TopMost) override {}
  void setShape(Form&, const Region*) override {}
  void beginDrag(Form&) override {}
  std::pair<int, int> clientToScreen(Form&, int x, int y) override {
    // Integer division drops the fraction; the client area is taken to sit at the screen's corner,
    // so no window offset is added.
    return {x / twips, y / twips};
  }
  int twips;
};

struct PointerAidsTest : ::testing::Test, testing::MorseWorld {
  // Copies the installed services but puts the scaled screen in both the Display and the
  // WindowSystem slots, then installs that copy. The copy is kept in scaled, and the destructor
  // puts fakes.services back.
  void useScreen(ScaledScreen& screen) {
    Platform& f = fakes.services;
    scaled.emplace(Platform{f.sound, f.speech, f.shell, screen, f.desktop, f.pointer, f.clipboard,
                            f.tray, f.printer, f.http, f.saveDialog, f.folders, screen, f.pictures,
                            f.mail});
    installPlatform(&*scaled);
  }
  ~PointerAidsTest() override { installPlatform(&fakes.services); }
  std::optional<Platform> scaled;
};

// Each button that places the pointer, and the client pixel of its marker's centre at 15, 12 and 8
// twips a pixel: the centre in whole twips, then whole pixels, a half going to the even one.
struct MemberCase {
  const char* name;
  Button morse::*button;
  std::pair<int, int> at15, at12, at8;
};

class PointerMembersTest : public PointerAidsTest,
                           public ::testing::WithParamInterface<MemberCase> {};

TEST_P(PointerMembersTest, EachMemberPutsThePointerOnItsMarkersCentre) {
  const MemberCase& c = GetParam();
  Lines expected;
  // Each scale gets a new screen, and the button is pressed again under it. The pointer log keeps
  // all three moves and is compared once at the end.
  for (auto [twips, at] : {std::pair{15, c.at15}, std::pair{12, c.at12}, std::pair{8, c.at8}}) {
    ScaledScreen screen(twips);
    useScreen(screen);
    // The three expected points are not plain rescalings of one another, because each one is
    // rounded separately at its own scale.
    rt.run([&] { (window().*c.button).press(); });
    expected.push_back("move " + std::to_string(at.first) + " " + std::to_string(at.second));
  }
  EXPECT_EQ(logged("pointer"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Members, PointerMembersTest,
    ::testing::Values(
        MemberCase{"MorseKey", &morse::Command10, {245, 209}, {306, 261}, {458, 391}},
        MemberCase{"Selection1", &morse::CommandMaus2, {565, 153}, {706, 191}, {1058, 286}},
        MemberCase{"ThreeButtonKey", &morse::dreimausposition, {217, 333}, {271, 416}, {406, 624}},
        MemberCase{"ListUpperLeft", &morse::mausauswahl, {213, 89}, {266, 111}, {398, 166}},
        MemberCase{"Selection2", &morse::mausauswahl2, {489, 505}, {611, 631}, {916, 946}},
        MemberCase{"ListLeft", &morse::mauswahl3, {213, 113}, {266, 141}, {398, 211}},
        MemberCase{"OneKey", &morse::mausauswahl1, {49, 205}, {61, 256}, {91, 384}}),
    [](const auto& info) { return std::string(info.param.name); });

// At window position 0,0 the box is 192 176 305 261. Moving the window 1500 twips does not move an
// existing confinement. Confining again shifts every edge by 100 pixels, which is 1500 / 15, the
// default scale here.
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

TEST_F(PointerAidsTest, F11TwicePlacesAndConfinesAgainToTheSameBox) {
  rt.run([&] { window().move(0, 0); });
  // Each F11 first moves the pointer to the marker's centre and then confines it to the box, so
  // two presses log the same pair twice.
  for (int i = 0; i < 2; ++i) rt.userKey(KeyStroke::plain(key::F(11)));
  const Lines once{"move 245 209", "confine 192 176 305 261 morse"};
  EXPECT_EQ(logged("pointer"), (Lines{once[0], once[1], once[0], once[1]}));
}

// A click on a pink box holds the pointer in it, a double click or hiding the window lets go.
struct BoxCase {
  const char* name;
  PictureBox morse::*box;
  std::string confined;
};

class PinkBoxTest : public PointerAidsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PinkBoxTest, AClickConfinesADoubleClickReleases) {
  // Takes the box as a pointer to member so the two cases share both tests.
  PictureBox& box = window().*GetParam().box;
  rt.run([&] {
    window().move(0, 0);
    box.userClick();
  });
  // DblClick is fired directly rather than through a user click, so the release comes from the
  // double click alone.
  rt.run([&] { rt.fire(box.DblClick); });
  EXPECT_EQ(logged("pointer"), (Lines{GetParam().confined, "release morse"}));
}

TEST_P(PinkBoxTest, HidingTheWindowByItsWordReleasesTheBox) {
  rt.run([&] {
    window().move(0, 0);
    (window().*GetParam().box).userClick();
    // Setting Text1Be to the window's hiding word hides it; the confinement made by the click is
    // then released.
    window().Text1Be.setText(u"xzux");
  });
  EXPECT_EQ(logged("pointer"), (Lines{GetParam().confined, "release morse"}));
}

// The boxes' rectangles in screen pixels with the window at 0,0 and the default scale.
INSTANTIATE_TEST_SUITE_P(Boxes, PinkBoxTest,
                         ::testing::Values(BoxCase{"MouseKey", &morse::PictureM,
                                                   "confine 192 176 305 261 morse"},
                                           BoxCase{"ThreeButtonKey", &morse::Picture1M,
                                                   "confine 192 312 247 349 morse"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The right button on "Auswahl &1" presses what has the focus, as Enter would; the left and middle
// ones send nothing.
TEST_F(PointerAidsTest, ARightPressOnSelection1PressesTheFocusedButton) {
  rt.run([&] {
    window().List1.addItem(u"abc");
    window().speichernList2.setFocus();
  });
  for (MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right})
    rt.run([&] { rt.fire(window().tabulatorForm.MouseDown, button, 0, 1.0, 1.0); });
  rt.advance(0.1);  // the speech page speaks at its next pass
  EXPECT_EQ(logged("speech"), Lines{"speak: abc"});
  EXPECT_EQ(rt.focused(), &window().speichernList2);
}

TEST_F(PointerAidsTest, AKeyOnSelection1OnlyTakesTheFocusToTheMouseKey) {
  rt.run([&] { window().tabulatorForm.setFocus(); });
  // userKey returns true, so Return is handled on tabulatorForm and goes no further.
  EXPECT_TRUE(rt.userKey(KeyStroke::plain(key::Return))) << "the key goes no further";
  EXPECT_EQ(rt.focused(), &window().mausLR);
}

TEST_F(PointerAidsTest, Selection2PassesTheFocusToTheLetterHeadButtonAndSaysItsSentence) {
  rt.run([&] { window().brief.press(); });
  // Alt+2 with the letter panel open. The focus goes to kopf, Label22 shows its sentence, and
  // briefauswahl2's colour is compared as a raw value.
  rt.userKey(KeyStroke{'2', shift::Alt, 0});
  EXPECT_EQ(rt.focused(), &window().kopf);
  EXPECT_EQ(window().Label22.caption(),
            u"Automatische Auswahl 2. Mit rechtem Mausklick Ihre Auswahl Aktiviren!");
  EXPECT_EQ(window().briefauswahl2.backColor(), 0x0080FFFFu);
}

TEST_F(PointerAidsTest, TheReturnButtonsMoveThePointerAlreadyOnMouseDown) {
  // The pointer moves on MouseDown already, before any click, and the click on auswahl2zu moves it
  // again. Both go to 245 209, the mouse key marker at 15 twips a pixel.
  rt.run([&] { rt.fire(window().zurueckmaus2.MouseDown, MouseButton::Left, 0, 1.0, 1.0); });
  rt.run([&] { window().auswahl2zu.userClick(); });
  EXPECT_EQ(logged("pointer"), (Lines{"move 245 209", "move 245 209"}));
}

TEST_F(PointerAidsTest, TheHelperAfterReturnPassesTheFocusToTheMouseKey) {
  rt.run([&] {
    window().Frame8.setVisible(false);  // the keying area in view, as the keying layout has it
    window().zurueckmaus2.setFocus();
  });
  // A single Tab from zurueckmaus2 lands on mausLR.
  rt.userKey(KeyStroke::plain(key::Tab));
  EXPECT_EQ(rt.focused(), &window().mausLR);
}

TEST_F(PointerAidsTest, TheReturnButtonTakesFocusAndPointerToTheKey) {
  // One press both moves the focus and logs exactly one pointer move.
  rt.run([&] { window().zurueckmaus2.press(); });
  EXPECT_TRUE(window().mausLR.hasFocus());
  EXPECT_EQ(logged("pointer"), Lines{"move 245 209"});
}

TEST_F(PointerAidsTest, TheSelectionIntervalShowsInItsLabel) {
  // Before any change the label shows its default wording, not a number.
  EXPECT_EQ(window().Label5.caption(), u"Automatische-Auswahl:");
  rt.run([&] { window().Label5.userClick(); });
  EXPECT_EQ(window().Label5.caption(), u"Automatische-Auswahl:") << "1000 already: no change";
  // At 8000 the label shows the value in milliseconds.
  rt.run([&] { window().HScroll3.setValue(8000); });
  EXPECT_EQ(window().Label5.caption(), u"Auswahl:8000 Millisekunden");
  rt.run([&] { window().Label5.userClick(); });
  // A click now sets the label to 1000. HScroll3 still reads 8000 after the right press on
  // Option5[0].
  EXPECT_EQ(window().Label5.caption(), u"Auswahl:1000 Millisekunden");
  rt.run([&] { window().Option5[0].MouseDown(MouseButton::Right, 0, 1, 1); });
  EXPECT_EQ(window().HScroll3.value(), 8000);
}

}  // namespace
}  // namespace qkv
