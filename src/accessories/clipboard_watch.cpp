#include "accessories/clipboard_watch.h"

#include "accessories/clipboard_monitor.h"
#include "frame/shared_procedures.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The longest text a text box holds, in UTF-16 units.
constexpr size_t kTextBoxLimit = 32767;

// The text's beginning that a text box holds. A cut between the two halves of a character outside
// the basic plane would leave half a character, which no speech or file can carry: it falls
// before that character instead.
Text textBoxPart(Text text) {
  if (text.size() <= kTextBoxLimit) return text;
  size_t end = kTextBoxLimit;
  if (text[end - 1] >= 0xD800 && text[end - 1] <= 0xDBFF) --end;  // a high surrogate
  text.resize(end);
  return text;
}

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
    monitor.Text1.setText(textBoxPart(clipboard.text()));
  }
  if (std::optional<Bitmap> picture = clipboard.picture()) {
    monitor.keepPicture(std::move(*picture));
    PlayWave(u"Zwischen");
  }
}

}  // namespace qkv
