#pragma once
// The save dialog as a Qt file dialog: all files shown, the default name proposed in the current
// folder, nothing when the user cancels.

#include <QFileDialog>
#include <memory>

#include "platform/dialogs.h"

namespace qkv {

// The dialog for a default name, not shown yet.
std::unique_ptr<QFileDialog> buildSaveDialog(TextView defaultName, QWidget* parent = nullptr);

class QtSaveDialog : public SaveDialog {
 public:
  std::optional<Text> ask(TextView defaultName) override;
};

}  // namespace qkv
