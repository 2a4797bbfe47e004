#pragma once
// The system's save dialog.

#include <optional>

#include "runtime/text.h"

namespace qkv {

class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // Asks for a file to save, all files shown, starting with the default name; nothing when the
  // user cancels.
  virtual std::optional<Text> ask(TextView defaultName) = 0;
};

}  // namespace qkv
