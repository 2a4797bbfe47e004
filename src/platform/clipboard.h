#pragma once
// The system clipboard: its text and picture, and the watch that hears every change of it.

#include <functional>
#include <optional>

#include "platform/pictures.h"
#include "runtime/clipboard.h"

namespace qkv {

class Clipboard : public TextClipboard {
 public:
  using Notice = std::function<void()>;
  // Starts the watch: `notice` runs once inside the join, for the content the clipboard holds
  // now, and then once after each change of the clipboard by any program (this one included),
  // delivered at a pass of the event loop. Only the copy-and-paste clipboard is watched, not the
  // mouse selection.
  virtual void join(Notice notice) = 0;
  // Ends the watch; a notice still on its way is dropped. Acts once per join: without a join
  // before it, it does nothing.
  virtual void leave() = 0;
  virtual bool hasText() = 0;
  // A copy of the clipboard's picture; nothing when it holds none.
  virtual std::optional<Bitmap> picture() = 0;
};

}  // namespace qkv
