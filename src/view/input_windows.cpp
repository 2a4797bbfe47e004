// What the window system does to a window (the user's close button, moves, resizes, paints,
// activation), told to the runtime.
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/form_window.h"
#include "view/input.h"
#include "view/mirror.h"
#include "view/qt_window_system.h"
#include "view/view_context.h"
#include "view/window_place.h"

namespace qkv::view {

void Input::attach(FormWindow& window) {
  FormWindow* w = &window;
  window.closeRequested = [this, w] { windowClosing(*w); };
  window.moved = [this, w] { windowMoved(*w); };
  window.resized = [this, w] { windowResized(*w); };
  window.painted = [this, w] { windowPainted(*w); };
  window.activated = [this, w] { windowActivated(*w); };
}

void Input::windowClosing(FormWindow& window) {
  const Target target = context_.bindings.targetOf(&window);
  if (!target) return;
  run([&] { target.form->unload(UnloadMode::ControlMenu); });
}

// The window system activates a window when the user turns to it or another window closes. The
// runtime decides where its focus goes, by the rule that Tab follows; Qt would give it the widget
// it remembers or the first of its own focus chain, a button out of view as likely as any.
void Input::windowActivated(FormWindow& window) {
  const Target target = context_.bindings.targetOf(&window);
  if (!target || context_.writingWidgets()) return;
  Form& form = *target.form;
  run([&] { activate(form); });
  if (!context_.bindings.bound(form) || context_.rt.activeForm() != &form) return;
  WritingWidgets writing(context_);
  mirror_.focus(form, context_.rt.focused());
}

void Input::windowMoved(FormWindow& window) {
  const Target target = context_.bindings.targetOf(&window);
  if (!target) return;
  // The window system frames a window when it shows it: the frame's real extents arrive with the
  // move that places the client area within it.
  learnFrameMetrics(context_.rt, *target.form, window, context_.units);
  // A hidden window stands nowhere on the screen: its place is the one the program gave it, also
  // while Qt makes a new native window for it.
  if (context_.writingWidgets() || !window.isVisible()) return;
  Form& form = *target.form;
  const Units& units = context_.units;
  const QPoint frame =
      outerPlaceOf(window, framePixelsOf(context_.rt.frameMetrics(form.borderStyle()), units),
                   context_.placeQuery);
  // Compared in pixels, so that the rounding of the runtime's twips is no move.
  if (units.pixels(form.left()) == frame.x() && units.pixels(form.top()) == frame.y()) return;
  context_.takingPlaceFrom = &form;
  run([&] { form.move(units.twipsOf(frame.x()), units.twipsOf(frame.y())); });
  context_.takingPlaceFrom = nullptr;
}

void Input::windowResized(FormWindow& window) {
  const Target target = context_.bindings.targetOf(&window);
  if (!target || context_.writingWidgets()) return;
  Form& form = *target.form;
  if (form.borderStyle() != BorderStyle::Sizable) return;
  const Units& units = context_.units;
  // The runtime's answer to the width resizes the window.
  const QSize size = window.size() - QSize(0, window.clientTop());
  run([&] {
    if (units.pixels(form.clientWidth()) != size.width())
      form.setWidth(units.twipsOf(size.width()) + form.width() - form.clientWidth());
    if (context_.bindings.window(form) == &window &&
        units.pixels(form.clientHeight()) != size.height())
      form.setHeight(units.twipsOf(size.height()) + form.height() - form.clientHeight());
  });
}

void Input::windowPainted(FormWindow& window) {
  // A Paint handler that makes the window paint again starts no second Paint.
  if (painting_) return;
  const Target target = context_.bindings.targetOf(&window);
  if (!target) return;
  // The first paint comes once the window is on the screen, framed as the window system frames it.
  learnFrameMetrics(context_.rt, *target.form, window, context_.units);
  painting_ = true;
  run([&] { context_.rt.fire(target.form->Paint); });
  painting_ = false;
}

}  // namespace qkv::view
