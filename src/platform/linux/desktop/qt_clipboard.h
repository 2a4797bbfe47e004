#pragma once
// The system clipboard through QClipboard. Its watch follows the CLIPBOARD selection, what
// programs copy; PRIMARY, the mouse selection, is not copied text and is not watched. Under
// Wayland the compositor tells a program of other programs' copies only while one of its windows
// has the focus, so there other programs' copies are heard under X11 only.

#include <QMetaObject>
#include <functional>

#include "platform/clipboard.h"

namespace qkv {

class QtClipboard : public Clipboard {
 public:
  // `post` hands a notice to the program's event loop.
  explicit QtClipboard(std::function<void(std::function<void()>)> post);
  ~QtClipboard() override;
  QtClipboard(const QtClipboard&) = delete;
  QtClipboard& operator=(const QtClipboard&) = delete;

  Text text() override;
  void setText(TextView text) override;
  void join(Notice notice) override;
  void leave() override;
  bool hasText() override;
  std::optional<Bitmap> picture() override;

 private:
  std::function<void(std::function<void()>)> post_;
  QMetaObject::Connection watch_;
  Notice notice_;
  bool joined_ = false;
  // Counts joins and leaves, so that a notice posted for an earlier join is dropped.
  unsigned generation_ = 0;
};

}  // namespace qkv
