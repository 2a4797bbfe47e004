// Keying with the mouse key: dots and dashes into the Morse line with their beeps, the letter gap
// after the letter-gap delay, the translation countdown, undo and clear, the beep switches and the
// two delay sliders.
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

void morse::wireKeying() {
  punkt1.Click = [this] { punkt1_Click(); };
  strich.Click = [this] { strich_Click(); };
  mausLR.MouseDown = [this](MouseButton button, int, double, double) { mausLR_MouseDown(button); };
  rueck.Click = [this] { rueck_Click(); };
  leer.Click = [this] { leer_Click(); };
  leer2.Click = [this] { leer2_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  Check2.Click = [this] { Check2_Click(); };
  Check3.Click = [this] { Check3_Click(); };
  tonan.Click = [this] { tonan_Click(); };
  Tonaus.Click = [this] { Tonaus_Click(); };
  HScroll1.Change = [this] { HScroll1_Change(); };
  HScroll2.Change = [this] { HScroll2_Change(); };
  SpeedLabel.Click = [this] { SpeedLabel_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  Label6.Change = [this] { Label6_Change(); };
  Label7.Change = [this] { Label7_Change(); };
  Text1.Change = [this] { Text1_Change(); };
  Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer4.Tick = [this] { Timer4_Timer(); };
}

// ---- Dots and dashes ----

void morse::punkt1_Click() {
  keySign(u'.', &morse::Check1_Click, WebBrowser1);
}

void morse::strich_Click() {
  keySign(u'-', &morse::Check2_Click, WebBrowser2);
}

// The sign waits for Timer1, which puts every sign keyed since it last fired into the Morse line
// in keying order: two signs within its 10 milliseconds both arrive, and the clipboard, which is
// the user's, is never touched. Until then no translation may start, and every sign restarts the
// countdown to the letter gap.
void morse::keySign(char16_t sign, void (morse::*beep)(), Browser& page) {
  (this->*beep)();
  if (sign == u'-') Timer28.setEnabled(false);
  Timer4.setEnabled(false);
  page.setFocus();
  keyedSigns_ += sign;
  Timer1.setInterval(10);
  Timer1.setEnabled(true);
  Timer2.setEnabled(false);
  Timer4.setInterval(HScroll2.value());
  Timer4.setEnabled(true);
}

void morse::Timer1_Timer() {
  Text1.setFocus();
  if (!putKeyedSigns()) Timer1.setEnabled(false);
}

// The signs on their way go in at the caret; false when none waited.
bool morse::putKeyedSigns() {
  const Text signs = std::exchange(keyedSigns_, Text());
  if (signs.empty()) return false;
  Text1.setSelText(signs);
  return true;
}

void morse::mausLR_MouseDown(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      punkt1.press();
      break;
    case MouseButton::Right:
      strich.press();
      break;
    case MouseButton::Middle:
      rueck.press();
      break;
  }
}

// ---- The letter gap, undo and clear ----

void morse::Timer4_Timer() {
  Timer4.setEnabled(false);
  leer2.press();
}

// The blank goes to the end of the line, wherever the caret stands.
void morse::leer2_Click() {
  Text1.setFocus();
  sendToMorseLine({KeyStroke::plain(key::End), KeyStroke::character(u' ')});
  Check3_Click();
}

void morse::rueck_Click() {
  Text1.setFocus();
  sendToMorseLine({KeyStroke::plain(key::Back)});
}

// Down moves the caret past the blank, so that the next sign follows it. A sign still on its way
// goes with the line it was keyed into.
void morse::leer_Click() {
  keyedSigns_.clear();
  Text1.setFocus();
  Text1.setText(u" ");
  sendToMorseLine({KeyStroke::plain(key::Down)});
}

// Keys meant for the Morse line reach the Morse line of this window, at the next pass of the loop
// as typed keys would, whatever has the focus by then: a save prompt may have raised the settings
// window, or this window may be hidden. A window closed meanwhile receives nothing. Signs keyed
// before the keys were sent go in first, so that an undo right behind a sign takes that sign.
void morse::sendToMorseLine(std::initializer_list<KeyStroke> keys) {
  Runtime& rt = runtime();
  rt.loop().post([this, &rt, keys = std::vector<KeyStroke>(keys)] {
    if (!rt.isOpen<morse>() || &rt.form<morse>() != this) return;
    rt.fire(Handler([&] { putKeyedSigns(); }));
    for (const KeyStroke& key : keys) rt.fire(Handler([&] { Text1.applyKey(key); }));
  });
}

// ---- The Morse line ----

// Every change restarts the translation countdown. A change by other hands (typing, the keypad)
// leaves signs on their way to follow within their letter.
void morse::Text1_Change() {
  if (keyedSigns_.empty()) Timer1.setEnabled(false);
  Timer2.setEnabled(true);
  Timer2.setInterval(HScroll1.value());
}

// Enter shows the letters at once; listing and speaking follow with the translation countdown.
void morse::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  Command1.press();
  ersetzplus.press();
  keyAscii = 0;
}

