#pragma once
// The file name of a saved clipboard picture.

#include "runtime/event_loop.h"
#include "runtime/text.h"

namespace qkv {

// The date and time of the saving, "yyyymmdd_hhnnss.bmp".
Text ClipboardPictureFile(const WallTime& time);

}  // namespace qkv
