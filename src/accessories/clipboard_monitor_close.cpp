// The end of the clipboard monitor's watch, by "&Beenden", Esc, another window or the close box.
#include "accessories/clipboard_monitor.h"
#include "accessories/clipboard_watch.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

void Zwischablage::Command1_Click() {
  CloseMonitor(false);
}

// The end runs once: a second request while it is under way (unticking clipboard Morse in the
// Morse window presses "&Beenden" again) returns at once. The Morse window's steps apply only to
// an open Morse window: creating one would move the pointer and run its start-up just to close
// it again.
void Zwischablage::CloseMonitor(bool byCloseBox) {
  if (closing_) return;
  closing_ = true;
  Check1.setValue(0);  // a change hands the text to speech once more
  if (isOpen<morse>()) form<morse>().Check8.setValue(0);
  if (isOpen<morse>()) form<morse>().Check9.setValue(0);
  UnhookClipboardViewer();
  Text1.setText(u"");
  if (byCloseBox && isOpen<morse>()) form<morse>().show();
  if (isOpen<morse>()) form<morse>().Command12.press();
  unload();
}

// The close box runs the same end; its own unloading is then the end's last step.
void Zwischablage::Form_QueryUnload(int& cancel, UnloadMode mode) {
  if (closing_ || mode != UnloadMode::ControlMenu) return;
  cancel = 1;
  CloseMonitor(true);
}

// However the window goes, it leaves the watch; after the end's own leaving this does nothing.
void Zwischablage::Form_Unload() {
  UnhookClipboardViewer();
}

}  // namespace qkv
