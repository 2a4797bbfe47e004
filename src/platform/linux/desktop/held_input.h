#pragma once
// The user's input to the program's windows, held back while the runtime's waits are nested at
// their bound, and handed on later in the order it came.
//
// Qt gives every key, click, move, wheel turn and close request from the window system to the
// window it is for, as a spontaneous event, and the window hands it to its widget. While holding,
// an event filter on the application takes such events off before their window sees them and
// keeps a copy of each with its window; handing on sends the copies to their windows one by one,
// which deliver them as they would have delivered the originals (a key to whichever widget has
// the focus then). Input that comes while held input still waits joins the queue behind it, so
// nothing overtakes. Qt's own ExcludeUserInputEvents cannot do this: it holds input only for one
// call of processEvents, and an outer call that the nested waits run in delivers it again one
// event at a time as they unwind, each into a wait of its own, instead of as one burst.
//
// A modal dialog's input is never held, for a message box that a deeply nested handler opened
// must still take its answer; and while a modal dialog is open nothing is handed on, for the
// windows it blocks would drop their input.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>

class QEvent;

namespace qkv {

class HeldInput : public QObject {
 public:
  HeldInput();
  ~HeldInput() override;
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  // Starts or ends holding. Needs the QGuiApplication to exist.
  void hold(bool held);
  // Whether held input can be handed on now.
  bool ready() const;
  // Hands on held input in order until none is left or holding starts again; the handlers of each
  // event may wait, and the waits hand on the next events from inside.
  void handOn();

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  struct Held {
    QPointer<QObject> window;
    std::unique_ptr<QEvent> event;
  };
  // Asks for a hand-on from whatever Qt loop runs next: held input must not wait for the runtime
  // to have work of its own.
  void handOnSoon();

  std::deque<Held> queue_;
  bool holding_ = false;
  bool filtering_ = false;
  QTimer soon_;
  QMetaObject::Connection beforeSleep_;
};

}  // namespace qkv
