#include "platform/linux/desktop/qt_save_dialog.h"

#include <QApplication>
#include <QPointer>

#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_text.h"

namespace qkv {

std::unique_ptr<QFileDialog> buildSaveDialog(TextView defaultName, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(QStringLiteral("Alle Dateien (*.*)"));
  dialog->selectFile(toQString(defaultName));
  return dialog;
}

std::optional<Text> QtSaveDialog::ask(TextView defaultName) {
  // Owned by the active window, which a handler running meanwhile may close, taking the dialog
  // with it: that counts as cancelled.
  QPointer<QFileDialog> dialog =
      buildSaveDialog(defaultName, QApplication::activeWindow()).release();
  const int result = dialog->exec();
  QStringList chosen;
  if (dialog && result == QDialog::Accepted) chosen = dialog->selectedFiles();
  delete dialog.data();
  leaveIfProgramEnded();
  if (chosen.isEmpty()) return std::nullopt;
  return toText(chosen.front());
}

}  // namespace qkv
