/*
 * Filters the application's events, keeping only keys, shortcuts, mouse events and focus-in on
 * widgets that the bindings map to a target, and hands each to its handler. Steps that change the
 * runtime go through run, which calls the runtime's runFromOutside. focusIn and fromWidget do
 * nothing while the view writes widgets, so the view's own changes coming back are not taken as
 * the user's.
 */
#include "view/input.h"

#include <QFocusEvent>
#include <QInputEvent>
#include <QWidget>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/timing_debug.h"
#include "view/view_context.h"

namespace qkv::view {

Input::Input(ViewContext& context, Mirror& mirror) : context_(context), mirror_(mirror) {}

bool Input::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
      break;
    default:
      return false;
  }
  // forwarding_ is the key that key() is itself sending to the widget; letting it pass stops the
  // runtime from getting it twice.
  if (!watched->isWidgetType() || event == forwarding_) return false;
  auto& receiver = static_cast<QWidget&>(*watched);
  const Target target = context_.bindings.targetOf(&receiver);
  if (!target) return false;

  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
    noteLateInput(event->type() == QEvent::KeyPress ? "a key" : "a mouse press",
                  static_cast<QInputEvent&>(*event).timestamp());

  switch (event->type()) {
    case QEvent::ShortcutOverride:
      event->accept();  // every key goes to the widget, where the runtime sees it first
      return true;
    // Qt's own shortcuts are dropped, since ShortcutOverride turned every key into a key press.
    case QEvent::Shortcut:
      return true;
    case QEvent::KeyPress:
      return key(target, receiver, static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn:
      focusIn(target, static_cast<QFocusEvent&>(*event));
      return false;
    default:
      // A move over a disabled widget is passed to the enabled widget, or the window, beneath it
      // at that point.
      if (event->type() == QEvent::MouseMove && !receiver.isEnabled())
        moveOverDisabled(receiver, static_cast<QMouseEvent&>(*event));
      else
        mouse(target, receiver, static_cast<QMouseEvent&>(*event));
      // Returning false lets the widget handle the mouse event as well.
      return false;
  }
}

void Input::focusIn(const Target& target, QFocusEvent& event) {
  // Only the user's click chooses a control; every other focus change comes from the runtime.
  if (event.reason() != Qt::MouseFocusReason || !target.control || context_.writingWidgets())
    return;
  Control* control = target.control;
  run([&] { control->setFocus(); });
}

void Input::fromWidget(QWidget* widget, const std::function<void(Control&)>& step) {
  if (context_.writingWidgets()) return;
  const Target target = context_.bindings.targetOf(widget);
  if (!target.control) return;
  run([&] { step(*target.control); });
}

void Input::run(const std::function<void()>& step) {
  context_.rt.runFromOutside(step);
}

// An already active or hidden form is left alone, so the runtime activates only a shown form that
// is not yet active.
void Input::activate(Form& form) {
  if (context_.rt.activeForm() != &form && form.visible()) context_.rt.activate(form);
}

}  // namespace qkv::view
