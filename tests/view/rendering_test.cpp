// Building a window: a widget of the right kind per control, placed, named and coloured as the
// runtime holds it, drawn under the offscreen platform.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include "view/look.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

using RenderingTest = ViewFixture;

// Each control's widget carries the control's name as its object name, so findChild finds it;
// members of a control array are named with their index in brackets, as Option7(0).
TEST_F(RenderingTest, EveryKindOfControlGetsItsWidgetNamedAfterTheControl) {
  auto& w = shown<Showcase>();
  const std::pair<const char*, const char*> expected[] = {
      {"Label1", "QLabel"},      {"Text1", "QLineEdit"},         {"Memo", "QPlainTextEdit"},
      {"Save", "QPushButton"},   {"Outside", "QPushButton"},     {"Check1", "QCheckBox"},
      {"Frame1", "QGroupBox"},   {"Option7(0)", "QRadioButton"}, {"Option7(2)", "QRadioButton"},
      {"List1", "QListWidget"},  {"Combo1", "QComboBox"},        {"Picture1", "QLabel"},
      {"Image1", "QLabel"},      {"Shape1", "QWidget"},          {"HScroll1", "QScrollBar"},
      {"Slider1", "QSlider"},    {"Progress1", "QProgressBar"},  {"Dir1", "QListWidget"},
      {"Drive1", "QListWidget"},
  };
  // inherits checks the whole class chain, so a subclass of the expected widget still passes; the
  // message names the class actually made.
  for (const auto& [name, className] : expected) {
    QWidget* found = widget(w, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->inherits(className)) << name << " is a " << found->metaObject()->className();
  }
  // A timer and a hidden menu item get no widget of their own, so the lookup by name comes back
  // null.
  EXPECT_EQ(widget(w, "Timer1"), nullptr);
  EXPECT_EQ(widget(w, "mnuDatei"), nullptr);
  // The window takes the form's name as its object name and the form's caption as its title.
  EXPECT_EQ(window(w)->objectName(), "Showcase");
  EXPECT_EQ(window(w)->windowTitle(), "Schaufenster");
}

TEST_F(RenderingTest, TheWindowDrawsAtItsSizeWithTheGreyedBoxAndNoOptionChosen) {
  auto& w = shown<Showcase>();
  // grab draws the window into a pixmap, which works under the offscreen platform without a
  // screen.
  const QPixmap image = window(w)->grab();
  ASSERT_FALSE(image.isNull());
  // 6000 x 4500 twips of client area at 15 twips a pixel give 400 x 300.
  EXPECT_EQ(image.size(), QSize(400, 300));
  // The lower right corner holds no control, so it shows the form's back colour: kPaleBlue
  // 0x00FFC0C0 read as 0x00BBGGRR gives red C0, green C0, blue FF.
  EXPECT_EQ(image.toImage().pixelColor(390, 290), QColor(0xC0, 0xC0, 0xFF)) << "the back colour";

  // A check box value of 2 shows as the partial, greyed state.
  EXPECT_EQ(widget<QCheckBox>(w, "Check1")->checkState(), Qt::PartiallyChecked);
  for (auto* option : window(w)->findChildren<QRadioButton*>()) EXPECT_FALSE(option->isChecked());
  // With autoExclusive off, Qt does not check or uncheck the options in a group on its own, so
  // none is chosen until one is set.
  EXPECT_FALSE(widget<QRadioButton>(w, "Option7(0)")->autoExclusive());
  // Picture1 names its file with a backslash, relative to the program folder; the pixmap loads
  // only if that path reaches the picture the fixture saved.
  EXPECT_FALSE(widget<QLabel>(w, "Picture1")->pixmap().isNull())
      << "a picture of the program folder";
}

