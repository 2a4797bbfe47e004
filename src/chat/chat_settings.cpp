/*
 * Reads a one-line setting from the "einstellung" folder and decodes it from Windows-1252.
 */
#include "chat/chat_settings.h"

#include <fstream>
#include <string>

#include "platform/platform.h"
#include "runtime/windows1252.h"

namespace qkv {

Text SettingsFileLine(std::string_view fileName) {
  std::ifstream in(platform().folders.programFolder() / "einstellung" / fileName, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // The file is opened in binary mode, so a CRLF line keeps its '\r' until it is removed here.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return fromWindows1252(line);
}

Text ChatPrivateWord() {
  return SettingsFileLine("privat.txt");
}

}  // namespace qkv
