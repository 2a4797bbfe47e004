#include "platform/linux/desktop/qt_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qkv {

QtPointer::~QtPointer() {
  releaseAll();
  setBusy(false);
}

void QtPointer::moveTo(int x, int y) {
  QCursor::setPos(x, y);
}

void QtPointer::confine(const ScreenRect& rect, std::string_view owner) {
  // One confinement at a time: the new one takes the pointer over, whoever held it.
  owner_ = grab_.grab(rect) ? std::string(owner) : std::string();
}

void QtPointer::release(std::string_view owner) {
  if (!owner_.empty() && owner_ == owner) releaseAll();
}

void QtPointer::releaseAll() {
  grab_.ungrab();
  owner_.clear();
}

void QtPointer::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace qkv
