// The Morse chat's sending side: what every change of the message box does, the send through the
// chat page, the nick box and the options of the entry.
#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morsetools/command_field.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
constexpr const char16_t* kNotSent = u"Nicht gesendet! Keine Verbindung zum Chat-Server.";
constexpr const char16_t* kFiveBlanks = u"     ";

// The blanks that ended a message shrink to one letter gap: they start no new send, and the next
// sign begins a letter of its own instead of changing the last one.
Text withOneTrailingGap(Text text) {
  const std::size_t end = text.find_last_not_of(u' ');
  if (end == Text::npos || end + 1 == text.size()) return text;
  text.resize(end + 2);
  return text;
}
}  // namespace

// A box whose whole text is one key of the keyboard holds a refused key.
bool chatkv::refusedKey(const Text& text) {
  return FindListEntry(List3, text, false) >= 0;
}

void chatkv::writeField() {
  lastField_ = Check4.value() == 1 ? Text15.text() + u" : " + Text12.text() : Text12.text();
  page_.writeField(lastField_);
}

// A change takes the warning line away before it may send, so that the warning of a send that
// fails here stays until the change after it.
void chatkv::Text12_Change() {
  Timer10.setEnabled(true);
  Line16.setVisible(true);
  Label17.setCaption(u"");
  Label17.setVisible(false);
  Label17.setBackColor(kSystemButtonFace);
  Text12.setText(lowerCase(Text12.text()));
  Text12.setSelStart(static_cast<int>(Text12.text().size()));
  if (refusedKey(Text12.text())) {
    const Text text = Text12.text();
    Text12.setText(text.substr(0, text.size() - 1));
  }
  if (!sending_ && Text12.text().find(kFiveBlanks) != Text::npos) {
    Label16.setCaption(u"Mitteilung gesendet..");
    Label15_Click();
  }
  writeField();
  Text16.setText(Text12.text());
}

void chatkv::Text12_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  Label15_Click();
}

namespace {
// The red warning line under the message box, with the same text in the status line.
void warn(chatkv& chat, const Text& text) {
  chat.Label17.setVisible(true);
  chat.Label16.setCaption(text);
  chat.Label17.setCaption(text);
  chat.Label17.setBackColor(kRed);
}
}  // namespace

// A message that cannot be posted (no page in time, or the server does not take it) is not lost:
// it stays in the message box, or comes back into it, and the warning line says that nothing was
// sent. Its trailing blanks shrink to one, so that the blanks of a five-blank send start no new
// send with every later sign.
void chatkv::Label15_Click() {
  // One send at a time: the send on its way takes the box as it stands after its progress and
  // its wait for the page.
  if (sending_) return;
  if (Text12.text().empty()) {
    warn(*this, u"Zuerst müssen Sie, einen Morse Code in das Textfeld schreiben!");
    return;
  }
  sending_ = true;
  Command48.press();
  const bool ready = page_.waitUntilReady();
  const Text message = withOneTrailingGap(Text12.text());
  page_.writeField(lastField_);
  const bool sent = ready && page_.submit([this, message](bool taken) {
    if (taken) return;
    if (Text12.text().empty()) Text12.setText(message);
    warn(*this, kNotSent);
  });
  if (!sent) {
    Text12.setText(message);
    warn(*this, kNotSent);
    sending_ = false;
    return;
  }
  Text12.setText(u"");
  setHelpLine(u" wurde gesendet!");
  Label16.setCaption(u"Ihre Mitteilung wurde gesendet!");
  sending_ = false;
  pause(1.11);
  Command33.setFocus();
}

void chatkv::Command48_Click() {
  ProgressBar1.setVisible(true);
  for (int value : {10, 50, 80, 100}) {
    ProgressBar1.setValue(value);
    pause(0.1);
  }
  ProgressBar1.setVisible(false);
}

// The nick is Morse code too: a keyboard key as its whole text is explained and taken out again.
void chatkv::Text15_Change() {
  Text15.setText(lowerCase(Text15.text()));
  Text15.setSelStart(static_cast<int>(Text15.text().size()));
  if (refusedKey(Text15.text())) {
    MsgBox(u"Bitte keine Buchstaben eingeben: Nur Punkte oder Striche!");
    Text15.setFocus();
    const Text text = Text15.text();
    if (!text.empty()) Text15.setText(text.substr(0, text.size() - 1));
  }
  SettingsSavePrompt();
}

void chatkv::Check4_Click() {
  const bool ticked = Check4.value() == 1;
  NickNamesenden2.setChecked(ticked);
  Frame1.setCaption(ticked ? u"Senden mit Nick-Name." : u"Senden ohne Nick-Name.");
  SettingsSavePrompt();
}

void chatkv::Check1_Click() {
  MitTon1.setChecked(Check1.value() == 1);
  SettingsSavePrompt();
}

void chatkv::Text18_Change() {
  if (auto interval = timingBoxInterval(Text18.text())) Timer8.setInterval(*interval);
  Frame1.setCaption(u"Strich bleibt:  " + Text18.text() + u" Millisekunden, klickbereit. ");
}

}  // namespace qkv
