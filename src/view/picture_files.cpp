/*
 * Loads a named picture file from the program folder into a pixmap.
 */
#include "view/picture_files.h"

#include "view/qt_text.h"

namespace qkv::view {

QPixmap loadPicture(const std::filesystem::path& programFolder, TextView file) {
  if (file.empty()) return {};
  QString name = toQString(file);
  // Backslashes become slashes, so either separator works.
  name.replace(u'\\', u'/');
  const std::filesystem::path path = programFolder / name.toStdU16String();
  return QPixmap(QString::fromStdU16String(path.u16string()));
}

}  // namespace qkv::view
