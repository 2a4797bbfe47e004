// Every caption of every window fits its control in the face that stands for the design's font:
// a label's and a button's words within the room they have, wrapped at its width; a check box's,
// option button's and frame's caption on one line within the room the style leaves it; and no
// neighbour lying over it, nor the edge of the frame that holds it, cuts off part of it. ctest runs
// it also on a screen scaled by 1.5 (QT_SCALE_FACTOR), where the faces stand in for the bitmap
// face's one strike: there no caption may lack more than it lacks unscaled.
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <optional>
#include <set>

#include "all_windows_fixture.h"
#include "runtime/controls.h"
#include "view/control_widgets.h"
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
    // style, each a little wider than the design's box. A caption breaks at blanks only, so
    // "Zwischen-A-B-C...:" stands on its one line, as the design draws it.
    {"morse.Check11", 10},
    {"morse.Label15", 4},
    {"morse.Option7(5)", 1},
    // Captions of one word joined by hyphens, on one line as designed, a pixel wider than the room
    // inside their buttons' edges; the maker's mail address three wider than its label.
    {"morse.auswahl2zu", 1},
    {"morse.zurueckmaus2", 1},
    {"morse.druckL1", 1},
    {"morse.entfern", 1},
    {"morse.textrueck", 1},
    {"morse.mail", 3},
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

// Controls that the design lays partly over a caption's line without hiding a letter of it, with
// the control that lies there.
const std::map<std::string, std::string> kCoveredByDesign = {
    // The token list reaches up over the foot of the "^" button above it; the sign stands whole in
    // the button's upper part.
    {"chatkv.Command24", "chatkv.List1"},
};

constexpr int kTolerance = 1;       // pixels: the faces are metric-compatible, not identical
constexpr int kCoverTolerance = 2;  // pixels of a neighbour over the edge of a caption's line

// How many pixels the caption, broken over lines at the room's width, lacks across or down.
int wrappedOverflow(const QFontMetrics& metrics, const QRect& room, QString caption) {
  caption.remove(QChar(u'\r'));
  const QRect needed = metrics.boundingRect(
      QRect(0, 0, room.width(), 100000),
      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
  return std::max({0, needed.width() - room.width(), needed.height() - room.height()});
}

// Where a caption is drawn in its widget: the room the style leaves it and how it is set there.
struct CaptionRoom {
  QRect room;
  int flags = 0;
  bool wraps = false;
};

std::optional<CaptionRoom> captionRoomOf(Control& control, QWidget& widget,
                                         const QString& caption) {
  const int oneLine = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;
  const int wrapped = Qt::TextShowMnemonic | Qt::TextWordWrap;
  QStyle& style = *widget.style();
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = caption;
  switch (control.kind()) {
    case ControlKind::Label:
      return CaptionRoom{widget.contentsRect(),
                         wrapped | static_cast<int>(static_cast<QLabel&>(widget).alignment()),
                         true};
    case ControlKind::Button:
      return CaptionRoom{style.subElementRect(QStyle::SE_PushButtonContents, &option, &widget),
                         wrapped | Qt::AlignCenter, true};
    case ControlKind::CheckBox:
      return CaptionRoom{style.subElementRect(QStyle::SE_CheckBoxContents, &option, &widget),
                         oneLine};
    case ControlKind::OptionButton:
      return CaptionRoom{style.subElementRect(QStyle::SE_RadioButtonContents, &option, &widget),
                         oneLine};
    case ControlKind::Frame: {
      QStyleOptionGroupBox box;
      box.initFrom(&widget);
      box.text = caption;
      box.textAlignment = Qt::AlignLeft;
      box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      return CaptionRoom{
          style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &widget),
          oneLine};
    }
    default:
      return std::nullopt;
  }
}

// How many pixels the caption lacks in its control; 0 when it fits or shows no caption.
int overflowOf(Control& control, QWidget& widget) {
  const QString caption = view::toQString(control.rawCaption());
  if (caption.trimmed().isEmpty()) return 0;
  const auto room = captionRoomOf(control, widget, caption);
  if (!room) return 0;
  const QFontMetrics metrics(widget.font());
  if (control.kind() == ControlKind::Frame)
    return std::max(0, room->room.right() + 1 - widget.width());
  if (room->wraps) return wrappedOverflow(metrics, room->room, view::breakingAtBlanksOnly(caption));
  return std::max(
      0, metrics.boundingRect(room->room, room->flags, caption).width() - room->room.width());
}

