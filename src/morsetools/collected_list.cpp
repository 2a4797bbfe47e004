#include "morsetools/collected_list.h"

#include "frame/speech_channel.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kRouteDelay = 2000;     // after the last change of the list text
constexpr int kHandOverDelay = 2000;  // from the copy on the hand-over page to the paste

// The page's rendered text: every run of blanks and line breaks one blank, none at either end.
Text renderedText(const Text& body) {
  Text out;
  bool gap = false;
  for (char16_t c : body) {
    if (c == u' ' || c == u'\r' || c == u'\n' || c == u'\t') {
      gap = !out.empty();
      continue;
    }
    if (gap) out += u' ';
    gap = false;
    out += c;
  }
  return out;
}

}  // namespace

void SymbolPageCopy(TextView text) {
  morse& window = form<morse>();
  window.WebBrowser3.setBodyHtml(text);
  window.WebBrowser3.setFocus();
  if (Document* page = window.WebBrowser3.document()) {
    page->selectAll();
    window.handedOver = renderedText(page->selectedText());
  }
  window.Timer18.restart(kHandOverDelay);
}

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

void morse::Label4_Change() {
  Timer23.restart(kRouteDelay);
}

void morse::Timer23_Timer() {
  Timer23.setEnabled(false);
  RouteMorsedText();
}

void morse::Label8_Change() {
  SymbolPageCopy(Label8.caption());
}

// The blank and the copied text go into the letter at its caret, replacing a selection.
void morse::Timer18_Timer() {
  Timer18.setEnabled(false);
  Text7.setFocus();
  Text7.setSelText(u" " + handedOver);
}

void morse::hoch_Click() {
  List1.setFocus();
  List1.applyKey(KeyStroke::plain(key::Up));
}

void morse::runter_Click() {
  List1.setFocus();
  List1.applyKey(KeyStroke::plain(key::Down));
}

void morse::removeSelectedEntry() {
  int selected = List1.listIndex();
  if (selected >= 0 && selected < List1.listCount()) List1.removeItem(selected);
  List1.setFocus();
  Label4_Click();
}

void morse::ausListeentfern_Click() {
  removeSelectedEntry();
  Text7.setText(u"");
}

void morse::List1_DblClick() {
  removeSelectedEntry();
}

void morse::speichernList2_Click() {
  SpeechPageCall(List1.items());
}

void morse::Command3_Click() {
  List1.clear();
}

void morse::textuebertragen_Click() {
  SymbolPageCopy(Label4.caption());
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
