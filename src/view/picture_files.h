#pragma once
// Pictures named by the windows: files of the program folder, written with either slash.

#include <QPixmap>
#include <filesystem>

#include "runtime/text.h"

namespace qkv::view {

// The picture; an empty pixmap for no name or a file that is missing or no picture.
QPixmap loadPicture(const std::filesystem::path& programFolder, TextView file);

}  // namespace qkv::view
