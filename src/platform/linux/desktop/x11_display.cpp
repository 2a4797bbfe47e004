#include "platform/linux/desktop/x11_display.h"

// Qt first: X11's headers define macros (Status, Bool) that Qt's headers refuse to follow.
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace qkv {

namespace {
using XDisplay = ::Display;
XDisplay* x(void* display) {
  return static_cast<XDisplay*>(display);
}
}  // namespace

X11Display::X11Display() : display_(XOpenDisplay(nullptr)) {}

X11Display::~X11Display() {
  restoreMode();
  if (display_) XCloseDisplay(x(display_));
}

std::optional<X11Display::RandrMode> X11Display::readMode() {
  if (!display_) return std::nullopt;
  XRRScreenConfiguration* config = XRRGetScreenInfo(x(display_), DefaultRootWindow(x(display_)));
  if (!config) return std::nullopt;
  Rotation rotation = 0;
  const SizeID size = XRRConfigCurrentConfiguration(config, &rotation);
  const short rate = XRRConfigCurrentRate(config);
  XRRFreeScreenConfigInfo(config);
  return RandrMode{size, rate, rotation};
}

ScreenMode X11Display::currentMode() {
  if (auto mode = readMode()) {
    int count = 0;
    XRRScreenSize* sizes = XRRSizes(x(display_), DefaultScreen(x(display_)), &count);
    if (sizes && mode->sizeIndex >= 0 && mode->sizeIndex < count)
      return {sizes[mode->sizeIndex].width, sizes[mode->sizeIndex].height, mode->rate};
  }
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->size() * screen->devicePixelRatio();
    return {size.width(), size.height(), static_cast<int>(screen->refreshRate())};
  }
  return {};
}

bool X11Display::applyMode(const RandrMode& mode) {
  XRRScreenConfiguration* config = XRRGetScreenInfo(x(display_), DefaultRootWindow(x(display_)));
  if (!config) return false;
  const Status status =
      XRRSetScreenConfigAndRate(x(display_), config, DefaultRootWindow(x(display_)), mode.sizeIndex,
                                mode.rotation, mode.rate, CurrentTime);
  XRRFreeScreenConfigInfo(config);
  XSync(x(display_), False);
  return status == RRSetConfigSuccess;
}

// The size must be one the screen offers; the refresh rate is taken when offered, else the
// screen keeps a rate of its own for that size.
bool X11Display::changeMode(const ScreenMode& wanted) {
  if (!original_) original_ = readMode();
  if (!original_) return false;
  int count = 0;
  XRRScreenSize* sizes = XRRSizes(x(display_), DefaultScreen(x(display_)), &count);
  for (int i = 0; i < count; ++i) {
    if (sizes[i].width != wanted.width || sizes[i].height != wanted.height) continue;
    int rateCount = 0;
    short* rates = XRRRates(x(display_), DefaultScreen(x(display_)), i, &rateCount);
    short rate = rateCount > 0 ? rates[0] : 0;
    for (int r = 0; r < rateCount; ++r)
      if (rates[r] == wanted.refreshHz) rate = rates[r];
    if (!applyMode({i, rate, original_->rotation})) return false;
    changed_ = true;
    return true;
  }
  return false;
}

void X11Display::restoreMode() {
  if (!changed_ || !original_) return;
  applyMode(*original_);
  changed_ = false;
}

double X11Display::twipsPerPixel() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

}  // namespace qkv
