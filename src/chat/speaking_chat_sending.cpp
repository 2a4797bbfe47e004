// Sending a line of the speaking chat through the chat page of the channel started last.
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"
#include "runtime/windows1252.h"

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
// comes back into the box and the help line says that nothing was sent. The chat page loads itself
// again, so the next try can go out; a page on its way is waited for.
void vergleich::SendLine(bool confirm) {
  // One send at a time: a send that waits for the page takes the box as it stands then.
  if (sending_) return;
  sending_ = true;
  const bool ready = page_.waitUntilReady();
  sending_ = false;
  const Text message = Text5.text();
  Text5.setText(Text7.text() + u" :" + Combo1.text() + u": " + message);
  // The line as the channel file holds it once it arrives: it crosses the wire in Windows-1252.
  const Text line = fromWindows1252(toWindows1252(Text5.text()));
  Channel* channel = pageChannel_;
  const bool sent = ready && page_.submit([this, message, line, channel](bool taken) {
    if (taken) return;
    // Without an answer the server may still store the line: a poll of its channel will tell.
    if (channel) unconfirmed_ = UnconfirmedLine{line, message, channel};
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

// The line arrived after all: it leaves the box, here and in the mini chat, and the help line says
// it was sent, so sending it again cannot post it twice.
void vergleich::ConfirmLateLine(Channel& channel, const Text& received) {
  if (!unconfirmed_ || unconfirmed_->channel != &channel || unconfirmed_->line != received) return;
  const Text message = unconfirmed_->message;
  unconfirmed_.reset();
  if (Text5.text() == message) Text5.setText(u"");
  Form1& start = form<Form1>();
  if (start.Text3.text() == message) start.Text3.setText(u"");
  setHelpLine(Label1.caption() + u" wurde gesendet!");
}

}  // namespace qkv
