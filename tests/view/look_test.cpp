// What every window shares in its look: the focus mark on every colour scheme the windows use, and
// Qt's own dialogs in German.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFocusFrame>
#include <QPushButton>

#include "view/look.h"
#include "view/translations.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

using LookTest = ViewFixture;

// One combination the windows use: the form's back colour and the text box's fore and back
// colours.
struct Scheme {
  const char* name;
  Color window;
  Color fore;
  Color back;
};

// Lightness runs from 0 to 255, so a stroke counts as dark below 60 and as light above 200.
bool dark(const QColor& c) {
  return c.lightness() < 60;
}
bool light(const QColor& c) {
  return c.lightness() > 200;
}

// The row two pixels above the box must contain both a dark and a light pixel, showing the black
// and white dashes. The box's palette must stay exactly as it was.
TEST_F(LookTest, TheFocusMarkShowsOnEveryColourSchemeWithoutTouchingTheControlsColours) {
  const Scheme schemes[] = {
      {"yellow on black", kBlack, kYellow, kBlack},
      {"black on yellow", kYellow, kBlack, kYellow},
      {"white", kWhite, kBlack, kWhite},
  };
  auto& w = shown<Showcase>();
  for (const Scheme& scheme : schemes) {
    rt.run([&] {
      w.setBackColor(scheme.window);
      w.Text1.setForeColor(scheme.fore);
      w.Text1.setBackColor(scheme.back);
      // Moving the focus away and back makes the mark take up the new colours.
      w.Save.setFocus();
      w.Text1.setFocus();
    });
    settle();
    QWidget* box = widget(w, "Text1");
    const QPalette before = box->palette();
    const QImage image = window(w)->grab().toImage();
    // The line just outside the box's top edge.
    const QRect edge = box->geometry();
    bool black = false, white = false;
    for (int x = edge.left(); x <= edge.right(); ++x) {
      const QColor c = image.pixelColor(x, edge.top() - 2);
      black = black || dark(c);
      white = white || light(c);
    }
    EXPECT_TRUE(black && white) << scheme.name << ": black and white dashes around the focus";
    EXPECT_EQ(box->palette(), before) << scheme.name;
    // Base must be the scheme's back colour converted by the view, so the focus mark has not
    // repainted the box.
    EXPECT_EQ(box->palette().color(QPalette::Base), view::toQColor(scheme.back, box->palette()));
  }
}

TEST_F(LookTest, TheFocusMarkFollowsTheFocusAndIsNoControlForScreenReaders) {
  auto& w = shown<Showcase>();
  rt.run([&] { w.Save.setFocus(); });
  settle();
  // The mark is a QFocusFrame child of the window, found without a name.
  auto* mark = window(w)->findChild<QFocusFrame*>();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isVisible());
  // The mark's rectangle encloses the button's own rectangle.
  EXPECT_TRUE(mark->geometry().contains(widget(w, "Save")->geometry()));
  // A control outside the window keeps its focus, but no mark is drawn for it.
  rt.run([&] { w.Outside.setFocus(); });
  settle();
  EXPECT_FALSE(mark->isVisible());
}

// Whether any pixel of the widget's drawing passes the test.
template <class Test>
bool anyPixel(QWidget* widget, Test test) {
  // The scan goes row by row and stops at the first match; an empty drawing gives false.
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixelColor(x, y))) return true;
  return false;
}

// A disabled box keeps its yellow back and its dark text, while a disabled label must show no
// pixel that is strongly red.
TEST_F(LookTest, ADisabledTextBoxKeepsItsColoursWhileADisabledLabelGreys) {
  auto& w = shown<Showcase>();
  rt.run([&] {
    w.Text1.setForeColor(kBlack);
    w.Text1.setBackColor(kYellow);
    w.Text1.setEnabled(false);
    w.Label1.setForeColor(kRed);
    w.Label1.setEnabled(false);
  });
  settle();
  QWidget* box = widget(w, "Text1");
  ASSERT_FALSE(box->isEnabled());
  const QImage image = box->grab().toImage();
  // Five pixels in from the right at mid-height lies inside the box, clear of its text and of its
  // border.
  EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() / 2), QColor(Qt::yellow));
  EXPECT_TRUE(anyPixel(box, [](const QColor& c) { return c.lightness() < 40; }))
      << "its text black on yellow, not pale grey";
  EXPECT_FALSE(anyPixel(widget(w, "Label1"), [](const QColor& c) {
    return c.red() > 200 && c.green() < 100 && c.blue() < 100;
  })) << "a disabled label is grey, whatever its colour";
}

struct Second : Form {
  static constexpr const char* kName = "Second";
  Second()
      : Form(kName, {.left = 9000,
                     .clientWidth = 3000,
                     .clientHeight = 1500,
                     .startPosition = StartPosition::Manual}) {}
  // The & in the caption marks K as its access key.
  Button Knopf{
      this, "Knopf", {.caption = u"&Knopf", .left = 120, .top = 120, .width = 1200, .height = 375}};
  std::vector<std::string> events;
};

