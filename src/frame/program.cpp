/*
 * Starts the program and hooks the clean-up that runs at its end.
 */
#include "frame/program.h"

#include "frame/start_window.h"
#include "platform/confinement.h"
#include "platform/platform.h"

namespace qkv {

void installProgramEnd(Runtime& runtime, std::function<void()> quit) {
  tieConfinementToWindows(runtime, platform().pointer);
  // The hook restores the platform first and calls quit last; an empty quit is skipped.
  runtime.setOnEnd([quit = std::move(quit)] {
    Platform& services = platform();
    services.pointer.releaseAll();
    services.clipboard.leave();  // an open clipboard monitor's watch
    services.display.restoreMode();
    if (services.desktop.hidden()) services.desktop.show();
    if (services.tray.present()) services.tray.remove();
    if (quit) quit();
  });
}

void startQuillet(Runtime& runtime, std::function<void()> quit) {
  // The end is hooked before run, so an end during the start-up itself is covered too.
  installProgramEnd(runtime, std::move(quit));
  runtime.run([] { showStartWindow(); });
}

}  // namespace qkv
