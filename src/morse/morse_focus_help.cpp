// The Morse window's help sentences: a control that takes the focus writes its sentence into the
// help label, announces it and takes the focus colour; hovering over a box, label or panel writes
// its sentence only.
#include "morse/morse_look.h"
#include "morse/morse_window.h"

namespace qkv {

using namespace morse_look;

// Wires a control's focus handlers: on focus the sentence goes into Label22 and is announced, and
// where a restore colour is given, the shown control takes kFocus on focus and the restore colour
// on leaving.
void morse::focusHelp(Control& control, const char16_t* sentence, std::optional<Color> restore,
                      Control* coloured) {
  // HScroll1 and HScroll2 pass their captions as coloured, so the label beside a slider changes
  // colour while the slider holds the focus.
  Control& shows = coloured ? *coloured : control;
  // A null sentence, as for Check4, leaves the control's help sentence and the help label alone.
  if (sentence) control.setHelpSentence(sentence);
  control.GotFocus = [this, &shows, sentence, restore] {
    if (sentence) {
      Label22.setCaption(sentence);
      AnnounceHelpText();
    }
    if (restore) shows.setBackColor(kFocus);
  };
  // Without a restore colour no LostFocus handler is set, so a control such as Text1 keeps
  // whatever LostFocus it had.
  if (restore) control.LostFocus = [&shows, restore] { shows.setBackColor(*restore); };
}

// The sentence is a function, called at each mouse move, so texts built from a check box's state
// show its current value.
void morse::hoverHelp(Control& control, std::function<Text()> sentence) {
  control.MouseMove = hover([this, sentence] { Label22.setCaption(sentence()); });
}

void morse::wireFocusHelp() {
  // An empty optional: these controls announce their sentence but keep their colour on focus.
  const std::optional<Color> none;
  // The bottom row and the panels.
  focusHelp(Alphabet, u"Morsealphabet öffnen ", kSystemButtonFace);
  focusHelp(befehlebutt, u"Morse Befehle öffnen !", kOrange);
  focusHelp(hilfe2, u"Kleines Hilfe-Fenster öffnen !", kOrange);
  focusHelp(Check4, nullptr, kSystemButtonFace);
  focusHelp(Command5, u"Manuelle Eingabe über die Tastatur oder über Drei Tasten Maus !", kWhite);
  focusHelp(Command6, u"Manuelle Eingabe Drei Tasten Maus schließen!", none);
  focusHelp(framauf,
            u"Eingabe über Numerische Tastatur: Strich = [Einfg], Punkt = [Entf],  Leerzeichen = "
            u"[ 3 ] , Rückgängig =[ 1 ], Lesen = [ Enter ] !",
            none);
  focusHelp(zu1, u"Eingabe Felder über Numerische Tastatur schließen!", none);
  focusHelp(fensterschlissen, u"Morsen und sprechen Fenster schließen", kRed);
  focusHelp(hilfeoptionfensterzu, u"Hilfe-Options-Menü schließen", none);

  // Keying.
  focusHelp(mausLR,
            u"Linke-Maus-Taste ein Punkt, Rechte-Maus-Taste ein Strich ! Das Leerzeichen erfolgt "
            u"automatisch. Mit dem rechten Schieberegler kann die Geschwindigkeit eingestellt "
            u"werden. ",
            kWhite);
  focusHelp(punkt1, u"Morsezeichen Punkt", kWhite);
  focusHelp(strich, u"Morsezeichen Strich", kWhite);
  focusHelp(rueck, u"Morsezeichen rückgängig machen", kSystemButtonFace);
  focusHelp(leer, u"Gelbes Morsezeichen Feld löschen !", kSystemButtonFace);
  focusHelp(Check1, u"Punkt Piepton Ein und Aus !", kSystemButtonFace);
  focusHelp(Check2, u"Strich Piepton Ein und Aus!", kSystemButtonFace);
  focusHelp(Check3, u"Leerzeichen Piepton Ein und Aus!", kSystemButtonFace);
  focusHelp(tonan, u"Piepton Ein !", kSystemButtonFace);
  focusHelp(Tonaus, u"Piepton Aus !", kSystemButtonFace);
  // The slider's colour shows on SpeedLabel, its caption, not on the scroll bar.
  focusHelp(HScroll1, u"Übersetzung-Geschwindigkeit:", kSystemButtonFace, &SpeedLabel);
  focusHelp(HScroll2, u"Leerzeichen Geschwindigkeit:", kSystemButtonFace, &Label1);
  focusHelp(Text1, u"Morse Code Feld ", none);

  // Hovering.
  const char16_t* manual = u"Manuelle Eingabe über die Tastatur oder über Drei Tasten Maus !";
  // A click on Frame3 writes and announces the sentence as focus does on other controls; hovering
  // over it only writes it.
  Frame3.Click = [this, manual] {
    Label22.setCaption(manual);
    AnnounceHelpText();
  };
  hoverHelp(Frame3, [manual] { return Text(manual); });
  hoverHelp(Check6, [] {
    return Text(
        u"Über Spracherkennungs-Software im Diktier-Modus! Kann in das Gelbe-Textfeld diktiert "
        u"werden. Danach übersetzt das Programm den Text automatisch  in Audio-Morse-Cods !");
  });
  // Check7.value() is read at each move, so the sentence says whether the option is on at that
  // moment; 1 counts as on, any other value as off.
  hoverHelp(Check7, [this] {
    return Text(u"Im Diktier-Modus automatisch: Am  Ende ein Ton [ende-t.wav] abspielen. Ist ") +
           (Check7.value() == 1 ? u"aktiv!" : u"nicht aktiv!");
  });
  hoverHelp(Check8, [this] {
    return Text(
               u"Zwischenablage automatisch morsen. Geschwindigkeit und Ton zuvor Einstellbar ! "
               u"Funktion ist ") +
           (Check8.value() == 1 ? u"aktiv!" : u"nicht aktiv!");
  });
  hoverHelp(Check9, [this] {
    return Text(u"Fenster in Vordergrund. Ist ") +
           (Check9.value() == 1 ? u"aktiv." : u"nicht aktiv.");
  });
  hoverHelp(Command24, [] { return Text(u"Hilfe Fenster öffnen oder [F1]-Taste."); });
  // Command25's hover shows Text14's current text, the same text its click writes into the help
  // label and plays.
  hoverHelp(Command25, [this] { return Text14.text(); });
  hoverHelp(Label9,
            [] { return Text(u"Hilfe-Text automatisch bei Fokus eines Klickbutton vorlesen "); });
  hoverHelp(Picture1, [] {
    return Text(
        u"Zusatz Feld zeigt Optisch: Punkt, Strich, Wort Ende und Zwischen den Buchstaben an.  "
        u"Speziell für Opto-Elektronische Schnittstellen .");
  });
}

}  // namespace qkv
