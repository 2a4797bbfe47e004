// The command field `Text1Be`: each decoded line, each manual or three-button-mouse text and each
// text of the playback box arrives here, folded to lower case, and is compared with the command
// words. A received chat line never reaches it (the playback box keeps such text apart).
#include "morsetools/command_field.h"

#include "accessories/clipboard_monitor.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "morsetools/collected_list.h"
#include "morsetools/pointer_aids.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kLetterHeight = 8235;   // the keying area and the whole letter panel
constexpr int kManualHeight = 5730;   // the keying area and the manual input frame
constexpr int kLetterEmptied = 2500;  // after "xbri": the letter is emptied once

}  // namespace

Text lowerCase(TextView text) {
  Text lower(text);
  for (char16_t& c : lower) {
    const bool ascii = c >= u'A' && c <= u'Z';
    const bool latin1 = c >= 0xC0 && c <= 0xDE && c != 0xD7;  // À to Þ, but not ×
    if (ascii || latin1) c = static_cast<char16_t>(c + 0x20);
  }
  return lower;
}

// The words in the order in which they are tested. A word without steps matches and does nothing.
const std::vector<CommandWord>& CommandWordTable() {
  using M = morse;
  static const std::vector<CommandWord> table = {
      {u"xu1", {}},
      {u"xu2", {}},
      {u"xg1", {}},
      {u"saf", {}},
      {u"oal", {[](M& m) { m.Option1[0].setValue(true); }}},
      {u"onl", {[](M& m) { m.Option1[1].setValue(true); }}},
      {u"lsl", {[](M&) { SpeakCollectedList(); }}},
      {u"pte", {[](M& m) { m.tonan_Click(); }}},
      {u"pta", {[](M& m) { m.Tonaus_Click(); }}},
      {u"lle", {[](M& m) { m.leer_Click(); }, [](M& m) { m.List1.clear(); }}},
      {u"xak1", {[](M& m) { m.CommandMaus2.press(); }}},
      {u"xak2",
       {[](M& m) { m.setHeight(kLetterHeight); }, [](M& m) { m.mausauswahl2.press(); },
        [](M& m) { m.briefauswahl2.setFocus(); }}},
      {u"xak3", {[](M& m) { m.mauswahl3.press(); }}},
      {u"aaw", {[](M& m) { m.mausauswahl.press(); }}},
      {u"bmz", {}},
      {u"tra", {}},
      {u"trae", {[](M& m) { m.Option2[1].setValue(true); }}},
      {u"xm3", {[](M& m) { m.Command5_Click(); }, [](M& m) { m.dreimausposition.press(); }}},
      {u"xm1", {[](M& m) { m.mausauswahl1.press(); }}},
      {u"empf", {}},
      {u"xzen", {[](M&) { form<vergleich>().show(); }}},
      {u"xhil", {[](M& m) { m.helpWindowAcrossTop(); }, [](M&) { SetMouseToMorseKey(); }}},
      {u"xzw", {[](M&) { form<Zwischablage>().show(); }}},
      // Creating a closed monitor would read the clipboard aloud: then the window only closes.
      {u"xzx", {[](M& m) {
         if (isOpen<Zwischablage>())
           form<Zwischablage>().Command1.press();
         else
           m.Command12.press();
       }}},
      {u"xzux", {[](M& m) { m.setVisible(false); }}},
      {u"xdru", {[](M& m) { m.textausdruck_Click(); }}},
      {u"xbl", {[](M& m) { m.brieflesen_Click(); }}},
      {u"xwbl", {}},
      {u"xbe", {[](M& m) { m.befehlebutt_Click(); }}},
      {u"xae", {[](M& m) { m.mauswahl3.press(); }}},
      {u"xwb1", {}},
      {u"xm2", {[](M&) { SetMouseToMorseKey(); }}},
      {u"xbs", {[](M& m) { m.brief_Click(); }, [](M& m) { m.Option3[1].setValue(true); }}},
      {u"xfv", {[](M& m) { m.Check4.setValue(1); }}},
      {u"xfh", {[](M& m) { m.Check4.setValue(0); }}},
      {u"wbm", {}},
      {u"xabc", {[](M& m) { m.Alphabet_Click(); }}},
      {u"xud", {}},
      {u"xbri", {[](M& m) { m.letterAfresh(); }}},
      {u"xble", {[](M& m) { m.Option3[0].setValue(true); }}},
      {u"xbrk",
       {[](M& m) { m.kopf_Click(); }, [](M& m) { m.letterAfresh(); },
        [](M& m) { m.kopfeinlesen_Click(); }}},
      {u"xbril", {[](M& m) { m.loeschText_Click(); }}},
      {u"xbzu",
       {[](M& m) { m.Option3[0].setValue(true); }, [](M& m) { m.loeschText_Click(); },
        [](M& m) { m.setHeight(kManualHeight); }}},
  };
  return table;
}

