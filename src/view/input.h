#pragma once
// The user's input on the view's widgets, fed into the runtime: clicks, mouse buttons and moves,
// keys, edits, selections, focus, and what the window system does to a window. Every step runs
// inside `Runtime::run`, so the end of the program is caught and discarded windows are destroyed.
//
// Keys go to the runtime before any widget sees them: Qt acts on no shortcut and no Tab of its
// own. A key that the runtime does not swallow reaches the widget only where the platform the
// windows were made for would act on it too (an Alt key types nothing), and what the widget makes
// of it comes back as a change.
//
// The files input_keys, input_mouse, input_windows and input_signals hold the handling of each
// kind of input.

#include <QObject>
#include <QPointer>
#include <functional>

#include "runtime/keys.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace qkv {
class Control;
class Form;
}  // namespace qkv

namespace qkv::view {

struct MouseSpot;
struct Target;
struct ViewContext;
class FormWindow;
class Mirror;

class Input : public QObject {
 public:
  // Watches every widget of the application once installed as its event filter.
  Input(ViewContext& context, Mirror& mirror);

  // Wires what a window's widget reports: close button, moves, resizes, paints.
  void attach(FormWindow& window);
  // Wires the signals by which a control's widget reports the user's clicks, edits and choices.
  void attach(Control& control, QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool key(const Target& target, QWidget& receiver, QKeyEvent& event);
  // Tab and Enter on a browser that shows a page: the page's links take them first.
  bool pageKey(const Target& target, const KeyStroke& stroke);
  void mouse(const Target& target, QWidget& receiver, QMouseEvent& event);
  void press(const Target& target, QWidget& receiver, QMouseEvent& event, const MouseSpot& spot);
  void release(const Target& target, QWidget& receiver, QMouseEvent& event, const MouseSpot& spot);
  // The second of two quick presses, which Qt reports as a double click.
  void secondPress(const Target& target, QWidget& receiver, QMouseEvent& event,
                   const MouseSpot& spot);
  // A move over a disabled control reaches what lies under it at that point.
  void moveOverDisabled(QWidget& disabled, QMouseEvent& event);
  void focusIn(const Target& target, QFocusEvent& event);
  void click(const Target& target);  // inside a run
  void doubleClick(const Target& target);
  void windowMoved(FormWindow& window);
  void windowResized(FormWindow& window);
  void windowPainted(FormWindow& window);
  void windowClosing(FormWindow& window);
  void windowActivated(FormWindow& window);

  // Runs the step on the control that the widget shows, unless the view itself is writing widgets
  // (its own writes coming back) or the control's window is gone.
  void fromWidget(QWidget* widget, const std::function<void(Control&)>& step);
  void run(const std::function<void()>& step);
  // Hands the caret and selection of a text box's widget to the runtime.
  void takeSelection(Control& control, QWidget& widget);
  // Makes the window active in the runtime when the user turns to it.
  void activate(Form& form);

  ViewContext& context_;
  Mirror& mirror_;
  const QEvent* forwarding_ = nullptr;  // the key being handed to its widget after the runtime
  QPointer<QWidget> pressedOn_;         // where the left button went down, for clicks
  QPointer<QWidget> lastPressOn_;       // where the last press went down, for double clicks
  Qt::MouseButtons buttonsDown_;        // pressed as reported to the runtime
  bool painting_ = false;
};

}  // namespace qkv::view
