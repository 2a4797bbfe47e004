/*
 * Reads and changes the X screen's mode through XRandR, with Qt's primary screen as the fallback
 * for reading. X11Display keeps the mode read before its first change in original_, and a changed_
 * flag. restoreMode applies original_ only after a change has succeeded, and the destructor calls
 * it, so a mode set for the run is put back when the display goes. XlibRandrScreen opens its own
 * Xlib connection, separate from Qt's, and each of its calls reads the screen configuration
 * afresh.
 */
#include "platform/linux/desktop/x11_display.h"

// Qt first: X11's headers define macros (Status, Bool) that Qt's headers refuse to follow.
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace qkv {

namespace {

class XlibRandrScreen : public RandrScreen {
 public:
  // A null display_ (no X server reachable) makes every method below report nothing or fail.
  XlibRandrScreen() : display_(XOpenDisplay(nullptr)) {}
  ~XlibRandrScreen() override {
    if (display_) XCloseDisplay(display_);
  }

  std::optional<Mode> current() override {
    if (!display_) return std::nullopt;
    XRRScreenConfiguration* config = XRRGetScreenInfo(display_, DefaultRootWindow(display_));
    if (!config) return std::nullopt;
    Rotation rotation = 0;
    // The current size comes back as an index into the XRRSizes list, and the rotation is written
    // beside it; the rate is read from the same config before it is freed.
    const SizeID size = XRRConfigCurrentConfiguration(config, &rotation);
    const short rate = XRRConfigCurrentRate(config);
    XRRFreeScreenConfigInfo(config);
    return Mode{size, rate, rotation};
  }

  std::vector<Size> sizes() override {
    std::vector<Size> out;
    if (!display_) return out;
    int count = 0;
    XRRScreenSize* sizes = XRRSizes(display_, DefaultScreen(display_), &count);
    // A null sizes array leaves the list empty; each size's rates are looked up by that size's
    // index i and copied into the entry.
    for (int i = 0; sizes && i < count; ++i) {
      int rateCount = 0;
      short* rates = XRRRates(display_, DefaultScreen(display_), i, &rateCount);
      out.push_back(
          {sizes[i].width, sizes[i].height, std::vector<short>(rates, rates + rateCount)});
    }
    return out;
  }

  bool apply(const Mode& mode) override {
    if (!display_) return false;
    XRRScreenConfiguration* config = XRRGetScreenInfo(display_, DefaultRootWindow(display_));
    if (!config) return false;
    const Status status =
        XRRSetScreenConfigAndRate(display_, config, DefaultRootWindow(display_), mode.sizeIndex,
                                  mode.rotation, mode.rate, CurrentTime);
    XRRFreeScreenConfigInfo(config);
    // Makes the server handle the change before apply returns, so a read that follows sees the new
    // mode.
    XSync(display_, False);
    return status == RRSetConfigSuccess;
  }

 private:
  ::Display* display_;
};

}  // namespace

std::unique_ptr<RandrScreen> openRandrScreen() {
  return std::make_unique<XlibRandrScreen>();
}

X11Display::X11Display() : X11Display(openRandrScreen()) {}

X11Display::X11Display(std::unique_ptr<RandrScreen> screen) : screen_(std::move(screen)) {}

X11Display::~X11Display() {
  restoreMode();
}

ScreenMode X11Display::currentMode() {
  if (auto mode = screen_->current()) {
    const std::vector<RandrScreen::Size> sizes = screen_->sizes();
    // An index outside the size list falls through to Qt rather than indexing past the end.
    if (mode->sizeIndex >= 0 && mode->sizeIndex < static_cast<int>(sizes.size()))
      return {sizes[mode->sizeIndex].width, sizes[mode->sizeIndex].height, mode->rate};
  }
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Qt gives the size in device-independent pixels; times the ratio it is physical, e.g.
    // 1280x720 at ratio 1.5 is 1920x1080.
    const QSize size = screen->size() * screen->devicePixelRatio();
    return {size.width(), size.height(), static_cast<int>(screen->refreshRate())};
  }
  return {};
}

// Only a size and rate that the screen offers together are taken; anything else leaves the
// screen as it is.
bool X11Display::changeMode(const ScreenMode& wanted) {
  // Read only once, so a second change still restores the mode from before the first.
  if (!original_) original_ = screen_->current();
  if (!original_) return false;
  const std::vector<RandrScreen::Size> sizes = screen_->sizes();
  for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
    if (sizes[i].width != wanted.width || sizes[i].height != wanted.height) continue;
    for (short rate : sizes[i].rates) {
      if (rate != wanted.refreshHz) continue;
      // The original rotation is kept and only size and rate change; a failed apply leaves
      // changed_ as it was.
      if (!screen_->apply({i, rate, original_->rotation})) return false;
      changed_ = true;
      return true;
    }
  }
  return false;
}

void X11Display::restoreMode() {
  // original_ stays set after a restore, so a later change and restore return to the same mode.
  if (!changed_ || !original_) return;
  screen_->apply(*original_);
  // Cleared whatever apply returned, so the destructor does not apply it a second time.
  changed_ = false;
}

double X11Display::twipsPerPixel() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  // A twip is 1/1440 inch, so at 96 dpi a pixel is 1440 / 96 = 15 twips; that is also the result
  // when there is no screen or the dpi is not positive.
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

}  // namespace qkv
