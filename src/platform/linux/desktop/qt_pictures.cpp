/*
 * Reads a picture file through QImage and copies its pixels, row by row, into a Bitmap of packed
 * 32-bit colours; an unreadable file gives nothing.
 */
#include "platform/linux/desktop/qt_pictures.h"

#include <QImage>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

std::optional<Bitmap> QtPictures::load(const std::filesystem::path& file) {
  QImage image(toQPathString(file));
  if (image.isNull()) return std::nullopt;
  // RGB32 makes every scanline an array of QRgb, which the loop below reads directly.
  image = image.convertToFormat(QImage::Format_RGB32);

  Bitmap bitmap;
  bitmap.width = image.width();
  bitmap.height = image.height();
  bitmap.pixels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = row[x];
      // Red lands in the low byte and blue in the third: red 0x12, green 0x34, blue 0x56 give
      // 0x00563412.
      bitmap.pixels.push_back(static_cast<std::uint32_t>(qRed(pixel)) |
                              static_cast<std::uint32_t>(qGreen(pixel)) << 8 |
                              static_cast<std::uint32_t>(qBlue(pixel)) << 16);
    }
  }
  return bitmap;
}

}  // namespace qkv
