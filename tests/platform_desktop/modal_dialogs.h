#pragma once
// Acting on the modal dialog that is open, as the user would, from code that runs while the
// dialog's own loop runs (a Qt timer, a runtime task).

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace qkv::testing {

template <class Dialog>
Dialog* openDialog() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Clicks the button with that caption on the open message box; false when there is none.
inline bool clickMessageBoxButton(const QString& caption) {
  auto* box = openDialog<QMessageBox>();
  if (!box) return false;
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == caption) {
      button->click();
      return true;
    }
  }
  return false;
}

// Closes whatever dialog is still open after a generous time, so that a broken test fails
// instead of waiting forever for a click that never comes.
class DialogSafety {
 public:
  DialogSafety() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = openDialog<QDialog>()) dialog->reject();
    });
    timer_.start(10000);
  }

 private:
  QTimer timer_;
};

}  // namespace qkv::testing
