// The letter panel of the Morse window: the letter box, the buttons that edit it for a user who can
// click but not type, reading it aloud, and opening and closing the panel.
#include "frame/speech_channel.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morsetools/pointer_aids.h"
#include "runtime/keys.h"

namespace qkv {

namespace {

constexpr int kLetterHeight = 8235;  // the keying area and the whole letter panel
constexpr int kKeyingHeight = 4845;  // "zu" beside "&Briefschreiben: "
constexpr int kPanelClosed = 4800;   // "zu" at the end of the panel

}  // namespace

void morse::wireLetter() {
  struct EditingButton {
    Button& button;
    KeyStroke key;
    const char16_t* sentence;
  };
  const EditingButton editing[] = {
      {textrueck, KeyStroke::plain(key::Back), u"Rückgängig "},
      {entfern, KeyStroke::plain(key::Delete), u"Zeichen nach Cursor entfernen"},
      {LEERBRIEF, KeyStroke::character(u' '), u"Leerzeichen einfügen rechts vom Cursor"},
      {links, KeyStroke::plain(key::Left), u"Cursor nach links bewegen"},
      {rechts, KeyStroke::plain(key::Right), u"Cursor nach rechts bewegen"},
      {hochT, KeyStroke::plain(key::Up), u"Cursor nach oben bewegen"},
      {runterT, KeyStroke::plain(key::Down), u"Cursor nach unten bewegen"},
      {briefenter, KeyStroke::plain(key::Return), u"Text nach Cursor eine Zeile tiefer setzen"},
      {zeilenanfang, KeyStroke::plain(key::Home), u"Cursor an Text Zeilenanfang setzen"},
      {endetexBrie, KeyStroke::plain(key::End), u"Cursor ans Text Zeilenende setzen"},
      {zeilemarkiren, KeyStroke::plain(key::End, shift::Shift), u"Textzeile nach Cursor markieren"},
      {einfuegen, KeyStroke::ctrl('V'), u"Text aus Zwischenablage in Brief-Textfeld einfügen"},
  };
  for (const EditingButton& entry : editing) {
    entry.button.Click = [this, key = entry.key] { keyToLetter(key); };
    focusHelp(entry.button, entry.sentence, morse_look::kListGrey);
  }
  brief.Click = [this] { brief_Click(); };
  bzu.Click = [this] { bzu_Click(); };
  zutext.Click = [this] { zutext_Click(); };
  loeschText.Click = [this] { loeschText_Click(); };
  brieflesen.Click = [this] { brieflesen_Click(); };
  Timer22.Tick = [this] { Timer22_Timer(); };
  tabhilfeBrif.GotFocus = [this] { kopf.setFocus(); };
  focusHelp(brief, u"Brief-Textfeld öffnen, um ein Brief zu schreiben", morse_look::kListGrey);
  focusHelp(bzu, u"Brief-Textfeld schließen", morse_look::kListGrey);
  focusHelp(zutext, u"Brief-Textfeld schließen", 0x000080FF);
  focusHelp(loeschText, u"Brief-Textfeld löschen", morse_look::kListGrey);
  focusHelp(brieflesen, u"Brief lesen", morse_look::kListGrey);
}

// A letter box that cannot take the focus (the window hidden) receives nothing.
void morse::keyToLetter(const KeyStroke& key) {
  Text7.setFocus();
  if (!Text7.hasFocus()) return;
  Text7.applyKey(key);
}

void morse::brief_Click() {
  Option1[1].setValue(true);
  setHeight(kLetterHeight);
  Text7.setFocus();
}

void morse::bzu_Click() {
  Option1[0].setValue(true);
  setHeight(kKeyingHeight);
  SetMouseToMorseKey();
}

void morse::zutext_Click() {
  setHeight(kPanelClosed);
  SetMouseToMorseKey();
  brief.setFocus();
}

void morse::loeschText_Click() {
  Text7.setText(u"");
}

// The letter is spoken as one line, its own line breaks kept.
void morse::brieflesen_Click() {
  List3.addItem(Text7.text());
  SpeechPageCall(List3.items());
  List3.clear();
}

void morse::Timer22_Timer() {
  loeschText_Click();
  Timer22.setEnabled(false);
}

}  // namespace qkv
