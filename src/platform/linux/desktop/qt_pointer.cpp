#include "platform/linux/desktop/qt_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qkv {

QtPointer::~QtPointer() {
  setBusy(false);
}

void QtPointer::moveTo(int x, int y) {
  QCursor::setPos(x, y);
}

void QtPointer::confine(const ScreenRect&) {}

void QtPointer::release() {}

void QtPointer::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace qkv
