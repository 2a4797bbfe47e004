/*
 * Turns a write error number into a German sentence that names the file or its folder in German
 * quotes, and falls back to the raw number for any case not listed.
 */
#include "platform/file_error_text.h"

#include <cerrno>

namespace qkv {

Text fileWriteErrorText(std::error_code error, const std::filesystem::path& file) {
  const Text name = u"„" + fromUtf8(file.filename().string()) + u"“";
  // A bare file name has no parent path, so its folder is shown as ".".
  const Text folder =
      u"„" + fromUtf8((file.has_parent_path() ? file.parent_path() : ".").string()) + u"“";
  // The value is matched against errno constants, so the code is read as a system error number.
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
      return u"Der Datenträger ist voll: Für " + name + u" ist kein Platz mehr frei.";
    case EACCES:
    case EPERM:
      return u"Zugriff verweigert: In den Ordner " + folder + u" darf nicht geschrieben werden.";
    case EROFS:
      return u"Der Datenträger mit dem Ordner " + folder + u" ist schreibgeschützt.";
    case ENOENT:
    case ENOTDIR:
      return u"Der Ordner " + folder + u" ist nicht vorhanden.";
    case EISDIR:
      return u"An der Stelle der Datei " + name + u" steht ein Ordner.";
    default:
      return u"Die Datei " + name + u" konnte nicht geschrieben werden (Systemfehler " +
             textOf(error.value()) + u").";
  }
}

}  // namespace qkv
