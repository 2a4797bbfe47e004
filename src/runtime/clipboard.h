#pragma once
// The text of the system clipboard, as the editing keys copy and paste it.

#include "runtime/text.h"

namespace qkv {

class TextClipboard {
 public:
  virtual ~TextClipboard() = default;
  virtual Text text() = 0;
  virtual void setText(TextView text) = 0;
};

// A clipboard that lives in the program only, for tests and headless runs.
class MemoryClipboard : public TextClipboard {
 public:
  Text text() override { return text_; }
  void setText(TextView text) override { text_ = Text(text); }

 private:
  Text text_;
};

}  // namespace qkv
