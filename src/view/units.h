#pragma once
// Twips, the windows' unit, against the screen's pixels: 1440 twips make an inch, so a pixel is 15
// twips at 96 dots per inch and fewer on a screen set to a larger logical resolution.

#include <QRect>

class QScreen;

namespace qkv::view {

class Units {
 public:
  explicit Units(double twipsPerPixel = 15.0) : twipsPerPixel_(twipsPerPixel) {}
  // The scale of that screen's logical dots per inch; 15 twips per pixel without a screen.
  static Units ofScreen(const QScreen* screen);

  double twipsPerPixel() const { return twipsPerPixel_; }
  // Rounded to the nearest pixel, as the program's own conversions round.
  int pixels(double twips) const;
  double twips(double pixels) const { return pixels * twipsPerPixel_; }
  int twipsOf(int pixels) const;  // whole twips
  QRect pixelRect(int left, int top, int width, int height) const;

 private:
  double twipsPerPixel_;
};

}  // namespace qkv::view
