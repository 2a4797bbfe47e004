#include "view/look.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "view/fonts.h"
#include "view/qt_text.h"

namespace qkv::view {

namespace {

constexpr Color kSystemBit = 0x80000000;
constexpr unsigned kGreyText = 0x11;  // the text colour of disabled controls

struct SystemColor {
  unsigned index;
  QPalette::ColorRole role;
};

// The system colours by their index, as the palette's roles that play the same part.
constexpr SystemColor kSystemColors[] = {
    {0x01, QPalette::Window},           // desktop
    {0x02, QPalette::Highlight},        // active caption
    {0x04, QPalette::Window},           // menu
    {0x05, QPalette::Base},             // window
    {0x06, QPalette::Shadow},           // window frame
    {0x07, QPalette::WindowText},       // menu text
    {0x08, QPalette::Text},             // window text
    {0x09, QPalette::HighlightedText},  // caption text
    {0x0C, QPalette::Dark},             // application workspace
    {0x0D, QPalette::Highlight},        // highlight
    {0x0E, QPalette::HighlightedText},  // highlight text
    {0x0F, QPalette::Button},           // button face
    {0x10, QPalette::Dark},             // button shadow
    {0x12, QPalette::ButtonText},       // button text
    {0x14, QPalette::Light},            // button highlight
    {0x17, QPalette::ToolTipText},      // info text
    {0x18, QPalette::ToolTipBase},      // info background
};

// The palette roles that a kind of control draws its background and its text with.
struct Roles {
  std::vector<QPalette::ColorRole> back;
  std::vector<QPalette::ColorRole> fore;
};

Roles rolesOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return {{QPalette::Button}, {QPalette::ButtonText}};
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::FolderList:
    case ControlKind::DriveList:
      return {{QPalette::Base}, {QPalette::Text}};
    case ControlKind::ComboBox:
      return {{QPalette::Base, QPalette::Button}, {QPalette::Text, QPalette::ButtonText}};
    default:
      return {{QPalette::Window}, {QPalette::WindowText}};
  }
}

// Sets a role for the active and inactive window only, so that a disabled control keeps the
// style's greyed look.
void setEnabledColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

void setColorAlways(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(role, color);
}

// A disabled text box only takes no input: it shows its text in its own colours (the Morse chat's
// message display is disabled and must stay readable). Labels and buttons grey as the system
// greys them, which the questionnaire's legend relies on.
bool keepsColoursDisabled(Control& control) {
  return control.kind() == ControlKind::TextBox;
}

// Whether the control shows its back colour; a standard button is always drawn in button face.
bool showsBackColor(Control& control) {
  return control.kind() != ControlKind::Button || control.style() == kGraphicalButton;
}

}  // namespace

QColor toQColor(Color color, const QPalette& system) {
  if (color & kSystemBit) {
    const unsigned index = color & 0xFF;
    if (index == kGreyText) return system.color(QPalette::Disabled, QPalette::Text);
    for (const auto& entry : kSystemColors)
      if (entry.index == index) return system.color(QPalette::Active, entry.role);
    return system.color(QPalette::Active, QPalette::Window);
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void applyLook(QWidget& widget, Control& control) {
  const QPalette system = QApplication::palette();
  QPalette palette = widget.palette();
  const Roles roles = rolesOf(control.kind());
  const auto setColor = keepsColoursDisabled(control) ? &setColorAlways : &setEnabledColor;
  if (showsBackColor(control)) {
    const QColor back = toQColor(control.backColor(), system);
    for (auto role : roles.back) setColor(palette, role, back);
  }
  const QColor fore = toQColor(control.foreColor(), system);
  for (auto role : roles.fore) setColor(palette, role, fore);
  widget.setPalette(palette);
  widget.setFont(toQFont(control.font()));
  widget.setToolTip(toQString(control.toolTip()));
  // A label's thin edge is the system's sunken one.
  if (auto* label = qobject_cast<QLabel*>(&widget); label && control.kind() == ControlKind::Label)
    label->setFrameStyle(control.bordered() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

void applyFormLook(QWidget& window, Form& form) {
  QPalette palette = window.palette();
  setEnabledColor(palette, QPalette::Window, toQColor(form.backColor(), QApplication::palette()));
  window.setPalette(palette);
}

}  // namespace qkv::view
