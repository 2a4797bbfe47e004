#include "accessories/clipboard_watch.h"

#include "accessories/clipboard_monitor.h"
#include "frame/shared_procedures.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The longest text a text box holds.
constexpr size_t kTextBoxLimit = 32767;

}  // namespace

void HookClipboardViewer() {
  platform().clipboard.join([] { ClipboardViewerProc(); });
}

void UnhookClipboardViewer() {
  platform().clipboard.leave();
}

void ClipboardViewerProc() {
  Clipboard& clipboard = platform().clipboard;
  Zwischablage& monitor = form<Zwischablage>();
  if (clipboard.hasText()) {
    monitor.Text1.setText(u"[]");
    monitor.Text1.setText(clipboard.text().substr(0, kTextBoxLimit));
  }
  if (std::optional<Bitmap> picture = clipboard.picture()) {
    monitor.keepPicture(std::move(*picture));
    PlayWave(u"Zwischen");
  }
}

}  // namespace qkv
