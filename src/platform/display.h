#pragma once
// The screen: its size and mode, a temporary change of the resolution that is restored exactly,
// and hiding the desktop behind a backdrop window of the program's own.

#include <optional>

#include "runtime/design.h"

namespace qkv {

struct ScreenMode {
  int width = 0;  // pixels
  int height = 0;
  int refreshHz = 0;
  bool operator==(const ScreenMode&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual ScreenMode currentMode() = 0;
  // Changes the resolution for this run; false when the screen cannot take the mode.
  virtual bool changeMode(const ScreenMode& mode) = 0;
  // Puts back the mode that was in force before the first change of this run, if any.
  virtual void restoreMode() = 0;
  // Twips per pixel of the screen (15 at 96 dots per inch).
  virtual double twipsPerPixel() = 0;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Covers the desktop with a full-screen backdrop of that colour below all other windows.
  virtual void hide(Color backdrop) = 0;
  virtual void show() = 0;
  virtual bool hidden() const = 0;
  // Lets the user choose the backdrop's colour.
  virtual void offerBackdropColor() = 0;
};

}  // namespace qkv
