#include "frame/tray_window.h"

#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

zeichen::zeichen()
    : Form(kName, {.caption = u"Quillet-KV",
                   .clientWidth = 4710,
                   .clientHeight = 3225,
                   .border = BorderStyle::FixedDialog,
                   .startPosition = StartPosition::CenterScreen,
                   .showInTaskbar = false}) {
  Load = [this] { Form_Load(); };
  QueryUnload = [this](int& cancel, UnloadMode mode) { Form_QueryUnload(cancel, mode); };
}

void zeichen::Form_Load() {
  hide();
  Tray& tray = platform().tray;
  // A double click on the icon brings the start window back, created anew if it was closed.
  tray.doubleClicked = [] { Runtime::current().run([] { showStartWindow(); }); };
  tray.add(u"Quillet-KV");
}

// Only the program itself, or the desktop session ending, takes the icon away.
void zeichen::Form_QueryUnload(int& cancel, UnloadMode mode) {
  form<morse>().Check3.setValue(0);
  hide();
  if (mode == UnloadMode::Code || mode == UnloadMode::AppWindows)
    platform().tray.remove();
  else
    cancel = 1;
}

}  // namespace qkv
