#pragma once
// The boundary between the program's text and paths and Qt's: UTF-16 text passes unchanged into
// QString and back, paths keep the bytes the file system uses.

#include <QString>
#include <filesystem>

#include "runtime/text.h"

namespace qkv {

QString toQString(TextView text);
Text toText(const QString& text);
QString toQPathString(const std::filesystem::path& path);
std::filesystem::path toPath(const QString& path);

}  // namespace qkv
