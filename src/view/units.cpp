/*
 * Converts twips to pixels and back at one scale taken from a screen's logical resolution.
 */
#include "view/units.h"

#include <QScreen>
#include <cmath>

namespace qkv::view {

Units Units::ofScreen(const QScreen* screen) {
  const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
  // At 96 dpi, 1440 / 96 gives 15; a missing screen or zero dpi also gives 15.
  return Units(dpi > 0 ? 1440.0 / dpi : 15.0);
}

int Units::pixels(double twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixel_));
}

int Units::twipsOf(int pixels) const {
  return static_cast<int>(std::lround(twips(pixels)));
}

QRect Units::pixelRect(int left, int top, int width, int height) const {
  return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace qkv::view
