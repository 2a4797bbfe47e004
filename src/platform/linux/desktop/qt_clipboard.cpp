#include "platform/linux/desktop/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

QtClipboard::QtClipboard() {
  watch_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] {
    if (changed) changed();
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

bool QtClipboard::hasPicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

bool QtClipboard::savePicture(const std::filesystem::path& file) {
  if (!hasPicture()) return false;
  const QImage picture = QGuiApplication::clipboard()->image();
  return !picture.isNull() && picture.save(toQPathString(file), "BMP");
}

}  // namespace qkv
