#include "view/input.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <utility>

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "runtime/timing_debug.h"
#include "view/form_window.h"
#include "view/key_translation.h"
#include "view/menu_bar.h"
#include "view/mirror.h"
#include "view/page_view.h"
#include "view/qt_text.h"
#include "view/qt_window_system.h"
#include "view/view_context.h"
#include "view/window_place.h"

namespace qkv::view {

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

// Sets the caret guard for as long as the runtime takes a widget's selection.
class TakingSelection {
 public:
  TakingSelection(ViewContext& context, const Control& control) : context_(context) {
    context_.takingSelectionFrom = &control;
  }
  ~TakingSelection() { context_.takingSelectionFrom = nullptr; }
  TakingSelection(const TakingSelection&) = delete;
  TakingSelection& operator=(const TakingSelection&) = delete;

 private:
  ViewContext& context_;
};

}  // namespace

Input::Input(ViewContext& context, Mirror& mirror) : context_(context), mirror_(mirror) {}

// ---- Events of every widget ----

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
    case QEvent::Shortcut:
      return true;
    case QEvent::KeyPress:
      return key(target, receiver, static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn:
      focusIn(target, static_cast<QFocusEvent&>(*event));
      return false;
    default:
      if (event->type() == QEvent::MouseMove && !receiver.isEnabled())
        moveOverDisabled(receiver, static_cast<QMouseEvent&>(*event));
      else
        mouse(target, receiver, static_cast<QMouseEvent&>(*event));
      return false;
  }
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
  if (!swallowed && context_.bindings.targetOf(&receiver)) {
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
  if (!page || !page->showsHtml() || (stroke.shift & (shift::Ctrl | shift::Alt))) return false;
  // Tab walks through the page's links and leaves the browser after the last or the first.
  if (stroke.code == key::Tab) return page->moveAmongLinks(!(stroke.shift & shift::Shift));
  if (stroke.code == key::Return) return page->followMarkedLink();
  return false;
}