TEST_F(RenderingTest, TwipsBecomePixelsWithinTheClientAreaOrTheContainer) {
  auto& w = shown<Showcase>();
  // At 15 twips a pixel, Left 1500 and Top 1200 place the frame's corner at 100, 80.
  EXPECT_EQ(view.units().twipsPerPixel(), 15.0);
  EXPECT_EQ(window(w)->frameGeometry().topLeft(), QPoint(100, 80))
      << "Left and Top are the frame's";
  EXPECT_EQ(window(w)->size(), QSize(400, 300));
  // Save's 120, 1440, 1455 and 375 twips divide to 8, 96, 97 and 25 pixels, counted from the
  // client area's corner.
  EXPECT_EQ(widget(w, "Save")->geometry(), QRect(8, 96, 97, 25));
  // An option placed in a frame is a child of the frame's widget, so its position counts from the
  // frame: index 1 has top 240 + 360 = 600 twips, which is 40 pixels.
  EXPECT_EQ(widget(w, "Option7(1)")->parentWidget(), widget(w, "Frame1"));
  EXPECT_EQ(widget(w, "Option7(1)")->geometry(), QRect(8, 40, 113, 17));
  EXPECT_EQ(widget<QScrollBar>(w, "HScroll1")->orientation(), Qt::Horizontal);
  // Outside the client area it lies beyond the window's edge, still a live widget.
  QWidget* outside = widget(w, "Outside");
  // Top 9000 twips is 600 pixels, twice the client height of 300.
  EXPECT_EQ(outside->y(), 600);
  EXPECT_TRUE(outside->isVisibleTo(window(w)));
}

TEST_F(RenderingTest, CaptionsShowTheirAccessKeyButScreenReadersHearThePlainText) {
  auto& w = shown<Showcase>();
  // The caption keeps its & so Qt underlines the key letter, while the accessible name drops it.
  EXPECT_EQ(widget<QPushButton>(w, "Save")->text(), "&Speichern");
  EXPECT_EQ(widget(w, "Save")->accessibleName(), "Speichern");
  EXPECT_EQ(widget(w, "Label1")->accessibleName(), "Name:");
  // A text box takes its accessible name from the label placed before it, without that label's &.
  EXPECT_EQ(widget(w, "Text1")->accessibleName(), "Name:") << "named by the label before it";
  EXPECT_TRUE(widget<QPushButton>(w, "Save")->shortcut().isEmpty())
      << "the runtime owns access keys";
}

struct Borderless : Form {
  static constexpr const char* kName = "Borderless";
  // No border and not in the taskbar: the flags test below expects a frameless tool window.
  Borderless() : Form(kName, {.border = BorderStyle::None, .showInTaskbar = false}) {}
};

struct Aligned : Form {
  static constexpr const char* kName = "Aligned";
  // Each label is 3000 twips, 200 pixels, wide; without a style, with style 1 and with style 2 the
  // same caption sits left, right and centred.
  Aligned()
      : Form(kName, {.clientWidth = 3000, .clientHeight = 1200}),
        Left(this, "Left", {.caption = u"Mitte", .width = 3000, .height = 300}),
        Right(this, "Right",
              {.caption = u"Mitte", .top = 400, .width = 3000, .height = 300, .style = 1}),
        Centred(this, "Centred",
                {.caption = u"Mitte", .top = 800, .width = 3000, .height = 300, .style = 2}) {}
  Label Left, Right, Centred;
};

// The columns in which a label draws its caption.
std::pair<int, int> inkColumns(QWidget* label) {
  // The bottom-right pixel is taken as the background, so the caption must not reach that corner.
  const QImage image = label->grab().toImage();
  const QColor back = image.pixelColor(image.width() - 1, image.height() - 1);
  // With no ink at all the result stays {width, -1}, which fails each bound the test checks.
  int first = image.width(), last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) != back) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST_F(RenderingTest, ALabelsCaptionSitsLeftRightOrCentred) {
  // The form is shown by hand rather than through shown(), which clears an events member that
  // Aligned does not have.
  auto& w = rt.form<Aligned>();
  rt.run([&] { w.show(); });
  settle();
  const auto [leftStart, leftEnd] = inkColumns(widget(w, "Left"));
  const auto [rightStart, rightEnd] = inkColumns(widget(w, "Right"));
  const auto [centreStart, centreEnd] = inkColumns(widget(w, "Centred"));
  EXPECT_LT(leftStart, 5);
  EXPECT_GT(rightEnd, 200 - 5);
  // Centred means first + last is about the width: a caption from column 80 to 120 in 200 pixels
  // sums to 200.
  EXPECT_NEAR(centreStart + centreEnd, 200, 4) << "as much room on either side";
}

struct Pointed : Form {
  static constexpr const char* kName = "Pointed";
  Pointed()
      : Form(kName, {}),
        Link(this, "Link",
             {.caption = u"Link", .width = 900, .height = 300, .mouseIcon = u"bilder/punkt.png"}),
        Plain(this, "Plain", {.caption = u"Text", .top = 400, .width = 900, .height = 300}) {}
  Label Link, Plain;
};

