#pragma once
// The mail program's new-message window. Alt+S, the one keystroke the program gives another
// program, sends the message there; it goes to such a window only, and only while it is in front.

namespace qkv {

class MailComposer {
 public:
  virtual ~MailComposer() = default;
  // Keys Alt+S into the mail program's new-message window in front; false, with nothing sent,
  // when the window in front is no such window.
  virtual bool sendMessageInFront() = 0;
};

}  // namespace qkv
