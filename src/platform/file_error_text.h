#pragma once
// Why a file could not be written, in German, as the message boxes of the program tell it: the
// system's own descriptions are English on most desktops.

#include <filesystem>
#include <system_error>

#include "runtime/text.h"

namespace qkv {

// The description of the error that replacing this file met: a full disk, a folder the user may
// not write to or one that is not there, and any other error by its number.
Text fileWriteErrorText(std::error_code error, const std::filesystem::path& file);

}  // namespace qkv
