#pragma once
// The screen on X11: its mode read through XRandR, changed for this run only and put back exactly.
// Where there is no X server (Wayland without XWayland, a headless run) the mode comes from Qt's
// screen and cannot be changed.

#include <optional>

#include "platform/display.h"

namespace qkv {

class X11Display : public Display {
 public:
  X11Display();
  ~X11Display() override;
  ScreenMode currentMode() override;
  bool changeMode(const ScreenMode& mode) override;
  void restoreMode() override;
  double twipsPerPixel() override;

 private:
  struct RandrMode {
    int sizeIndex;
    short rate;
    unsigned short rotation;
  };
  std::optional<RandrMode> readMode();
  bool applyMode(const RandrMode& mode);

  void* display_ = nullptr;            // the X connection, when there is one
  std::optional<RandrMode> original_;  // read once, before the first change of this run
  bool changed_ = false;
};

}  // namespace qkv