TEST_F(RenderingTest, AControlWithAPointerPictureShowsItUnderTheMouse) {
  auto& w = rt.form<Pointed>();
  rt.run([&] { w.show(); });
  settle();
  // The mouse icon path leads to the fixture's 12 x 8 red picture, so a bitmap cursor whose first
  // pixel is red shows that this picture was loaded; its hot spot stays at the top-left corner.
  const QCursor link = widget(w, "Link")->cursor();
  EXPECT_EQ(link.shape(), Qt::BitmapCursor);
  EXPECT_EQ(link.pixmap().toImage().pixelColor(0, 0), QColor(Qt::red)) << "the program's picture";
  EXPECT_EQ(link.hotSpot(), QPoint(0, 0));
  EXPECT_NE(widget(w, "Plain")->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(RenderingTest, WindowFlagsFollowBorderAndTaskbar) {
  // rt.form creates the forms without showing them; their flags are already set before any show.
  rt.form<Borderless>();
  rt.form<Showcase>();
  const Qt::WindowFlags borderless = window(rt.form<Borderless>())->windowFlags();
  EXPECT_TRUE(borderless.testFlag(Qt::FramelessWindowHint));
  // WindowType_Mask keeps only the type bits, so hints such as frameless do not disturb the
  // comparison.
  EXPECT_EQ(borderless & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(window(rt.form<Showcase>())->windowFlags() & Qt::WindowType_Mask, Qt::Window);
  EXPECT_FALSE(window(rt.form<Showcase>())->isVisible()) << "windows are created hidden";
}

TEST_F(RenderingTest, ColoursAreBlueGreenRedOrTheSystemsPalette) {
  const QPalette system = QApplication::palette();
  struct Case {
    Color color;
    QColor expected;
  };
  // A colour is 0x00BBGGRR, so 0x000000FF is red and 0x00FF0000 blue; a value with the top bit set
  // names a palette entry instead, here 0x80000012 for ButtonText and 0x8000000D for Highlight.
  const Case cases[] = {
      {kYellow, QColor(255, 255, 0)},
      {0x00404040, QColor(0x40, 0x40, 0x40)},
      {0x000000FF, QColor(255, 0, 0)},
      {0x00FF0000, QColor(0, 0, 255)},
      {kSystemButtonFace, system.color(QPalette::Button)},
      {kSystemWindowText, system.color(QPalette::Text)},
      {kSystemWindow, system.color(QPalette::Base)},
      {0x80000012, system.color(QPalette::ButtonText)},
      {0x8000000D, system.color(QPalette::Highlight)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(view::toQColor(c.color, system), c.expected) << std::hex << c.color;
}

TEST_F(RenderingTest, LookCarriesColoursFontAndTooltipIntoTheWidget) {
  auto& w = shown<Showcase>();
  // The setters reach the widget at once, without rt.run or settle before the checks.
  w.Label1.setForeColor(0x000000FF);
  w.Label1.setFont({.name = u"Arial", .points = 13.5, .bold = true, .italic = true});
  w.Label1.setToolTip(u"Ihr Name");
  QWidget* label = widget(w, "Label1");
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(label->font().pointSizeF(), 13.5);
  EXPECT_TRUE(label->font().bold());
  EXPECT_TRUE(label->font().italic());
  EXPECT_EQ(label->toolTip(), "Ihr Name");
  // A graphical button shows its back colour; a standard one stays in button face.
  EXPECT_EQ(widget(w, "Save")->palette().color(QPalette::Button), QColor(255, 255, 0));
  // Outside has the default style, so setting its back colour leaves the face as it was.
  w.Outside.setBackColor(kYellow);
  EXPECT_NE(widget(w, "Outside")->palette().color(QPalette::Button), QColor(255, 255, 0));
}

// Rows of the image holding ink darker than `threshold`, grouped into bands of adjacent rows,
// within `inner`.
std::vector<std::pair<int, int>> inkBands(const QImage& image, const QRect& inner, int threshold) {
  std::vector<std::pair<int, int>> bands;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    bool ink = false;
    // A row counts as ink once one pixel in it is darker than the threshold; the scan of that row
    // stops at that pixel.
    for (int x = inner.left(); x <= inner.right() && !ink; ++x)
      ink = image.pixelColor(x, y).lightness() < threshold;
    if (!ink) continue;
    // A row right after the last band extends it; after one or more clear rows a new band starts,
    // so two text lines with space between them give two bands.
    if (!bands.empty() && bands.back().second == y - 1)
      bands.back().second = y;
    else
      bands.emplace_back(y, y);
  }
  return bands;
}

TEST_F(RenderingTest, AButtonCaptionWiderThanTheButtonBreaksOverCentredLines) {
  auto& w = shown<Showcase>();
  w.Save.setCaption(u"Maus Links . Rechts -");
  // 1215 twips is 81 pixels, room for two lines of the caption.
  w.Save.setHeight(1215);
  QWidget* button = widget(w, "Save");
  ASSERT_GT(QFontMetrics(button->font()).horizontalAdvance("Maus Links . Rechts -"),
            button->width())
      << "the caption does not fit on one line";
  const QImage image = button->grab().toImage();
  // Four pixels come off each side to leave out the button's edge; a lightness below 96 counts
  // only dark text on the yellow face.
  const auto bands = inkBands(image, button->rect().adjusted(4, 4, -4, -4), 96);
  ASSERT_EQ(bands.size(), 2u) << "two lines of black on yellow";
  // The block runs from the top of the first band to the bottom of the last, and its centre is the
  // mean of the two.
  const int middle = (bands.front().first + bands.back().second) / 2;
  EXPECT_NEAR(middle, button->height() / 2, 2) << "the block stands in the middle";
}

TEST_F(RenderingTest, AFrameIsDrawnInItsBackColourLikeTheControlsInIt) {
  auto& w = shown<Showcase>();
  QWidget* frame = widget(w, "Frame1");
  const QImage image = frame->grab().toImage();
  const QColor back = frame->palette().color(QPalette::Window);
  // Right of the option buttons, inside the edge.
  EXPECT_EQ(image.pixelColor(frame->width() - 5, frame->height() / 2), back);
  EXPECT_EQ(image.pixelColor(frame->width() - 5, frame->height() - 6), back);
  QWidget* option = widget(w, "Option7(1)");
  // The option's own right end shows the frame's colour, so the option paints no other background
  // over the frame.
  EXPECT_EQ(option->grab().toImage().pixelColor(option->width() - 2, option->height() / 2), back);
}

// A borderless panel and a check box with its caption before the box.
struct Bare : Form {
  static constexpr const char* kName = "Bare";
  Bare() : Form(kName, {.clientWidth = 3000, .clientHeight = 2000}) {}
  // Back colour 0x00C0C0FF reads as red FF, green C0, blue C0, the colour the test expects across
  // the panel.
  Frame Panel{this,
              "Panel",
              {.caption = u"Rahmen",
               .left = 120,
               .top = 120,
               .width = 1500,
               .height = 900,
               .backColor = 0x00C0C0FF,
               .borderless = true}};
  CheckBox Front{this,
                 "Front",
                 {.caption = u"Vordergrund",
                  .left = 120,
                  .top = 1200,
                  .width = 2400,
                  .height = 255,
                  .captionLeft = true}};
  std::vector<std::string> events;
};

TEST_F(RenderingTest, ABorderlessFrameIsAPlainAreaAndACaptionCanStandBeforeItsBox) {
  auto& w = shown<Bare>();
  QWidget* panel = widget(w, "Panel");
  const QImage image = panel->grab().toImage();
  // Points on the left edge, on the top edge, where a caption would sit and at the last corner
  // pixel all show the back colour: no edge line and no title are drawn.
  for (QPoint at : {QPoint(0, panel->height() / 2), QPoint(panel->width() / 2, 0), QPoint(12, 6),
                    QPoint(panel->width() - 1, panel->height() - 1)})
    EXPECT_EQ(image.pixelColor(at), QColor(0xFF, 0xC0, 0xC0))
        << "no edge, no caption at " << at.x() << "," << at.y();
  auto* box = widget<QCheckBox>(w, "Front");
  QStyleOptionButton option;
  // initFrom copies the box's rect, state and layout direction, which the style uses to place the
  // indicator.
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  // The box is 2400 twips, 160 pixels, wide, so the indicator must start past pixel 80.
  EXPECT_GT(indicator.left(), box->width() / 2) << "the box at the right end";
}

}  // namespace
}  // namespace qkv::testing
