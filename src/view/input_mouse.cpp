// The user's mouse on the widgets: presses, releases, moves and double clicks, and the clicks the
// view makes of a press and its release on the kinds whose widgets report none of their own.
#include <QMouseEvent>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/form_window.h"
#include "view/input.h"
#include "view/key_translation.h"
#include "view/view_context.h"

namespace qkv::view {

// Where the mouse is, as the runtime's mouse events report it: twips within the control, or within
// the window's client area below its menu bar, and the shift state.
struct MouseSpot {
  double x = 0, y = 0;
  int shift = 0;
};

namespace {

std::optional<MouseButton> buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The pressed buttons as the mask that MouseMove reports (0 when none is down).
MouseButton buttonsOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= static_cast<int>(MouseButton::Left);
  if (buttons & Qt::RightButton) mask |= static_cast<int>(MouseButton::Right);
  if (buttons & Qt::MiddleButton) mask |= static_cast<int>(MouseButton::Middle);
  return static_cast<MouseButton>(mask);
}

// The kinds whose click the view makes from a press and release; buttons, check boxes and option
// buttons report their own, lists click by their selection.
bool clicksByMouse(const Target& target) {
  if (!target.control) return true;  // the window's background
  switch (target.control->kind()) {
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Frame:
    case ControlKind::TextBox:
      return true;
    default:
      return false;
  }
}

// A button or check box takes a quick second press as another press, not as a double click, as the
// Morse key needs.
bool pressesTwice(const Target& target) {
  return target.control && (target.control->kind() == ControlKind::Button ||
                            target.control->kind() == ControlKind::CheckBox);
}

// The topmost enabled widget under a point of `parent`, as if disabled ones were absent; nullptr
// where only `parent` itself lies.
QWidget* enabledWidgetAt(QWidget& parent, QPoint at) {
  const QObjectList& children = parent.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (!child || child->isWindow() || !child->isVisible() || !child->isEnabled() ||
        child->testAttribute(Qt::WA_TransparentForMouseEvents) || !child->geometry().contains(at))
      continue;
    QWidget* inner = enabledWidgetAt(*child, at - child->pos());
    return inner ? inner : child;
  }
  return nullptr;
}

enum class MouseStep { Down, Move, Up };

template <class ControlOrForm>
const Control::MouseHandler& handlerOf(ControlOrForm& owner, MouseStep step) {
  switch (step) {
    case MouseStep::Down:
      return owner.MouseDown;
    case MouseStep::Move:
      return owner.MouseMove;
    default:
      return owner.MouseUp;
  }
}

MouseSpot spotOf(const ViewContext& context, const Target& target, QWidget& receiver,
                 const QMouseEvent& event) {
  const QPointF at = receiver.mapTo(target.widget, event.position());
  const int clientTop = target.control ? 0 : static_cast<FormWindow&>(*target.widget).clientTop();
  return {context.units.twips(at.x()), context.units.twips(at.y() - clientTop),
          shiftStateOf(event.modifiers())};
}

void fireMouse(Runtime& rt, const Target& target, MouseStep step, MouseButton button,
               const MouseSpot& spot) {
  if (target.control)
    rt.fire(handlerOf(*target.control, step), button, spot.shift, spot.x, spot.y);
  else
    rt.fire(handlerOf(*target.form, step), button, spot.shift, spot.x, spot.y);
}

// A handler may have closed the window in the meantime.
bool stillShown(ViewContext& context, QWidget& receiver, const Target& target) {
  return context.bindings.targetOf(&receiver).widget == target.widget;
}

}  // namespace

void Input::mouse(const Target& target, QWidget& receiver, QMouseEvent& event) {
  const MouseSpot spot = spotOf(context_, target, receiver, event);
  switch (event.type()) {
    case QEvent::MouseMove:
      run([&] {
        fireMouse(context_.rt, target, MouseStep::Move, buttonsOf(event.buttons()), spot);
      });
      break;
    case QEvent::MouseButtonDblClick:
      secondPress(target, receiver, event, spot);
      break;
    case QEvent::MouseButtonPress:
      press(target, receiver, event, spot);
      break;
    case QEvent::MouseButtonRelease:
      release(target, receiver, event, spot);
      break;
    default:
      break;
  }
}

// Qt pairs two quick presses in the window, wherever they land; a double click is one only when
// both presses hit the same control (the first may have hidden its control and uncovered another),
// otherwise the second is a press of its own.
void Input::secondPress(const Target& target, QWidget& receiver, QMouseEvent& event,
                        const MouseSpot& spot) {
  if (!pressesTwice(target) && lastPressOn_ == target.widget) {
    pressedOn_ = nullptr;  // the release that ends a double click makes no click
    doubleClick(target);
    return;
  }
  // Qt brings the second press as the double click; where a platform has reported that press
  // already, it is not pressed twice.
  if (!(buttonsDown_ & event.button())) press(target, receiver, event, spot);
}

void Input::press(const Target& target, QWidget& receiver, QMouseEvent& event,
                  const MouseSpot& spot) {
  const auto button = buttonOf(event.button());
  if (!button) return;
  buttonsDown_ |= event.button();
  lastPressOn_ = target.widget;
  if (*button == MouseButton::Left) pressedOn_ = target.widget;
  run([&] {
    activate(*target.form);
    if (*button == MouseButton::Left && target.control &&
        target.control->kind() == ControlKind::Button && stillShown(context_, receiver, target))
      target.control->setFocus();
    if (stillShown(context_, receiver, target))
      fireMouse(context_.rt, target, MouseStep::Down, *button, spot);
  });
}

void Input::release(const Target& target, QWidget& receiver, QMouseEvent& event,
                    const MouseSpot& spot) {
  const auto button = buttonOf(event.button());
  if (!button) return;
  const QPoint at = receiver.mapTo(target.widget, event.position()).toPoint();
  const bool clicked = *button == MouseButton::Left && pressedOn_ == target.widget &&
                       target.widget->rect().contains(at) && clicksByMouse(target);
  if (*button == MouseButton::Left) pressedOn_ = nullptr;
  buttonsDown_ &= ~event.button();
  run([&] {
    fireMouse(context_.rt, target, MouseStep::Up, *button, spot);
    if (clicked && stillShown(context_, receiver, target)) click(target);
  });
}

void Input::moveOverDisabled(QWidget& disabled, QMouseEvent& event) {
  QWidget* window = disabled.window();
  const QPoint at = disabled.mapTo(window, event.position().toPoint());
  QWidget* under = enabledWidgetAt(*window, at);
  if (!under) under = window;
  const Target target = context_.bindings.targetOf(under);
  if (!target) return;
  QMouseEvent moved(QEvent::MouseMove, under->mapFrom(window, at), event.scenePosition(),
                    event.globalPosition(), Qt::NoButton, event.buttons(), event.modifiers());
  mouse(target, *under, moved);
}

void Input::click(const Target& target) {
  if (target.control)
    target.control->userClick();
  else
    context_.rt.fire(target.form->Click);
}

void Input::doubleClick(const Target& target) {
  run([&] {
    if (target.control)
      context_.rt.fire(target.control->DblClick);
    else
      context_.rt.fire(target.form->DblClick);
  });
}

}  // namespace qkv::view