// Each window keeps its own mark, and only the active window shows it.
TEST_F(LookTest, OnlyTheActiveWindowShowsItsFocusMark) {
  auto& first = shown<Showcase>();
  rt.run([&] { first.Save.setFocus(); });
  settle();
  auto* firstMark = window(first)->findChild<QFocusFrame*>();
  ASSERT_TRUE(firstMark->isVisible());
  auto& second = shown<Second>();
  rt.run([&] { second.Knopf.setFocus(); });
  settle();
  EXPECT_TRUE(window(second)->findChild<QFocusFrame*>()->isVisible());
  EXPECT_FALSE(firstMark->isVisible()) << "the window that lost the activation";
  // Activating the first window again must bring back its mark with no further focus change.
  window(first)->activateWindow();
  settle();
  EXPECT_TRUE(firstMark->isVisible()) << "back with the activation";
}

// Controls lying over one another, as the Morse window's tone buttons do.
struct Stacked : Form {
  static constexpr const char* kName = "Stacked";
  Stacked() : Form(kName, {.clientWidth = 3000, .clientHeight = 1500}) {}
  Design at(const char16_t* caption, int left, int top, int width) {
    return {.caption = caption, .left = left, .top = top, .width = width, .height = 375};
  }
  Button Behind{this, "Behind", at(u"Ein", 120, 120, 1200)};
  // It shares Behind's rectangle and is declared after it, so it lies in front.
  Button InFront{this, "InFront", at(u"Aus", 120, 120, 1200)};
  Button Half{this, "Half", at(u"Halb", 120, 600, 1800)};
  // Half runs from 8 to 128 pixels across; Cover starts at 1020/15 = 68, so it hides Half's right
  // half.
  PictureBox Cover{this, "Cover", at(u"", 1020, 600, 1200)};  // over the right half of Half
  Label Glass{this, "Glass", [this] {
                // 120 to 720 twips, 8 to 48 pixels, over Half's left end.
                Design d = at(u"", 120, 600, 600);  // see-through, over its left end
                d.transparent = true;
                return d;
              }()};
  std::vector<std::string> events;
};

TEST_F(LookTest, TheFocusMarkIsDrawnOnlyAroundThePartOfTheFocusedControlThatIsSeen) {
  auto& w = shown<Stacked>();
  auto* mark = window(w)->findChild<QFocusFrame*>();
  rt.run([&] { w.Behind.setFocus(); });
  settle();
  // While InFront hides Behind entirely, no mark is drawn for Behind.
  EXPECT_FALSE(mark->isVisible()) << "not around the button in front of the focused one";
  rt.run([&] { w.InFront.setVisible(false); });
  settle();
  ASSERT_TRUE(mark->isVisible()) << "the button in front went";
  EXPECT_TRUE(mark->geometry().contains(widget(w, "Behind")->geometry()));

  rt.run([&] { w.Half.setFocus(); });
  settle();
  const QRect half = widget(w, "Half")->geometry();
  // The transparent label over Half's left end leaves that end marked.
  EXPECT_LE(mark->geometry().left(), half.left()) << "the see-through label hides nothing";
  // The mark ends no more than a couple of pixels right of where Cover begins.
  EXPECT_LT(mark->geometry().right(), widget(w, "Cover")->geometry().left() + 3)
      << "the covered half has no mark";
}

// A box with a row of options right above it, as the audio panel's playback box has.
struct Crowded : Form {
  static constexpr const char* kName = "Crowded";
  Crowded() : Form(kName, {.clientWidth = 4500, .clientHeight = 2000}) {}
  OptionButton Above{
      this,
      "Above",
      {.caption = u"Normal.", .left = 240, .top = 120, .width = 1215, .height = 240}};
  TextBox Box{this, "Box", {.left = 120, .top = 345, .width = 3000, .height = 900}};
  std::vector<std::string> events;
};

TEST_F(LookTest, TheFocusMarkLeavesTheCaptionsOfItsNeighboursWhole) {
  auto& w = shown<Crowded>();
  rt.run([&] { w.Box.setFocus(); });
  settle();
  auto* mark = window(w)->findChild<QFocusFrame*>();
  ASSERT_TRUE(mark->isVisible());
  // The mask is in the mark's own coordinates; shifting it by the mark's position puts it in
  // window coordinates, like the widget geometries.
  const QRegion drawn = mark->mask().translated(mark->geometry().topLeft());
  const QRect above = widget(w, "Above")->geometry();
  const QRect box = widget(w, "Box")->geometry();
  // In pixels the option spans rows 8 to 23 and the box starts at 23, so the bottom is adjusted by
  // 23 - 23 - 1 = -1 to row 22, the part that does not lie over the box.
  EXPECT_FALSE(drawn.intersects(above.adjusted(0, 0, 0, box.top() - above.bottom() - 1)))
      << "not over the option above, where the box does not lie";
  EXPECT_TRUE(drawn.contains(QPoint(box.left() - 2, box.center().y()))) << "outside on the left";
  EXPECT_TRUE(drawn.contains(QPoint(box.center().x(), box.bottom() + 2))) << "and below";
  // On the box's top row, under the option, the mark is still drawn.
  EXPECT_TRUE(drawn.contains(QPoint(above.center().x(), box.top()))) << "over its own edge";
}

TEST(GermanTest, QtsOwnDialogsSpeakGerman) {
  // speakGerman reports whether Qt's German translations could be installed; without them, the
  // text checks below would fail.
  ASSERT_TRUE(view::speakGerman(*QCoreApplication::instance()))
      << "Qt's German translations are installed";
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors"), "Grundfar&ben");
}

}  // namespace
}  // namespace qkv::testing
