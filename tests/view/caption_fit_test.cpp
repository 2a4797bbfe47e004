// Every caption of every window fits its control in the face that stands for the design's font:
// a label's and a button's words within the room they have, wrapped at its width; a check box's,
// option button's and frame's caption on one line within the room the style leaves it. ctest runs
// it also on a screen scaled by 1.5 (QT_SCALE_FACTOR), where the faces stand in for the bitmap
// face's one strike: there no caption may lack more than it lacks unscaled.
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <set>

#include "all_windows_fixture.h"
#include "runtime/controls.h"
#include "view/fonts.h"
#include "view/qt_text.h"

namespace qkv::testing {
namespace {

// Captions that the design itself cuts off in the faces that stand for its fonts, with the pixels
// they lack. A window that joins the program adds its own here by name.
const std::map<std::string, int> kCutByDesign = {
    {"hilfe1.Label3", 3},  // "[+]" in Tahoma 18 is 36 px wide, its label 33
    // "zu" on the help-option panel's button, 195 twips (13 px) high: its line is 2 px taller than
    // the room inside the button's edge.
    {"morse.hilfeoptionfensterzu", 2},
    // The audio panel's small captions: "T" beside its box, the letter-gap caption and one sound
    // style, each a little wider than the design's box.
    {"morse.Check11", 10},
    {"morse.Label15", 9},
    {"morse.Option7(5)", 1},
    // The three-button panel's focus trap lies behind the sign line and is never seen.
    {"morse.dreimauszu", 14},
    // The mouse keyboard's "*" key stands at the right of its narrow hot spot behind eight
    // blanks; "Start Fenster" and the mail row's "eMail: [F9]" are a pixel wider than theirs.
    {"arabisch1.Label58", 4},
    {"arabisch1.Label55", 1},
    {"arabisch1.Label71", 1},
    // The e-mail window's "An:" and "Betreff:" in bold 12, a pixel wider than their labels.
    {"kontakte.Label1", 1},
    {"kontakte.Label2", 1},
};

constexpr int kTolerance = 1;  // pixels: the faces are metric-compatible, not identical

// How many pixels the caption, broken over lines at the room's width, lacks across or down.
int wrappedOverflow(const QFontMetrics& metrics, const QRect& room, QString caption) {
  caption.remove(QChar(u'\r'));
  const QRect needed = metrics.boundingRect(
      QRect(0, 0, room.width(), 100000),
      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
  return std::max({0, needed.width() - room.width(), needed.height() - room.height()});
}

// How many pixels the caption lacks in its control; 0 when it fits or shows no caption.
int overflowOf(Control& control, QWidget& widget) {
  const QString caption = view::toQString(control.rawCaption());
  if (caption.trimmed().isEmpty()) return 0;
  const QFontMetrics metrics(widget.font());
  const int oneLine = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
  QStyle& style = *widget.style();
  switch (control.kind()) {
    case ControlKind::Label:
      return wrappedOverflow(metrics, widget.contentsRect(), caption);
    case ControlKind::Button: {
      QStyleOptionButton option;
      option.initFrom(&widget);
      option.text = caption;
      return wrappedOverflow(
          metrics, style.subElementRect(QStyle::SE_PushButtonContents, &option, &widget), caption);
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
      QStyleOptionButton option;
      option.initFrom(&widget);
      option.text = caption;
      const QStyle::SubElement contents = control.kind() == ControlKind::CheckBox
                                              ? QStyle::SE_CheckBoxContents
                                              : QStyle::SE_RadioButtonContents;
      const QRect room = style.subElementRect(contents, &option, &widget);
      return std::max(0, metrics.boundingRect(room, oneLine, caption).width() - room.width());
    }
    case ControlKind::Frame: {
      QStyleOptionGroupBox option;
      option.initFrom(&widget);
      option.text = caption;
      option.textAlignment = Qt::AlignLeft;
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect label =
          style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &widget);
      return std::max(0, label.right() + 1 - widget.width());
    }
    default:
      return 0;
  }
}

TEST(CaptionFitTest, EveryVisibleCaptionOfEveryWindowFitsItsControl) {
  std::map<std::string, int> overflows;
  std::set<std::string> measured;
  int windows = 0;
  forEveryWindow([&](ViewedProgram& program, Form& form) {
    ++windows;
    for (Control* control : form.controls()) {
      QWidget* widget = control ? program.view.widgetOf(*control) : nullptr;
      // Seen are the visible controls that have a size and lie inside their container, or their
      // window: a panel parked outside its window is seen when it slides in, a control placed
      // outside the window never.
      if (!widget || !control->visible() || control->width() <= 0 || control->height() <= 0 ||
          !widget->geometry().intersects(widget->parentWidget()->rect()))
        continue;
      measured.insert(nameOf(*control));
      if (const int overflow = overflowOf(*control, *widget))
        overflows[nameOf(*control)] = overflow;
    }
  });
  ASSERT_GE(windows, 3) << "the start, help and settings windows at least";
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96) << "measured at 96 dpi";
  const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() != 1;

  for (const auto& [name, overflow] : overflows) {
    const auto exempt = kCutByDesign.find(name);
    if (exempt == kCutByDesign.end())
      ADD_FAILURE() << name << " lacks " << overflow << " px for its caption";
    else if (scaled)
      EXPECT_LE(overflow, exempt->second + kTolerance) << name << ": more cut when scaled";
    else
      EXPECT_NEAR(overflow, exempt->second, kTolerance) << name << ": the exemption's measure";
  }
  // An exemption whose control is not seen (yet) waits for it.
  for (const auto& [name, overflow] : kCutByDesign)
    EXPECT_TRUE(overflows.count(name) || !measured.count(name) || scaled)
        << name << " fits now: take it off the exemptions";
}

// The bitmap face draws its one size unscaled only; on a scaled screen Qt would stretch its glyphs
// apart, and the scalable face stands in, bold or not.
TEST(CaptionFitTest, TheBitmapFaceDrawsOnlyOnAnUnscaledScreen) {
  const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() != 1;
  const QFontInfo plain(view::toQFont({.name = u"MS Sans Serif", .points = 8.25}));
  EXPECT_EQ(plain.family(), scaled ? "Liberation Sans" : "MS Sans Serif");
  const QFontInfo bold(view::toQFont({.name = u"MS Sans Serif", .points = 8.25, .bold = true}));
  EXPECT_EQ(bold.family(), "Liberation Sans");
  EXPECT_TRUE(bold.bold());
}

}  // namespace
}  // namespace qkv::testing
