#pragma once
// The colour a button's face is drawn in, as the user sees it: the style shades it from top to
// bottom, so a column just inside its left edge, where no caption reaches, is averaged.

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <string>

namespace qkv::testing {

inline double colourDistance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

inline QColor faceOf(QWidget& button) {
  const QImage face = button.grab().toImage();
  int red = 0, green = 0, blue = 0, rows = 0;
  for (int y = 2; y < face.height() - 2; ++y, ++rows) {
    const QColor pixel = face.pixelColor(3, y);
    red += pixel.red();
    green += pixel.green();
    blue += pixel.blue();
  }
  return QColor(red / rows, green / rows, blue / rows);
}

// Whether the face shows the colour rather than the system's button face.
inline ::testing::AssertionResult showsColour(QWidget& button, const QColor& colour,
                                              const std::string& name) {
  const QColor face = faceOf(button);
  const QColor system = QApplication::palette().color(QPalette::Button);
  if (colourDistance(face, colour) < colourDistance(face, system))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " is drawn " << face.name().toStdString()
                                       << ", not " << colour.name().toStdString();
}

}  // namespace qkv::testing
