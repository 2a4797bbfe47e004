// The speaking chat's options: the channel choice, the Morse boxes with the Morse window's chat
// layout, the address box, the voice box and its test, and the panel "Privat".
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/morse_layouts.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
constexpr int kEnter = 13;
// Where the panel "Privat" stands once its word is typed, and where it goes back to.
constexpr int kPanelInView = 1080;
constexpr int kPanelOutOfView = 4000;
}  // namespace

void vergleich::Option1_Click(int index) {
  Check3.setValue(0);
  Label1.setCaption(index == 0 ? u" Chat 1 " : u" Chat 2 ");
  if (Check1.value() == 1 || Check2.value() == 1) Check3.setValue(1);
  Command12.press();
  SettingsSavePrompt();
}

// Either Morse box plays the lines as Morse instead of speaking them in a voice, so the lines the
// user sends carry no voice either.
void vergleich::MorseBox_Click() {
  Check3.setValue(Check1.value() == 1 || Check2.value() == 1 ? 1 : 0);
  if (Check3.value() == 1) {
    Command23.press();
    Combo1.setText(u"");
  } else {
    // The Morse window's "X" only where there is a Morse window: making one just to close it
    // would move the pointer and reload every setting.
    if (isOpen<morse>()) form<morse>().Command12.press();
    Combo1.setText(u"#Standart Stimme#");
  }
  SettingsSavePrompt();
}

// Morsing: the answer is typed next.
void vergleich::Check3_Click() {
  if (Check3.value() == 1) Text5.setFocus();
}

// The Morse window small in the top-left corner, playing every line it is handed at once.
void vergleich::Command23_Click() {
  MorseWindowLayout(ChatLayout);
}

void vergleich::Check4_Click() {
  Picture2.setVisible(Check4.value() == 1);
  SettingsSavePrompt();
}

void vergleich::Combo1_Click() {
  Combo1.setToolTip(u"Ihre Stimme: " + Combo1.text());
  setHelpLine(u"Ihre Stimme Auswahl: " + Combo1.text() + u" Ihre Mitteilung: " + Text7.text() +
              u" : " + Text5.text());
  Text5.setFocus();
}

Text vergleich::voiceTestLine() {
  return Combo1.text() + u" Ihre Mitteilung: " + Text7.text() + u" : " + Text5.text();
}

// The help line begins with the chosen voice tag, so the speech page speaks it in that voice.
void vergleich::Text7_KeyPress(int& keyAscii) {
  if (keyAscii != kEnter) return;
  keyAscii = 0;
  setHelpLine(voiceTestLine());
  form<hilfe1>().pla.press();
}

void vergleich::Picture1_Click() {
  MsgBox(Option1[0].value() ? u"Chat1 ist aktiviert!" : u"Chat2 ist aktiviert!", mb::OkOnly);
}

// The word shows the panel with every change that keeps it in the box, and sounds each time.
void vergleich::ShowPanelOnItsWord() {
  if (privateWord_.empty() || Text5.text().find(privateWord_) == Text::npos) return;
  Frame2.setTop(kPanelInView);
  PlayWave(u"Gast");
}

void vergleich::Frame2_DblClick() {
  Frame2.setTop(kPanelOutOfView);
}

// Later lines go to the page loaded here.
// A line sent through another page goes to that page's channel, if it is one of the two.
void vergleich::Command30_Click() {
  page_.load(Text6.text());
  pageChannel_ = nullptr;
  for (Channel& channel : channels_)
    if (Text6.text() == chatPageOf(channel)) pageChannel_ = &channel;
}

}  // namespace qkv
