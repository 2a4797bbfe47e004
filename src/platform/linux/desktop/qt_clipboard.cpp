/*
 * Serves the Clipboard interface through QGuiApplication::clipboard() and reports changes to one
 * joined notice. The change signal is not handled on the spot. It posts a call carrying the
 * generation of that moment, and the call runs the notice only if that same join still holds, so a
 * leave or a rejoin in between drops it. Pictures are turned into 32-bit RGB and packed with red
 * in the low byte.
 */
#include "platform/linux/desktop/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

QtClipboard::QtClipboard(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {
  // QClipboard::dataChanged is the CLIPBOARD selection's signal alone; the mouse selection has
  // selectionChanged, which is left unconnected.
  watch_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] {
    if (!joined_) return;
    post_([this, generation = generation_] {
      if (joined_ && generation == generation_ && notice_) notice_();
    });
  });
}

QtClipboard::~QtClipboard() {
  QObject::disconnect(watch_);
}

Text QtClipboard::text() {
  return toText(QGuiApplication::clipboard()->text());
}

void QtClipboard::setText(TextView text) {
  QGuiApplication::clipboard()->setText(toQString(text));
}

void QtClipboard::join(Notice notice) {
  ++generation_;
  joined_ = true;
  notice_ = std::move(notice);
  // The new notice runs at once, so it starts from the current contents.
  if (notice_) notice_();
}

void QtClipboard::leave() {
  // A leave while not joined leaves the generation unchanged.
  if (!joined_) return;
  ++generation_;
  joined_ = false;
  notice_ = nullptr;
}

bool QtClipboard::hasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

std::optional<Bitmap> QtClipboard::picture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return std::nullopt;
  const QImage image = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  Bitmap bitmap{image.width(), image.height(), {}};
  // The width is widened before the multiply, so the product cannot overflow int.
  bitmap.pixels.reserve(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // For example, red 0x12, green 0x34 and blue 0x56 give 0x563412, and alpha is dropped.
    for (int x = 0; x < image.width(); ++x)
      bitmap.pixels.push_back(
          static_cast<std::uint32_t>(qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16)));
  }
  return bitmap;
}

}  // namespace qkv
