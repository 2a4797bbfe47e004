// The clipboard monitor's hand-over of its text: spoken through the speech page, or played by
// the Morse window while "Morse-Code" is ticked; read again, and stopped.
#include "accessories/clipboard_monitor.h"
#include "frame/speech_channel.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr double kMorseStartWait = 0.5;

bool morseMode(Zwischablage& monitor) {
  return monitor.Check1.value() == 1;
}

}  // namespace

// Every real change of the text is handed over: a new copy comes as "[]" and then its text, so
// the same text copied twice is heard twice.
void Zwischablage::Text1_Change() {
  if (!morseMode(*this)) {
    speichern.press();
    return;
  }
  form<morse>().Text14.setText(Text1.text());
  form<morse>().Command19.press();
  // With "Fenster in Vordergrund" the text plays in the one-line strip at the top of the screen.
  if (form<morse>().Check9.value() == 1) {
    form<morse>().setHeight(1140);
    form<morse>().setTop(10);
  } else {
    form<morse>().setVisible(true);
  }
}

// "&Lese", and every change of "Morse-Code": the current text once more, in the mode now set.
void Zwischablage::Command3_Click() {
  if (!morseMode(*this)) {
    speichern.press();
    return;
  }
  form<morse>().Text14.setText(Text1.text());
  pause(kMorseStartWait);
  // Ended during the wait, the watch has closed its Morse window: nothing is left to start.
  if (discarded()) return;
  form<morse>().Command19.press();
  form<morse>().setVisible(true);
}

void Zwischablage::Command4_Click() {
  if (morseMode(*this)) {
    form<morse>().Command18.press();
  } else {
    clickSpeechPage(u"stop");
  }
}

// The quoted text goes into hilfe.txt of the program folder, wherever the program was started
// from. A file that cannot be written is said so, and the speech page is not asked to speak the
// older text it still holds.
void Zwischablage::speichern_Click() {
  if (writeQuotedHelpFile(Text1.text())) {
    clickSpeechPage(u"Hilfe");
  } else {
    MsgBox(u"Achtung : Schreibschutz entfernen [hilfe.txt]!");
  }
}

}  // namespace qkv
