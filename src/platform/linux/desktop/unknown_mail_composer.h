#pragma once
// The mail composer on a Linux desktop. The desktop's mail programs (Thunderbird, Evolution,
// KMail, webmail in a browser) share no way to tell their new-message window from any other, and
// keystrokes to another program's window are a risk to whatever is in front. So no window is taken
// for a composer and nothing is keyed: the user sends with the mail program's own button.

#include "platform/mail_composer.h"

namespace qkv {

class UnknownMailComposer : public MailComposer {
 public:
  bool sendMessageInFront() override { return false; }
};

}  // namespace qkv
