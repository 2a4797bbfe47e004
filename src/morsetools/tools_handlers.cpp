// The Morse window tools' handlers on the window: the read-aloud and route choices, and the wiring
// of the tools' controls.
#include "frame/settings_window.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morsetools/collected_list.h"

namespace qkv {

// Connects the controls of the collected list, the read-aloud choice and the route choice to their
// handlers; wireCommandField and wirePointerAids wire the command field and the pointer aids.
void morse::wireTools() {
  Label4.Click = [this] { Label4_Click(); };
  wireCommandField();
  wirePointerAids();
  nichtlesenHilfe.Click = [this] { nichtlesenHilfe_Click(); };
  List1.GotFocus = [this] { List1_GotFocus(); };
  List1.LostFocus = [this] { List1.setBackColor(morse_look::kListGrey); };
  List1.DblClick = [this] { List1_DblClick(); };
  // Every change of the list text restarts Timer23, so RouteMorsedText runs only once the text has
  // stayed unchanged for the route delay.
  Label4.Change = [this] { Label4_Change(); };
  // Each new caption of Label8 goes to the letter through the hidden page, and Timer18 pastes it
  // later.
  Label8.Change = [this] { Label8_Change(); };
  Timer23.Tick = [this] { Timer23_Timer(); };
  Timer18.Tick = [this] { Timer18_Timer(); };
  hoch.Click = [this] { hoch_Click(); };
  runter.Click = [this] { runter_Click(); };
  ausListeentfern.Click = [this] { ausListeentfern_Click(); };
  speichernList2.Click = [this] { speichernList2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  textuebertragen.Click = [this] { textuebertragen_Click(); };
  focusHelp(hoch, u"Markierte Auswahl hoch", morse_look::kListGrey);
  focusHelp(runter, u"Markierte Auswahl runter", morse_look::kListGrey);
  focusHelp(ausListeentfern, u"Markierte Auswahl löschen", morse_look::kListGrey);
  focusHelp(speichernList2, u"Liste lesen !", morse_look::kListGrey);
  focusHelp(Command3, u"Liste löschen !", kSystemButtonFace);
  focusHelp(textuebertragen,
            u"Zuletzt gemorsten Text in der Liste von 2-Tastenmaus in Brief-Textfeld übernehmen.",
            morse_look::kListGrey);
  // The clicked index is not passed on: ReadOrCollectTranslation reads the selected option itself.
  Option1.Click = [this](int index) { Option1_Click(index); };
  // Either read-aloud button colours both, with one sentence for both.
  for (int index : {0, 1}) {
    // Both buttons share these handlers, so focus on either one colours the pair and announces the
    // same sentence.
    Option1[index].GotFocus = [this] {
      Label22.setCaption(u"Automatisch das gemorste vorlesen !");
      AnnounceHelpText();
      for (int each : {0, 1}) Option1[each].setBackColor(morse_look::kFocus);
    };
    Option1[index].LostFocus = [this] {
      for (int each : {0, 1}) Option1[each].setBackColor(kSystemButtonFace);
    };
  }
  Option3.Click = [this](int index) { Option3_Click(index); };
}

// The choice acts first, then the help text is announced and the save prompt follows.
void morse::Option1_Click(int) {
  ReadOrCollectTranslation();
  AnnounceHelpText();
  SettingsSavePrompt();
}

// Either route goes with collecting for the letter.
void morse::Option3_Click(int) {
  // brief_Click opens the letter panel and selects the collecting read-aloud option before the
  // route runs.
  brief_Click();
  RouteMorsedText();
  SettingsSavePrompt();
}

}  // namespace qkv
