#pragma once
// The screen that windows are centred on is the display as it is now: after a change of the
// resolution, a window centred later in the same run is centred on the new size.

namespace qkv {

class Display;
class Runtime;

void tieScreenToDisplay(Runtime& runtime, Display& display);

}  // namespace qkv
