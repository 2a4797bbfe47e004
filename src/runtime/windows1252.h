#pragma once
// The one codec between the program's UTF-16 text and the Windows-1252 bytes of the files it shares
// with the outside (help text, settings file, letter head, chat files). Keeping it in one place
// means every file boundary agrees on the same table.

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace qkv {

// Each character becomes one byte. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) are carried as U+0081, U+008D, U+008F, U+0090, U+009D so that they survive a
// round trip; any other character without a byte, a surrogate pair counted as one, becomes "?".
std::string toWindows1252(TextView text);

// Every byte has a character, so decoding never fails.
Text fromWindows1252(std::string_view bytes);

}  // namespace qkv
