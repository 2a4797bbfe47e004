#pragma once
// Which widget shows which window and which control, both ways. A discarded window is forgotten at
// once, so input that still arrives at its widgets reaches nothing.

#include <QHash>

class QAction;
class QWidget;

namespace qkv {
class Control;
class Form;
}  // namespace qkv

namespace qkv::view {

class FormWindow;

// What a widget of one of the view's windows shows: a control, or the window's background.
struct Target {
  Form* form = nullptr;        // none: the widget belongs to no window of the view
  Control* control = nullptr;  // none: the window's background
  QWidget* widget = nullptr;   // the control's widget, or the window
  explicit operator bool() const { return form != nullptr; }
};

class Bindings {
 public:
  void bindForm(Form& form, FormWindow* window);
  void bindControl(Control& control, QWidget* widget);
  // A menu item's entry in its window's menu bar.
  void bindAction(Control& item, QAction* action);
  // Forgets the window and all its controls; returns the window's widget for disposal.
  FormWindow* unbindForm(Form& form);

  FormWindow* window(const Form& form) const { return windows_.value(&form); }
  QWidget* widget(const Control& control) const { return widgets_.value(&control); }
  bool bound(const Control& control) const { return widgets_.contains(&control); }
  bool bound(const Form& form) const { return windows_.contains(&form); }
  QAction* action(const Control& item) const { return actions_.value(&item); }
  Control* menuItemOf(const QAction* action) const { return items_.value(action); }

  // The control (or window background) that a widget, or any widget inside a control's widget,
  // shows; empty for widgets of other windows, popups included, and for the window's menu bar.
  Target targetOf(const QWidget* widget) const;

 private:
  QHash<const Form*, FormWindow*> windows_;
  QHash<const QWidget*, Form*> forms_;
  QHash<const Control*, QWidget*> widgets_;
  QHash<const QWidget*, Control*> controls_;
  QHash<const Control*, QAction*> actions_;
  QHash<const QAction*, Control*> items_;
};

}  // namespace qkv::view
