#include "morsetools/collected_list.h"

#include "frame/speech_channel.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

void ReadOrCollectTranslation() {
  morse& window = form<morse>();
  switch (SelectedOptionIndex(window.Option1)) {
    case 0:
      SpeakCollectedList();
      break;
    case 1:
      window.nichtlesenHilfe.press();
      break;
  }
}

void SpeakCollectedList() {
  morse& window = form<morse>();
  SpeechPageCall(window.List1.items());
  window.List1.clear();
}

void RouteMorsedText() {
  morse& window = form<morse>();
  switch (SelectedOptionIndex(window.Option3)) {
    case 0:
      window.Label22.setCaption(u"Den  gemorsten Text lesen");
      window.AnnounceHelpText();
      break;
    case 1:
      window.Label22.setCaption(
          u"Den gemorsten Text als Brief sammeln um ihn später auszudrucken ");
      window.AnnounceHelpText();
      window.Label8.setCaption(window.Text9.text());
      break;
  }
}

// ---- The Morse window's handlers of the collected list ----

void morse::Label4_Click() {
  Label4.setCaption(u"");
  Text listText;
  for (const Text& entry : List1.items()) {
    listText += entry;
    listText += u"\r\n";
    Label4.setCaption(listText);
  }
}

// A translation still pending waits for the next change of the Morse line.
void morse::List1_GotFocus() {
  Timer2.setEnabled(false);
  Label22.setCaption(u"Sammel Liste");
  AnnounceHelpText();
  List1.setBackColor(morse_look::kFocus);
}

void morse::nichtlesenHilfe_Click() {
  Label22.setCaption(u"Nicht das gemorste vorlesen, den Text sammeln für Brief !");
  AnnounceHelpText();
  RouteMorsedText();
}

}  // namespace qkv
