/*
 * Builds one recording fake per outside service on a shared log and installs them together as the
 * program's platform for this object's lifetime. `services` is declared last, so every fake it
 * refers to already exists when it is built.
 */
#include "platform/fakes/fake_platform.h"

namespace qkv {

// Clipboard and HTTP each get a poster that hands its task to `loop`, captured by reference, so
// the loop must outlive this object.
FakePlatform::FakePlatform(EventLog& log, EventLoop& loop, std::filesystem::path programFolder)
    : sound(log),
      speech(log),
      shell(log),
      display(log),
      desktop(log),
      pointer(log),
      clipboard(log, [&loop](std::function<void()> task) { loop.post(std::move(task)); }),
      tray(log),
      printer(log),
      http(log, [&loop](std::function<void()> task) { loop.post(std::move(task)); }),
      saveDialog(log),
      folders(programFolder, programFolder),
      windows(log),
      mail(log),
      services{sound,   speech, shell,      display, desktop, pointer,  clipboard, tray,
               printer, http,   saveDialog, folders, windows, pictures, mail} {
  installPlatform(&services);
}

FakePlatform::~FakePlatform() {
  installPlatform(nullptr);
}

}  // namespace qkv