// ---- Beep switches ----

void morse::beepSwitch(CheckBox& box, const char16_t* sound, const char16_t* on,
                       const char16_t* off) {
  if (box.value() == 1) {
    PlayWave(sound);
    Label22.setCaption(on);
  } else {
    Label22.setCaption(off);
  }
  AnnounceHelpText();
  SettingsSavePrompt();
}

void morse::Check1_Click() {
  beepSwitch(Check1, u"punkt", u"Punkt Piepton Ein !", u"Punkt Piepton Aus !");
}

void morse::Check2_Click() {
  beepSwitch(Check2, u"strich", u"Strich Piepton Ein !", u"Strich Piepton Aus !");
}

void morse::Check3_Click() {
  beepSwitch(Check3, u"pipLeer", u"Leerzeichen Piepton Ein !", u"Leerzeichen Piepton Aus!");
}

void morse::tonan_Click() {
  Check1.setValue(1);
  Check2.setValue(1);
  Check3.setValue(1);
  Tonaus.setVisible(true);
  tonan.setVisible(false);
}

void morse::Tonaus_Click() {
  Check1.setValue(0);
  Check2.setValue(0);
  Check3.setValue(0);
  Tonaus.setVisible(false);
  tonan.setVisible(true);
}

// ---- The delays ----

void morse::HScroll1_Change() {
  const Text value = textOf(HScroll1.value());
  SpeedLabel.setCaption(u"Speed: " + value + u" Millisekunden");
  Timer2.setInterval(HScroll1.value());
  Label7.setCaption(value);
}

void morse::HScroll2_Change() {
  const Text value = textOf(HScroll2.value());
  Label1.setCaption(u"Leerzeichen:" + value + u" Millisekunden");
  Label6.setCaption(value);
}

void morse::SpeedLabel_Click() {
  SpeedLabel.setCaption(u"Speed: " + textOf(HScroll1.value()) + u" Millisekunden");
  HScroll1.setValue(3000);
}

void morse::Label1_Click() {
  Label1.setCaption(u"Leer: " + textOf(HScroll2.value()) + u" Millisekunden");
  HScroll2.setValue(1500);
}

// The translation must come after the letter gap. The check only warns: both values stay.
bool morse::delaysInOrder() {
  const auto gap = readPointNumber(Label6.caption());
  const auto translation = readPointNumber(Label7.caption());
  return !gap || !translation || *translation > *gap;
}

void morse::Label6_Change() {
  if (!delaysInOrder())
    MsgBox(
        u"Die Leerzeichen Geschwindigkeit:\ndarf nicht höher sein als die Übersetzung "
        u"Geschwindigkeit!",
        mb::OkOnly);
}

void morse::Label7_Change() {
  if (!delaysInOrder())
    MsgBox(
        u"Die Übersetzung Geschwindigkeit:\nmuß höher sein als die Leerzeichen "
        u"Geschwindigkeit!",
        mb::OkOnly);
}

}  // namespace qkv
