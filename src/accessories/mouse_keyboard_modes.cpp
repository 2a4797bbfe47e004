// The mouse keyboard's output modes and its life: what Enter does with the typed text (speech,
// Morse, the speaking chat or the e-mail), the captions that follow the mode, the stop label,
// the topmost switch, the hot keys, the hover help, and the settings group at load and close.
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/morse_layouts.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kSpeaking = 0, kMorsing = 1, kMailing = 2, kChatting = 3;

// "Sprechen", blanks, "Enter": the words stand at the two ends of the Enter key.
Text enterCaption(TextView word, int blanks) {
  return Text(word) + Text(blanks, u' ') + u"Enter";
}

struct ModeCaptions {
  Text enter;
  const char16_t* enterTip;
  const char16_t* stop;
  const char16_t* read;
};

const ModeCaptions& captionsFor(bool speaking) {
  static const ModeCaptions kSpeech{enterCaption(u"Sprechen", 16), u"Text sprechen",
                                    u"[Sprechen Stoppen]", u"Lesen"};
  static const ModeCaptions kMorse{enterCaption(u"Morsen", 17), u"Text morsen", u"[Morsen Stoppen]",
                                   u"Morsen"};
  return speaking ? kSpeech : kMorse;
}

}  // namespace

// The settings window loads the keyboard's group with all others while its flag is ticked.
void arabisch1::Form_Load() {
  form<Form2>().Check3.setValue(1);
  form<Form2>().Command12.press();
}

void arabisch1::Form_QueryUnload() {
  form<Form2>().Check3.setValue(0);
}

void arabisch1::Form_Paint() {
  SetTopMost(*this, Check4.value() == 1 ? -1 : 0);
}

// The window sees every key first; each key then goes on to the focused control.
void arabisch1::Form_KeyDown(int& keyCode, int) {
  if (WindowHotKeys(*this, keyCode)) return;
  switch (keyCode) {
    case key::F(5):
      Command9.press();
      break;
    case key::F(7):
      form<kontakte>().Command8.press();
      break;
    case key::F(8):
      Text1.setText(u"");
      break;
    case key::F(9):
      ChooseRecipient();
      break;
    default:
      break;
  }
}

// The captions follow the chosen mode; the e-mail mode leaves them as they are.
void arabisch1::Option1_Click(int) {
  if (!Option1[kMailing].value()) {
    const ModeCaptions& captions = captionsFor(Option1[kSpeaking].value());
    Label& enterKey = hotSpot("Label67");
    enterKey.setCaption(captions.enter);
    enterKey.setToolTip(captions.enterTip);
    Label68.setCaption(captions.stop);
    Command9.setCaption(captions.read);
    if (SelectedOptionIndex(Option1) == kChatting)
      enterKey.setCaption(enterCaption(u"Chat senden", 16));
  }
  SettingsSavePrompt();
}

void arabisch1::Option1_DblClick(int) {
  if (SelectedOptionIndex(Option1) == kChatting) Command12.press();
}

void arabisch1::SendTypedText() {
  switch (SelectedOptionIndex(Option1)) {
    case kMailing:
      Command3.press();
      break;
    case kChatting:
      Command10.press();
      break;
    default:
      Command4.press();
      break;
  }
}

// Speech or Morse, then the field cleared when asked; a switch to the chat during the Morse wait
// posts the text as well.
void arabisch1::Command4_Click() {
  if (Option1[kSpeaking].value())
    SpeakTypedText();
  else
    MorseTypedText();
  if (Check1.value() == 1) {
    List1.clear();
    Text1.setText(u"");
  }
  if (SelectedOptionIndex(Option1) == kChatting) Command10.press();
}

void arabisch1::SpeakTypedText() {
  List1.clear();
  List1.addItem(Text1.text());
  SpeechPageCall(List1.items());
}

// With no mode selected the text plays as Morse, whatever the captions say.
void arabisch1::MorseTypedText() {
  MorseWindowLayout(MouseKeyboardLayout);
  form<morse>().Text14.setText(Text1.text());
  pause(0.5);
  form<morse>().Command19.press();
}

// The chat posts the text, and the field is always emptied.
void arabisch1::Command10_Click() {
  form<vergleich>().Text5.setText(Text1.text());
  Text1.setText(u"");
  form<vergleich>().Command10.press();
}

// The speaking chat opens above the keyboard.
void arabisch1::Command12_Click() {
  vergleich& chat = form<vergleich>();
  chat.show();
  chat.setVisible(true);
  chat.setTop(top() - 2950);
  chat.setLeft(left() + 900);
  chat.Command12.press();
  Text1.setFocus();
}

void arabisch1::Label68_Click() {
  if (Option1[kSpeaking].value())
    clickSpeechPage(u"stop");
  else
    form<morse>().Command18.press();
}

// The window steps one twip aside and back into view, so that the repaint applies the switch.
void arabisch1::Check4_Click() {
  hide();
  const int step = Check4.value() == 1 ? 1 : -1;
  move(left() + step, top() + step);
  show();
  SettingsSavePrompt();
}

// ---- Hover help ----

void arabisch1::Check1_MouseMove() {
  if (Check1.value() == 1) {
    setHelpLine(u"Nach Text Eingabe, Textfeld automatisch löschen! Ist Aktiv! ");
    Check1.setToolTip(u" Nach Text Eingabe, wird Textfeld automatisch gelöscht!");
  } else {
    setHelpLine(u"Nach Text Eingabe, Textfeld automatisch löschen! Ist nicht Aktiv! ");
    Check1.setToolTip(u" Nach Text Eingabe, Textfeld wird nicht löschen!");
  }
}

void arabisch1::Check4_MouseMove() {
  setHelpLine(Check4.value() == 1 ? u"Fenster in Vordergrund. Ist Aktiv!"
                                  : u"Fenster in Vordergrund. Ist nicht Aktiv!");
}

void arabisch1::Option1_MouseMove() {
  setHelpLine(Option1[kSpeaking].value()
                  ? u"Der geschrieben Text wird mit Klick vorgelesen. Oder gemorst. Sprechen ist "
                    u"Aktiv!"
                  : u"Der geschrieben Text wird mit Klick vorgelesen. Oder gemorst. Morsen ist "
                    u"Aktiv! ");
}

void arabisch1::Label68_MouseMove() {
  setHelpLine(Label68.caption());
  Label68.setToolTip(Option1[kSpeaking].value() ? u"Sprechen Stoppen" : u"Morsen Stoppen");
}

}  // namespace qkv
