#include "accessories/clipboard_monitor.h"

#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kBar = 0x00C0C000;

Design barButton(const char16_t* caption, int left, int width) {
  return {.caption = caption,
          .left = left,
          .top = 60,
          .width = width,
          .height = 315,
          .backColor = kBar,
          .font = {.name = u"Tahoma", .points = 8.25, .bold = true},
          .style = 1};
}

}  // namespace

Zwischablage::Zwischablage()
    : Form(kName, withClientAt({.caption = u"Zwischenablage überwachen:",
                                .clientWidth = 9195,
                                .clientHeight = 435,
                                .border = BorderStyle::FixedSingle,
                                .startPosition = StartPosition::Manual,
                                .backColor = kBar,
                                .keyPreview = true},
                               45, 375)),
      Check1(this, "Check1",
             {.caption = u"Morse-Code",
              .left = 120,
              .top = 60,
              .width = 1335,
              .height = 315,
              .backColor = kBar,
              .font = {.name = u"Tahoma", .points = 8.25, .bold = true}}),
      Command1(this, "Command1", barButton(u"&Beenden", 7920, 1215)),
      Text1(this, "Text1",
            {.left = 120, .top = 1200, .width = 8895, .height = 1095, .multiLine = true}) {
  Command1.Click = [this] { Command1_Click(); };
}

// The end of the watch. The Morse window's steps apply only to an open Morse window: reaching a
// closed one would create it just to close it again.
void Zwischablage::Command1_Click() {
  Check1.setValue(0);
  if (isOpen<morse>()) form<morse>().Check8.setValue(0);
  // Unticking clipboard Morse ends the monitor from inside this step; the rest has been done then,
  // and going on would only create a new monitor.
  if (discarded()) return;
  if (isOpen<morse>()) form<morse>().Check9.setValue(0);
  Text1.setText(u"");
  if (isOpen<morse>()) form<morse>().Command12.press();
  unload();
}

}  // namespace qkv