void morse::wireCommandField() {
  Text1Be.Change = [this] { Text1Be_Change(); };
  Text1Be.GotFocus = [this] { Text1Be_GotFocus(); };
  Option2.Click = [this](int) { Option2_Click(); };
  DegbText.Click = [this] { DegbText_Click(); };
  Gbdetext.Click = [this] { Gbdetext_Click(); };
}

// The field holds lower case only. Writing the folded text back, or a text that differs from the
// field only in case, is no new text: a word runs once, however its text arrived.
void morse::Text1Be_Change() {
  const Text lower = lowerCase(Text1Be.text());
  const bool arrived = lower != commandText_;
  commandText_ = lower;
  Text1Be.setText(lower);
  Text1Be.setSelStart(static_cast<int>(lower.size()));
  if (!arrived) return;
  TranslatorDispatch();
  if (closed()) return;
  runCommandWords();
}

// Each test reads the field anew, and every step of a matching word runs, a failing one skipped.
// Once a step has closed the window, nothing touches it again: it stays closed.
void morse::runCommandWords() {
  for (const CommandWord& word : CommandWordTable()) {
    if (Text1Be.text() != word.word) continue;
    for (auto step : word.steps) {
      guard([&] { step(*this); });
      if (closed()) return;
    }
  }
}

void morse::Text1Be_GotFocus() {
  Label22.setCaption(
      u"Befehlsfeld : [xzent] = Zentrale-Empfangs-Einheit öffnen, [xsend ] = Sende-Einheit "
      u"öffnen, [empf]= Empfangs-Einheit Fenster öffnen, [wba] = In Browser Adresse schreiben, "
      u"[wbql] = Webbrowser öffnen, [wbx] = Webbrowser schließen, [tra] = Translator Menü "
      u"Deutsch-Englisch aktivieren und öffnen!");
  AnnounceHelpText();
}

// ---- The translator ----

void morse::TranslatorDispatch() {
  switch (SelectedOptionIndex(Option2)) {
    case 0:
      DegbText.press();
      break;
    case 1:
      Gbdetext.press();
      break;
  }
}

void morse::Option2_Click() {
  TranslatorDispatch();
}

void morse::DegbText_Click() {
  announceTranslator(u"Translator Menü Deutsch-Englisch aktivieren !");
}

void morse::Gbdetext_Click() {
  announceTranslator(u"Translator Menü Englisch-Deutsch aktivieren !");
}

void morse::announceTranslator(const char16_t* sentence) {
  Label4.setCaption(u"");
  List1.clear();
  Label22.setCaption(sentence);
  AnnounceHelpText();
}

// ---- Steps of the words ----

void morse::letterAfresh() {
  Option3[1].setValue(true);
  brief_Click();
  Label8.setCaption(u"");
  Text6.setText(u"");
  Timer22.restart(kLetterEmptied);
}

}  // namespace qkv