// Whether the control paints a face of its own over what lies under it: a button, a filled label
// or picture, a text box, a list or a combo box. See-through labels and shapes do not.
bool drawsAFace(Control& control, QWidget& widget) {
  switch (control.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::FolderList:
    case ControlKind::DriveList:
      return true;
    default:
      return widget.autoFillBackground() || qobject_cast<QAbstractButton*>(&widget);
  }
}

// What cuts the caption's drawn text: the edge of the frame that holds it, or a control lying over
// part of it, as a neighbour placed too close does; empty when the caption shows whole. Only what
// draws a face of its own hides: see-through labels and shapes do not.
std::string coverOf(ViewedProgram& program, Form& form, Control& control, QWidget& widget) {
  const QString caption = view::toQString(control.rawCaption());
  const auto room =
      caption.trimmed().isEmpty() ? std::nullopt : captionRoomOf(control, widget, caption);
  if (!room) return {};
  QRect drawn = QFontMetrics(widget.font()).boundingRect(room->room, room->flags, caption);
  drawn = drawn.intersected(room->room).translated(widget.pos());
  QWidget* parent = widget.parentWidget();
  if (control.container() &&
      !parent->rect().adjusted(-kCoverTolerance, 0, kCoverTolerance, 0).contains(drawn))
    return "the edge of " + nameOf(*control.container());
  const int below = parent->children().indexOf(&widget);
  for (Control* other : form.controls()) {
    QWidget* over = other ? program.view.widgetOf(*other) : nullptr;
    // A panel laid over others is the layout's choice; a neighbour is what may come too close.
    if (!over || over->parentWidget() != parent || !over->isVisibleTo(parent) ||
        parent->children().indexOf(over) < below || over == &widget ||
        other->kind() == ControlKind::Frame || !drawsAFace(*other, *over))
      continue;
    // A control wholly under another is not seen at all: only a partial cover cuts its caption,
    // and the edge of a line's room is no letter.
    const QRect cut = over->geometry().intersected(drawn);
    if (cut.width() > kCoverTolerance && cut.height() > kCoverTolerance &&
        !over->geometry().contains(widget.geometry()))
      return nameOf(*other);
  }
  return {};
}

TEST(CaptionFitTest, EveryVisibleCaptionOfEveryWindowFitsItsControl) {
  std::map<std::string, int> overflows;
  std::map<std::string, std::string> covered;  // a caption and what cuts it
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
      if (kCutByDesign.count(nameOf(*control))) continue;
      if (const std::string cover = coverOf(program, form, *control, *widget); !cover.empty())
        covered[nameOf(*control)] = cover;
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
  for (const auto& [name, cover] : covered) {
    const auto exempt = kCoveredByDesign.find(name);
    if (exempt == kCoveredByDesign.end() || exempt->second != cover)
      ADD_FAILURE() << name << "'s caption is cut by " << cover;
  }
  for (const auto& [name, cover] : kCoveredByDesign)
    EXPECT_TRUE(covered.count(name) || !measured.count(name))
        << name << " lies clear of " << cover << " now: take it off the exemptions";
  // An exemption whose control is not seen (yet) waits for it.
  for (const auto& [name, overflow] : kCutByDesign)
    EXPECT_TRUE(overflows.count(name) || !measured.count(name) || scaled)
        << name << " fits now: take it off the exemptions";
}

// A caption breaks over lines at its blanks, as the windows were designed to show it: a word of
// hyphenated parts stays on its line however narrow its label, cut at the edge as the design cuts
// it, rather than leaving its first half above a second line that the label has no room for.
TEST(CaptionFitTest, ACaptionBreaksOverLinesAtBlanksOnly) {
  const QFontMetrics metrics(view::toQFont({.name = u"MS Sans Serif", .points = 8.25}));
  auto lines = [&](const QString& caption, int width) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap,
                                              view::breakingAtBlanksOnly(caption));
    return needed.height() / metrics.lineSpacing();
  };
  EXPECT_EQ(lines("Zwischen-A-B-C...:", 81), 1);
  EXPECT_EQ(lines("Links-Entfern/Rechts", 40), 1);
  EXPECT_EQ(lines("Morse Befehle öffnen", 40), 3) << "at the blanks it breaks";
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
