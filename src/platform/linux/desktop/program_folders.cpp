#include "platform/linux/desktop/program_folders.h"

#include <QCoreApplication>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

std::filesystem::path ProgramFolders::programFolder() {
  return toPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path ProgramFolders::currentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error);
}

}  // namespace qkv
