// The e-mail window's working buttons: send, open only, read aloud, play as Morse, and the
// docking above the mouse keyboard.
#include "accessories/email_texts.h"
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The wait for the mail program to open its new message before Alt+S sends it.
constexpr double kComposerWait = 5.1;
constexpr double kMorseStartWait = 1.1;

// An empty field stops the send with its message and the focus on it; blanks count as text.
bool refuseEmpty(TextBox& field, TextView message) {
  if (!field.text().empty()) return false;
  MsgBox(message);
  field.setFocus();
  return true;
}

}  // namespace

void kontakte::Command1_Click() {
  if (refuseEmpty(Text1,
                  u"Zuerst müssen Sie einen eMail Adresse in das Gelbe Textfeld schreiben") ||
      refuseEmpty(Text2, u"Zuerst müssen Sie einen Betreff in das Gelbe Textfeld schreiben") ||
      refuseEmpty(Text3, u"Sie haben keine Mitteilung in das Gelbe Textfeld Geschrieben!"))
    return;
  URLGoTo(*this, MailtoLink(Text1.text(), Text2.text(), Text3.text()));
  pause(kComposerWait);
  // Only the platform is asked from here on: the window may have closed during the wait, and
  // touching it would open it again.
  platform().mail.sendMessageInFront();
}

void kontakte::Command10_Click() {
  URLGoTo(*this, MailtoLink(Text1.text(), Text2.text(), Text3.text()));
}

void kontakte::Command8_Click() {
  SpeechPageCall({MailSpeechLine(Text1.text(), Text2.text(), Text3.text())});
}

// The one-line strip in the top-left corner of the screen plays the mail.
void kontakte::Command9_Click() {
  const Text mail = MailMorseText(Text1.text(), Text2.text(), Text3.text());
  morse& strip = form<morse>();
  strip.show();
  strip.setHeight(1110);
  strip.setTop(10);
  strip.setLeft(10);
  form<morse>().Text14.setText(mail);
  pause(kMorseStartWait);
  form<morse>().Command19.press();
}

void kontakte::Timer1_Timer() {
  Timer1.setEnabled(false);
  arabisch1& keyboard = form<arabisch1>();
  setTop(keyboard.top() - 4665);
  setLeft(keyboard.left() - 1);
  form<arabisch1>().Text1.setFocus();
}

}  // namespace qkv