void Input::mouse(const Target& target, QWidget& receiver, QMouseEvent& event) {
  const QPointF at = receiver.mapTo(target.widget, event.position());
  // The window's background reports points of its client area, below the menu bar.
  const int clientTop = target.control ? 0 : static_cast<FormWindow&>(*target.widget).clientTop();
  const double x = context_.units.twips(at.x()), y = context_.units.twips(at.y() - clientTop);
  const int shiftState = shiftStateOf(event.modifiers());
  auto fireMouse = [&](MouseStep step, MouseButton button) {
    if (target.control)
      context_.rt.fire(handlerOf(*target.control, step), button, shiftState, x, y);
    else
      context_.rt.fire(handlerOf(*target.form, step), button, shiftState, x, y);
  };
  // A handler may have closed the window in the meantime.
  auto stillShown = [&] { return context_.bindings.targetOf(&receiver).widget == target.widget; };

  const auto button = buttonOf(event.button());
  switch (event.type()) {
    case QEvent::MouseMove:
      run([&] { fireMouse(MouseStep::Move, buttonsOf(event.buttons())); });
      break;
    case QEvent::MouseButtonDblClick:
      // Qt pairs two quick presses in the window, wherever they land; a double click is one only
      // when both presses hit the same control (the first may have hidden its control and
      // uncovered another), otherwise the second is a press of its own.
      if (!pressesTwice(target) && lastPressOn_ == target.widget) {
        pressedOn_ = nullptr;  // the release that ends a double click makes no click
        doubleClick(target);
        break;
      }
      // Qt brings the second press as the double click; where a platform has reported that
      // press already, it is not pressed twice.
      if (buttonsDown_ & event.button()) break;
      [[fallthrough]];
    case QEvent::MouseButtonPress:
      if (!button) break;
      buttonsDown_ |= event.button();
      lastPressOn_ = target.widget;
      if (*button == MouseButton::Left) pressedOn_ = target.widget;
      run([&] {
        activate(*target.form);
        if (*button == MouseButton::Left && target.control &&
            target.control->kind() == ControlKind::Button && stillShown())
          target.control->setFocus();
        if (stillShown()) fireMouse(MouseStep::Down, *button);
      });
      break;
    case QEvent::MouseButtonRelease: {
      if (!button) break;
      const bool clicked = *button == MouseButton::Left && pressedOn_ == target.widget &&
                           target.widget->rect().contains(at.toPoint()) && clicksByMouse(target);
      if (*button == MouseButton::Left) pressedOn_ = nullptr;
      buttonsDown_ &= ~event.button();
      run([&] {
        fireMouse(MouseStep::Up, *button);
        if (clicked && stillShown()) click(target);
      });
      break;
    }
    default:
      break;
  }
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

void Input::focusIn(const Target& target, QFocusEvent& event) {
  // Only the user's click chooses a control; every other focus change comes from the runtime.
  if (event.reason() != Qt::MouseFocusReason || !target.control || context_.writingWidgets())
    return;
  Control* control = target.control;
  run([&] { control->setFocus(); });
}

// ---- Windows ----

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

// ---- Signals of the controls' widgets ----

void Input::attach(Control& control, QWidget& widget) {
  QWidget* w = &widget;
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      // The runtime decides the new state; the widget does not tick itself.
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
              [this, w] { fromWidget(w, [](Control& c) { c.userClick(); }); });
      break;
    case ControlKind::TextBox:
      if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) {
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
          fromWidget(editor, [&](Control& c) {
            static_cast<TextBox&>(c).setText(fromEditorText(editor->toPlainText()));
            takeSelection(c, *editor);
          });
        });
        connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this, editor] {
          fromWidget(editor, [&](Control& c) { takeSelection(c, *editor); });
        });
      } else {
        auto* line = static_cast<QLineEdit*>(w);
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
          fromWidget(line, [&](Control& c) {
            static_cast<TextBox&>(c).setText(toText(text));
            takeSelection(c, *line);
          });
        });
        auto caretMoved = [this, line] {
          fromWidget(line, [&](Control& c) { takeSelection(c, *line); });
        };
        connect(line, &QLineEdit::cursorPositionChanged, this, caretMoved);
        connect(line, &QLineEdit::selectionChanged, this, caretMoved);
      }
      break;
    case ControlKind::ListBox:
      connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this,
              [this, w](int row) {
                fromWidget(w, [row](Control& c) { static_cast<ListBox&>(c).setListIndex(row); });
              });
      break;
    case ControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(w);
      connect(combo, &QComboBox::activated, this, [this, w](int index) {
        fromWidget(w, [index](Control& c) { static_cast<ComboBox&>(c).setListIndex(index); });
      });
      if (QLineEdit* line = combo->lineEdit())
        connect(line, &QLineEdit::textEdited, this, [this, w](const QString& text) {
          fromWidget(w, [&](Control& c) { static_cast<ComboBox&>(c).setText(toText(text)); });
        });
      break;
    }
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      connect(static_cast<QAbstractSlider*>(w), &QAbstractSlider::valueChanged, this,
              [this, w](int value) {
                fromWidget(w,
                           [value](Control& c) { static_cast<RangeControl&>(c).setValue(value); });
              });
      break;
    case ControlKind::Browser:
      if (auto* page = dynamic_cast<PageView*>(w))
        page->linkFollowed = [this, w](const QString& href) {
          fromWidget(w, [&](Control& c) { static_cast<Browser&>(c).followLink(toText(href)); });
        };
      break;
    default:
      break;
  }
}

void Input::fromWidget(QWidget* widget, const std::function<void(Control&)>& step) {
  if (context_.writingWidgets()) return;
  const Target target = context_.bindings.targetOf(widget);
  if (!target.control) return;
  run([&] { step(*target.control); });
}

void Input::takeSelection(Control& control, QWidget& widget) {
  // A Change handler may have closed the window; its controls must not be touched then.
  if (!context_.bindings.bound(control)) return;
  auto& box = static_cast<TextBox&>(control);
  int start = 0, length = 0;
  if (auto* editor = qobject_cast<QPlainTextEdit*>(&widget)) {
    const QTextCursor cursor = editor->textCursor();
    const Text text = box.text();
    start = fromEditorPosition(text, cursor.selectionStart());
    length = fromEditorPosition(text, cursor.selectionEnd()) - start;
  } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    // Qt's line edit drops its selection as it loses the focus; the box keeps it, so that a key
    // written into it from elsewhere in the window replaces what the user selected.
    if (!line->hasFocus()) return;
    start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    length = line->hasSelectedText() ? line->selectionLength() : 0;
  }
  if (box.selStart() == start && box.selLength() == length) return;
  TakingSelection guard(context_, control);
  box.setSelStart(start);
  box.setSelLength(length);
}

void Input::run(const std::function<void()>& step) {
  context_.rt.runFromOutside(step);
}

void Input::activate(Form& form) {
  if (context_.rt.activeForm() != &form && form.visible()) context_.rt.activate(form);
}

}  // namespace qkv::view
