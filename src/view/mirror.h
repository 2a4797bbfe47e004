#pragma once
// Writes the runtime's state into the widgets: one property at a time as the runtime reports its
// changes, or everything when a window is built. A widget is written only where it differs, so
// that what the user is typing (caret, selection, undo) stays as it is.

#include "runtime/control.h"

class QWidget;

namespace qkv {
class Form;
}

namespace qkv::view {

struct ViewContext;
class FormWindow;

class Mirror {
 public:
  explicit Mirror(ViewContext& context) : context_(context) {}

  void control(Control& control, Property property);
  void allOf(Control& control);
  void form(Form& form, Property property);
  void allOf(Form& form);
  // Gives the control's widget the keyboard focus, and its window the activation; with no control,
  // the window keeps the focus itself, so that no widget of Qt's choice holds it.
  void focus(Form& form, Control* control);

 private:
  void caption(Control& control, QWidget& widget);
  // Names the control anew after its caption changed, and the controls whose names its caption
  // gives or joins: the boxes it stands beside, and those that show the same caption.
  void renameAround(Control& control, QWidget& widget);
  void value(Control& control, QWidget& widget);
  void geometry(Control& control, QWidget& widget);
  void items(Control& control, QWidget& widget);
  void selection(Control& control, QWidget& widget);
  void textSelection(Control& control, QWidget& widget);
  void picture(Control& control, QWidget& widget);
  void formGeometry(Form& form, FormWindow& window);
  void formVisible(Form& form, FormWindow& window);

  ViewContext& context_;
};

}  // namespace qkv::view
