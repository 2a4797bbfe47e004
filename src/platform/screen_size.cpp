/*
 * Gives the runtime a screen source that reads the display's current mode at each call and returns
 * its size in twips; the display is captured by reference.
 */
#include "platform/screen_size.h"

#include "platform/display.h"
#include "runtime/runtime.h"

namespace qkv {

void tieScreenToDisplay(Runtime& runtime, Display& display) {
  runtime.setScreenSource([&display] {
    const ScreenMode mode = display.currentMode();
    const double twips = display.twipsPerPixel();
    return std::pair{static_cast<int>(mode.width * twips), static_cast<int>(mode.height * twips)};
  });
}

}  // namespace qkv
