// Sending a line of the speaking chat through the chat page of the channel started last.
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
constexpr const char16_t* kNotSent = u"Nicht gesendet! Keine Verbindung zum Chat-Server.";
}  // namespace

void vergleich::Command10_Click() {
  SendLine(true);
}

void vergleich::Text5_Change() {
  page_.writeField(Text5.text());
  ShowPanelOnItsWord();
}

void vergleich::Text5_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  SendLine(false);
}

// A line that cannot be sent, or that the server does not take, is no loss: the user's message
// comes back into the box and the help line says that nothing was sent.
void vergleich::SendLine(bool confirm) {
  const Text message = Text5.text();
  Text5.setText(Text7.text() + u" :" + Combo1.text() + u": " + message);
  const bool sent = page_.submit([this, message](bool taken) {
    if (taken) return;
    setHelpLine(kNotSent);
    if (Text5.text().empty()) Text5.setText(message);
    // Sent from the start window's mini chat: the line goes back there too.
    Form1& start = form<Form1>();
    if (start.Picture11.visible() && start.Text3.text().empty()) start.Text3.setText(message);
  });
  if (!sent) {
    Text5.setText(message);
    setHelpLine(kNotSent);
    return;
  }
  Text5.setText(u"");
  if (confirm) setHelpLine(Label1.caption() + u" wurde gesendet!");
}

}  // namespace qkv
