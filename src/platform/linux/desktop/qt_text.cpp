/*
 * Converts text and paths between the program's types and Qt's without changing their content.
 */
#include "platform/linux/desktop/qt_text.h"

#include <QFile>

namespace qkv {

QString toQString(TextView text) {
  // Each UTF-16 unit is taken as one QChar, and the QString copies them.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

Text toText(const QString& text) {
  return text.toStdU16String();
}

QString toQPathString(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace qkv
