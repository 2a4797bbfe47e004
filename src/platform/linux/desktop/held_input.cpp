#include "platform/linux/desktop/held_input.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace qkv {

namespace {

// What the user does to a window: keys, the mouse and the wheel (input events), the pointer
// leaving it, and a close request from the window manager.
bool isUserInput(const QEvent& event) {
  return event.isInputEvent() || event.type() == QEvent::Leave || event.type() == QEvent::Close;
}

}  // namespace

HeldInput::HeldInput() {
  soon_.setSingleShot(true);
  QObject::connect(&soon_, &QTimer::timeout, this, [this] { handOn(); });
}

HeldInput::~HeldInput() {
  QObject::disconnect(beforeSleep_);
  if (filtering_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
}

void HeldInput::hold(bool held) {
  holding_ = held;
  if (held && !filtering_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    filtering_ = true;
    // A loop about to sleep with input ready (a modal dialog just closed) hands it on first.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      beforeSleep_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                                      [this] { handOnSoon(); });
  }
  handOnSoon();
}

bool HeldInput::ready() const {
  return !holding_ && !queue_.empty() && !QGuiApplication::modalWindow();
}

void HeldInput::handOn() {
  while (ready()) {
    Held next = std::move(queue_.front());
    queue_.pop_front();
    // The copy is no spontaneous event, so this filter lets it through.
    if (next.window) QCoreApplication::sendEvent(next.window, next.event.get());
  }
}

void HeldInput::handOnSoon() {
  if (ready() && !soon_.isActive()) soon_.start(0);
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
  if (!receiver->isWindowType() || !event->spontaneous() || !isUserInput(*event)) return false;
  if ((!holding_ && queue_.empty()) || QGuiApplication::modalWindow()) return false;
  queue_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
  // The window stays open until its held close request is handed on; other input counts as
  // taken, so that Qt does not look for another taker.
  event->setAccepted(event->type() != QEvent::Close);
  handOnSoon();
  return true;
}

}  // namespace qkv
