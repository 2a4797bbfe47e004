// The user's keys: the runtime first, then the window's menu bar, then the widget.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <utility>

#include "runtime/browser.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/form_window.h"
#include "view/input.h"
#include "view/key_translation.h"
#include "view/menu_bar.h"
#include "view/page_view.h"
#include "view/view_context.h"

namespace qkv::view {

bool Input::key(const Target& target, QWidget& receiver, QKeyEvent& event) {
  const auto stroke = keyStrokeFor(event.key(), event.modifiers(), event.text());
  if (!stroke) return false;
  if (pageKey(target, *stroke)) {
    event.accept();
    return true;
  }
  bool swallowed = true;  // also when the program ends on this key
  Form* form = target.form;
  run([&] {
    activate(*form);
    swallowed = context_.rt.userKey(*stroke);
  });
  // What no control took may open the window's menu bar.
  if (!swallowed && context_.bindings.bound(*form))
    if (QMenuBar* bar = context_.bindings.window(*form)->menuBar())
      swallowed = menuBarKey(*bar, *stroke);
  if (!swallowed && reachesWidget(event.modifiers(), event.text()) &&
      context_.bindings.targetOf(&receiver)) {
    // The widget gets the key now, and Qt's passing it on to the parents must not bring it back.
    const QEvent* outer = std::exchange(forwarding_, &event);
    QCoreApplication::sendEvent(&receiver, &event);
    forwarding_ = outer;
  }
  event.accept();
  return true;
}

bool Input::pageKey(const Target& target, const KeyStroke& stroke) {
  if (!target.control || target.control->kind() != ControlKind::Browser) return false;
  auto* page = dynamic_cast<PageView*>(context_.bindings.widget(*target.control));
  if (!page || !page->showsHtml() || (stroke.shift & (shift::Ctrl | shift::Alt)) || stroke.super)
    return false;
  // Tab walks through the page's links and leaves the browser after the last or the first.
  if (stroke.code == key::Tab) return page->moveAmongLinks(!(stroke.shift & shift::Shift));
  if (stroke.code == key::Return) return page->followMarkedLink();
  return false;
}

}  // namespace qkv::view
