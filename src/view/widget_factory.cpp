#include "view/widget_factory.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "runtime/controls.h"
#include "view/control_widgets.h"
#include "view/page_view.h"

namespace qkv::view {

namespace {

constexpr int kDropDownList = 2;  // a combo box's style that allows no typing
constexpr int kGraphical = 1;     // a check box's style that draws it as a toggle button

// A label's alignment, numbered as the design numbers it: left, right, centred.
Qt::Alignment labelAlignment(int style) {
  if (style == 1) return Qt::AlignRight;
  if (style == 2) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

// A one-line box may stand without its edge, its text aligned as a label's.
QWidget* createTextBox(TextBox& box, QWidget* parent) {
  if (box.multiLine()) return new QPlainTextEdit(parent);
  auto* line = new QLineEdit(parent);
  line->setFrame(!box.borderless());
  line->setAlignment(labelAlignment(box.style()) | Qt::AlignVCenter);
  return line;
}

QWidget* createComboBox(Control& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(control.style() != kDropDownList);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

QWidget* createPicture(Control& control, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // An image is drawn on its container; a picture box has a background of its own.
  picture->setAutoFillBackground(control.kind() == ControlKind::PictureBox);
  return picture;
}

// A caption left of its box: the box goes to the right end, the caption before it.
void placeCaption(QAbstractButton& button, Control& control) {
  if (control.captionLeft()) button.setLayoutDirection(Qt::RightToLeft);
}

QWidget* createByKind(Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ControlKind::Label: {
      auto* label = new CaptionLabel(parent);
      label->setAutoFillBackground(!control.transparent());
      label->setAlignment(labelAlignment(control.style()));
      return label;
    }
    case ControlKind::Button: {
      auto* button = new CaptionButton(parent);
      button->setAutoDefault(true);  // Enter presses the focused button
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new RuntimeCheckBox(parent, control.style() == kGraphical);
      placeCaption(*box, control);
      box->setTristate(true);
      box->setAutoFillBackground(true);
      box->setBackgroundRole(QPalette::Window);  // buttons fill with the button colour otherwise
      return box;
    }
    case ControlKind::OptionButton: {
      auto* option = new RuntimeOptionButton(parent);
      placeCaption(*option, control);
      option->setAutoFillBackground(true);
      option->setBackgroundRole(QPalette::Window);
      return option;
    }
    case ControlKind::TextBox:
      return createTextBox(static_cast<TextBox&>(control), parent);
    case ControlKind::ListBox:
    case ControlKind::FolderList:
    case ControlKind::DriveList:
      return new QListWidget(parent);
    case ControlKind::ComboBox:
      return createComboBox(control, parent);
    case ControlKind::PictureBox:
    case ControlKind::Image:
      return createPicture(control, parent);
    case ControlKind::Frame: {
      auto* frame = new FrameBox(parent, control.borderless());
      frame->setAutoFillBackground(true);
      return frame;
    }
    case ControlKind::Shape: {
      auto* shape = new ShapeWidget(parent, control.style());
      shape->setAttribute(Qt::WA_TransparentForMouseEvents);  // a shape is only drawn
      return shape;
    }
    case ControlKind::ScrollBar: {
      // The value moves with the thumb only when the drag ends, so Change comes once for a drag,
      // as it does for each arrow, click on the track or key.
      auto* bar = new QScrollBar(parent);
      bar->setTracking(false);
      return bar;
    }
    case ControlKind::Slider:
      return new QSlider(parent);
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::Browser:
      // The browser's documents live in the program: pages of our own show their picture, pages
      // that come as HTML are drawn from their source.
      return new PageView(parent);
    case ControlKind::Timer:
    case ControlKind::MenuItem:  // an entry of the window's menu bar (menu_bar.cpp)
      break;
  }
  return nullptr;
}

// Mouse events stay with the control they happen on, also inside compound widgets, so that the
// view reports each to the runtime once; moves are reported without a pressed button too.
void keepMouseEvents(QWidget& widget) {
  QList<QWidget*> all = widget.findChildren<QWidget*>();
  all.prepend(&widget);
  for (QWidget* w : all) {
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->setMouseTracking(true);
  }
}

}  // namespace

QWidget* createControlWidget(Control& control, QWidget* parent) {
  QWidget* widget = createByKind(control, parent);
  if (!widget) return nullptr;
  widget->setObjectName(QString::fromStdString(control.fullName()));
  // The runtime owns the tab order and takes every Tab, so Qt's own focus chain is never walked. A
  // button takes the focus from the input on a left press only (input.cpp), never on a right or
  // middle one: those act on the control that has the focus.
  Qt::FocusPolicy policy = Qt::NoFocus;
  if (control.canTakeFocus())
    policy = control.kind() == ControlKind::Button ? Qt::TabFocus : Qt::ClickFocus;
  widget->setFocusPolicy(policy);
  keepMouseEvents(*widget);
  return widget;
}

}  // namespace qkv::view
