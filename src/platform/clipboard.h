#pragma once
// The system clipboard: its text, change notices, and the picture it may hold.

#include <filesystem>
#include <functional>

#include "runtime/clipboard.h"

namespace qkv {

class Clipboard : public TextClipboard {
 public:
  // Called after the clipboard's content changed, by any program.
  std::function<void()> changed;
  virtual bool hasPicture() = 0;
  // Saves the clipboard's picture as a BMP file; false when there is none or it cannot be written.
  virtual bool savePicture(const std::filesystem::path& file) = 0;
};

}  // namespace qkv
