// The save dialog: all files shown, the default name proposed, the chosen path or nothing.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/linux/desktop/qt_save_dialog.h"
#include "platform_desktop/modal_dialogs.h"

namespace qkv {
namespace {

// The dialog is only built here, never shown, so its settings are read straight off the object:
// save mode, one filter for all files, and exactly one preselected file whose name is the proposed
// default.
TEST(SaveDialogTest, ShowsAllFilesAndProposesTheDefaultName) {
  auto dialog = buildSaveDialog(u"1234.bmp");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Alle Dateien (*.*)"});
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().front()).fileName(), "1234.bmp");
}

class QtSaveDialogTest : public ::testing::Test {
 protected:
  // What the user does once the dialog is open.
  void whenOpen(std::function<void(QFileDialog&)> act) {
    // A zero-time single shot fires only once an event loop runs, which here is the dialog's own
    // modal loop inside ask(); the callback copies act because it runs after whenOpen has
    // returned.
    QTimer::singleShot(0, [act] {
      if (auto* dialog = testing::openDialog<QFileDialog>()) act(*dialog);
    });
  }

  testing::DialogSafety safety;
  QtSaveDialog saveDialog;
  QTemporaryDir folder;
};

TEST_F(QtSaveDialogTest, GivesTheChosenPath) {
  const QString chosen = folder.filePath("Bild vom Montag.bmp");
  whenOpen([chosen](QFileDialog& dialog) {
    dialog.selectFile(chosen);
    static_cast<QDialog&>(dialog).accept();
  });
  // ask is handed "1234", yet the result is the full path selected while the dialog was open: the
  // user's choice wins over the proposal.
  EXPECT_EQ(saveDialog.ask(u"1234"), chosen.toStdU16String());
}

TEST_F(QtSaveDialogTest, CancelGivesNothing) {
  whenOpen([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(saveDialog.ask(u"1234"), std::nullopt);
}

}  // namespace
}  // namespace qkv
