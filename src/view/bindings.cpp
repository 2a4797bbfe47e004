/*
 * Keeps each form, control and menu item paired with its window, widget or action in two hashes,
 * one for each direction, so lookups run both ways; unbinding a form drops the window and every
 * control's widget and action at once, and targetOf climbs from a widget through its parents to
 * the nearest bound control or window.
 */
#include "view/bindings.h"

#include <QMenuBar>
#include <QWidget>

#include "runtime/form.h"
#include "view/form_window.h"

namespace qkv::view {

void Bindings::bindForm(Form& form, FormWindow* window) {
  windows_.insert(&form, window);
  forms_.insert(window, &form);
}

void Bindings::bindControl(Control& control, QWidget* widget) {
  widgets_.insert(&control, widget);
  controls_.insert(widget, &control);
}

void Bindings::bindAction(Control& item, QAction* action) {
  actions_.insert(&item, action);
  items_.insert(action, &item);
}

FormWindow* Bindings::unbindForm(Form& form) {
  FormWindow* window = windows_.take(&form);
  forms_.remove(window);
  // Both directions of each control's entries go, so a widget of the discarded window no longer
  // leads to a control.
  for (Control* control : form.controls()) {
    if (!control) continue;
    controls_.remove(widgets_.value(control));
    widgets_.remove(control);
    items_.remove(actions_.take(control));
  }
  return window;
}

Target Bindings::targetOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (qobject_cast<const QMenuBar*>(w)) return {};  // the bar's own input is its own
    // The innermost bound widget wins, so a child inside a control's widget reports that control.
    if (Control* control = controls_.value(w)) {
      Form* form = forms_.value(w->window());
      return form ? Target{form, control, const_cast<QWidget*>(w)} : Target{};
    }
    if (w->isWindow()) {
      Form* form = forms_.value(w);
      return form ? Target{form, nullptr, const_cast<QWidget*>(w)} : Target{};
    }
  }
  return {};
}

}  // namespace qkv::view
