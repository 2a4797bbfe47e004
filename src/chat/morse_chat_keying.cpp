// Keying Morse signs into the message box: the Morse key with its three mouse buttons and its
// hold, the sign labels, undo, and the one-button key that keys all three signs with one switch.
// Every sign lands in the message box itself; no keystroke goes anywhere.
#include "chat/morse_chat.h"
#include "frame/shared_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

void chatkv::insertSign(const char16_t* sign) {
  Text12.setSelText(sign);
}

void chatkv::signSound(const char16_t* sound) {
  if (Check1.value() == 1) PlayWave(sound);
}

// False when the box was empty.
bool chatkv::deleteLastSign() {
  const Text text = Text12.text();
  if (text.empty()) return false;
  Text12.setText(text.substr(0, text.size() - 1));
  return true;
}

void chatkv::Command33_MouseDown(MouseButton button) {
  Timer5.setEnabled(true);
  if (button == MouseButton::Middle) {
    signSound(u"leer-mm");
    insertSign(u" ");
    return;
  }
  const bool dot = button == MouseButton::Left;
  signSound(dot ? u"punkt-mm" : u"strich-mm");
  Text12.setFocus();
  Text12.setSelStart(static_cast<int>(Text12.text().size()));
  insertSign(dot ? u"." : u"-");
}

// Holding the key turns the sign just keyed into a blank.
void chatkv::Timer5_Tick() {
  Text12.setFocus();
  deleteLastSign();
  Text12.setText(Text12.text() + u" ");
  pause(0.2);
  Command33.setFocus();
}

void chatkv::Label12_Click() {
  insertSign(u".");
  signSound(u"punkt-mm");
}

void chatkv::Label13_Click() {
  insertSign(u"-");
  signSound(u"strich-mm");
}

void chatkv::Label11_Click() {
  signSound(u"leer-mm");
  insertSign(u" ");
}

void chatkv::Label21_Click() {
  Text12.setFocus();
  Text12.setSelStart(static_cast<int>(Text12.text().size()));
  deleteLastSign();
  pause(1.2);
  Command33.setFocus();
}

// ---- The one-button key: a click is a dot, a second click within the dash window turns it into
// a dash, a 3-second hold into a blank. ----

void chatkv::Picture7_MouseDown() {
  Timer9.setEnabled(true);
  insertSign(u".");
  signSound(u"punkt-mm");
}

void chatkv::Picture7_MouseUp() {
  Picture9.setVisible(false);
  Timer9.setEnabled(false);
}

void chatkv::Picture7_Click() {
  Picture7.setVisible(false);
  Timer8.setEnabled(true);
}

void chatkv::Timer8_Tick() {
  Picture7.setVisible(true);
  Timer8.setEnabled(false);
}

void chatkv::Picture8_Click() {
  Text12.setFocus();
  deleteLastSign();
  pause(0.15);
  insertSign(u"-");
  Picture7.setVisible(true);
  Timer8.setEnabled(true);
  signSound(u"strich-mm");
}

void chatkv::Timer9_Tick() {
  Picture9.setVisible(true);
  Timer9.setEnabled(false);
  Command49.press();
}

// Without the focus in the message box (the window hidden) the hold changes nothing.
void chatkv::Command49_Click() {
  Timer9.setEnabled(false);
  pause(0.1);
  Text12.setFocus();
  if (!Text12.hasFocus()) return;
  deleteLastSign();
  pause(1.1);
  insertSign(u" ");
}

}  // namespace qkv
