#pragma once
// The screen on X11: its mode read through XRandR, changed for this run only and put back exactly.
// Where there is no X server (Wayland without XWayland, a headless run) the mode comes from Qt's
// screen and cannot be changed.

#include <memory>
#include <optional>
#include <vector>

#include "platform/display.h"

namespace qkv {

// The few XRandR calls the display makes, so that its bookkeeping can be tried without a server.
class RandrScreen {
 public:
  struct Mode {
    int sizeIndex = 0;
    short rate = 0;
    unsigned short rotation = 0;
    bool operator==(const Mode&) const = default;
  };
  struct Size {
    int width = 0;
    int height = 0;
    std::vector<short> rates;
  };
  virtual ~RandrScreen() = default;
  // Nothing when there is no X server or no XRandR.
  virtual std::optional<Mode> current() = 0;
  virtual std::vector<Size> sizes() = 0;
  virtual bool apply(const Mode& mode) = 0;
};

// The XRandR screen of the default X display.
std::unique_ptr<RandrScreen> openRandrScreen();

class X11Display : public Display {
 public:
  X11Display();
  explicit X11Display(std::unique_ptr<RandrScreen> screen);
  ~X11Display() override;
  ScreenMode currentMode() override;
  bool changeMode(const ScreenMode& mode) override;
  void restoreMode() override;
  double twipsPerPixel() override;

 private:
  std::unique_ptr<RandrScreen> screen_;
  std::optional<RandrScreen::Mode> original_;  // read once, before the first change of this run
  bool changed_ = false;
};

}  // namespace qkv
