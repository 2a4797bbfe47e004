#pragma once
// Message boxes as modal Qt dialogs with German buttons. Timers and queued events of the runtime
// keep running while a box is open, because the pass timer fires inside the box's own loop.

#include <QMessageBox>
#include <memory>

#include "runtime/message_box.h"

namespace qkv {

// The box for a request, not shown yet: title, plain text, the icon and the buttons of the
// flags in their usual order, the default button, and Esc as the standard box has it (Cancel,
// else No, else Abort; the only button of a box with one).
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request,
                                             QWidget* parent = nullptr);

// The answer code (mb::Ok ... mb::No) of a closed box: its clicked button, or its Esc button when
// it closed without a click.
int answerOf(const QMessageBox& box);

class QtMessageBoxHost : public MessageBoxHost {
 public:
  int show(const MessageBoxRequest& request) override;
};

}  // namespace qkv
