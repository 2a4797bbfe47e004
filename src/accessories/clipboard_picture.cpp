// The clipboard monitor's picture save: the latest copied picture as a BMP file named by the
// wall clock in the current folder, and a second copy where the user's save dialog says.
#include "accessories/clipboard_picture.h"

#include <cstdio>

#include "accessories/clipboard_monitor.h"
#include "frame/shared_procedures.h"
#include "platform/bmp_file.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

Text ClipboardPictureFile(const WallTime& time) {
  const int seconds = static_cast<int>(time.secondsSinceMidnight);
  char name[32];
  std::snprintf(name, sizeof name, "%04d%02d%02d_%02d%02d%02d.bmp", time.year % 10000, time.month,
                time.day, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return fromUtf8(name);
}

// The automatic file is written first, so the picture is kept whatever the dialog's answer; a
// file that cannot be written is skipped without a word.
void Zwischablage::bildspeichern_Click() {
  if (!picture_) {
    MsgBox(u"Kein Bild geladen, Bild wird nicht gespeichert!");
    return;
  }
  const Bitmap picture = *picture_;
  const Text name = ClipboardPictureFile(runtime().loop().wallTime());
  const std::filesystem::path folder = platform().folders.currentFolder();
  if (!writeBmpFile(picture, folder / toUtf8(name)))
    runtime().quietFailure("cannot write " + toUtf8(name));
  const Text chosen = SaveFileDialog(name);
  if (chosen.empty()) return;
  if (!writeBmpFile(picture, folder / toUtf8(chosen)))
    runtime().quietFailure("cannot write " + toUtf8(chosen));
}

}  // namespace qkv
