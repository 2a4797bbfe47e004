// The Morse chat explains itself: moving over a control writes its sentence into the help line
// and colours it, moving over the free area of a frame takes the colours back. Also the cells'
// background for opto-electronic readers, the picture buttons and the pointer's confinement to
// one of the two keys.
#include <cmath>
#include <concepts>
#include <functional>

#include "chat/morse_chat.h"
#include "chat/morse_chat_look.h"
#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/shared_procedures.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

using namespace morse_chat_look;

namespace {

// A hover's sentence, and the words of it that say what the control does: the whole of a fixed
// sentence, the start of one that a value completes, none where the control's caption says it.
struct Sentence {
  // Any callable with no arguments becomes the words, and says keeps its empty default. A control
  // built this way registers an empty help sentence and shows only what the callable returns at
  // hover time.
  template <std::invocable F>
  Sentence(F words) : words(std::move(words)) {}
  // Used where the registered sentence is only a fixed opening and the words add a value read at
  // hover. Label1, for example, registers "In der Morse-Zeichen-Liste sind:" but shows that phrase
  // followed by its current caption.
  Sentence(const char16_t* says, std::function<Text()> words)
      : words(std::move(words)), says(says) {}
  // Called on every hover, so it reads the controls as they are at that moment. An empty result
  // leaves the help line unchanged.
  std::function<Text()> words;
  // Handed to setHelpSentence once, at wiring. Every caller in this file passes a string literal.
  const char16_t* says = u"";
};

// What moving over a control does: colours set before its sentence, the sentence (none when
// empty), colours set after it.
struct Hover {
  // Points at one of chatkv's own member controls; the Hover does not own it.
  Control* control;
  Sentence sentence;
  // Because after is declared before before, in the brace lists below a third element is the after
  // action and a fourth is the before action. Check4 passes {} and then yellow, so it turns yellow
  // before its sentence is written.
  std::function<void()> after = {};
  std::function<void()> before = {};
};

// The same literal serves as the registered help sentence and as the hover words. An empty
// literal, as for Command51 and Text11, gives words that the hover skips, so only the colour
// changes.
Sentence fixed(const char16_t* sentence) {
  return {sentence, [sentence] { return Text(sentence); }};
}

// Captures the control by reference, so the action is valid only as long as that control exists.
// Every call here passes a member control of the window.
std::function<void()> yellow(Control& control) {
  return [&control] { control.setBackColor(kYellow); };
}

// A control's place in the client area of its window, through the frames that hold it.
std::pair<int, int> clientTwips(Control& control) {
  int left = control.left(), top = control.top();
  // Adds each holder's offset while walking up container() until it returns null. For example, a
  // box at (120, 60) inside a frame at (300, 900) gives (420, 960).
  for (Control* holder = control.container(); holder; holder = holder->container()) {
    left += holder->left();
    top += holder->top();
  }
  return {left, top};
}

}  // namespace

// Builds the hover table and copies each Hover into its control's MouseMove handler, so the local
// array may end with this call. The handlers keep only references to this window and its controls.
// Each call replaces the MouseMove handlers and the click handlers set further down.
void chatkv::wireHover() {
  // Reads the box when the pointer moves, not at wiring, so the sentence follows the box's current
  // state. Any value other than 1 gives the "no" text.
  auto ticked = [](CheckBox& box, const char16_t* yes, const char16_t* no) {
    return [&box, yes, no] { return Text(box.value() == 1 ? yes : no); };
  };
  // A text that does not read as a whole number counts as 0.
  auto numberOf = [](const Text& text) { return readWholeNumber(text).value_or(0); };
  const Hover hovers[] = {
      {&Check1, ticked(Check1, u"Mit-Ton bei Punkt oder Strich Eingabe. Ist aktiviert.",
                       u"Mit-Ton bei Punkt oder Strich Eingabe. Ist nicht aktiviert.")},
      {&Check4,
       ticked(Check4, u"Mit Nick-Name Senden: . Ist aktiviert. Nick-Name in Morsecodes eingeben!",
              u"Mit Nick-Name Senden: .  Ist nicht aktiviert. Nick-Name in Morsecodes eingeben!"),
       {},
       yellow(Check4)},
      {&Check5,
       ticked(Check5,
              u"Farbe: Weißer Hintergrund ist aktiv! Speziell für Opto-Elektronische "
              u"Schnittstellen .",
              u"Farbe: Grauer Hintergrund ist aktiv! Speziell für Opto-Elektronische "
              u"Schnittstellen ."),
       yellow(Check5)},
      {&Command13, fixed(u"Wiederholung:  [F7]-Taste."), yellow(Command13)},
      {&Command16, fixed(u"Morse-Piepse Stoppen. [F8]-Taste."), yellow(Command16)},
      {&Command20, fixed(u"Morse-Chat:[Alt+0] Morse-Codes abspielen mit Geschwindigkeits Stufe: 0"),
       yellow(Command20)},
      {&Command17,
       fixed(u"Morse-Chat: [Alt+1] Morse-Codes abspielen mit Geschwindigkeits Stufe: 1"),
       yellow(Command17)},
      {&Command18,
       fixed(u"Morse-Chat: [Alt+2] Morse-Codes abspielen mit Geschwindigkeits Stufe: 2"),
       yellow(Command18)},
      {&Command19, fixed(u"Morse-Chat: [Alt+3]Morse-Codes abspielen mit Geschwindigkeits Stufe: 3"),
       yellow(Command19)},
      {&Command21,
       fixed(u"Morse-Chat: [Alt+4] Morse-Codes abspielen mit Geschwindigkeits Stufe: 4"),
       yellow(Command21)},
      {&Command22,
       fixed(u"Morse-Chat: [Alt+5] Morse-Codes abspielen mit Geschwindigkeits Stufe: 5"),
       yellow(Command22)},
      {&Command23,
       fixed(u"Morse-Chat: [Alt+6] Morse-Codes abspielen mit Geschwindigkeits Stufe: 6"),
       yellow(Command23)},
      {&Command24, fixed(u"Morse-Zeichen-Liste: Auswahl nach oben!"), yellow(Command24)},
      {&Command32, fixed(u"Morse-Zeichen-Liste: Auswahl nach unten!"), yellow(Command32)},
      {&Command28, fixed(u"Lösche: Kurzzeit-Speicher-Liste!"), yellow(Command28)},
      {&Command42, fixed(u"Morse-Chat Mitteilungen  sammeln in Kurzzeit-Speicher-Liste!"),
       yellow(Command42)},
      {&Command38, fixed(u"Stop Morsen-Chat: scannen beenden! [F6]-Taste."), yellow(Command38)},
      {&Command39,
       fixed(u"Start Morse-Chat: scannen... [Nur mit Internet - Anschluß möglich]! [F5]-Taste."),
       yellow(Command39)},
      {&Command44, fixed(u"Exit, beenden, Fenster schließen!"), yellow(Command44)},
      {&Command51, fixed(u""), yellow(Command51)},
      {&Command33,
       fixed(u"Morse Chat Taster: Linke-Maus Punkt. Rechte-Maus Strich. Mittlere-Maus "
             u"Leerzeichen oder Ca. 2 Sekunden Maus gedrückt halten!"),
       [this] { Command33.setBackColor(kLightGrey); }},
      {&Label11, fixed(u"Leerzeichen."), [this] { Label11.setForeColor(kBlue); }},
      {&Label12, fixed(u"Punkt."), [this] { Label12.setForeColor(kBlue); }},
      {&Label13, fixed(u"Strich."),
       [this] {
         // Also takes Label21's hover yellow away here. Otherwise it stays until Frame1_MouseMove
         // resets it.
         Label13.setForeColor(kBlue);
         Label21.setBackColor(kSystemButtonFace);
       }},
      {&Label14, fixed(u"Löschen:.. Denn Morse-Code im gelben sende Textfeld!"),
       [this] {
         // Highlights Label14 and clears Label15. Label21's yellow is left for the frame reset.
         Label14.setBackColor(kYellow);
         Label15.setBackColor(kSystemButtonFace);
       }},
      {&Label15,
       fixed(u"Senden: [Alt+E] Oder bei 5 Leerzeichen wird Ihre gemorste Mitteilung gesendet!"),
       [this] {
         // The mirror of Label14's hover: Label15 turns yellow and Label14 goes back to the button
         // face.
         Label15.setBackColor(kYellow);
         Label14.setBackColor(kSystemButtonFace);
       }},
      {&Label21, fixed(u"Letzte Morse-Code Eingabe rückgängig machen im gelben sende Textfeld!"),
       [this] {
         // Clears Label14 but not Label15, so a move from Label15 straight onto Label21 leaves
         // both yellow until the frame resets them.
         Label21.setBackColor(kYellow);
         Label14.setBackColor(kSystemButtonFace);
       }},
      {&Label23,
       fixed(u"Ihre Morse-Codes Mitteilung : Kann mit 5 Leerzeichen oder mit Klick auf [Senden] "
             u"gesendet werden. Oder mit der Enter-Taste!")},
      {&Label24, fixed(u"Mit Klick Maus auf [1-Taster] gefangen nehmen. Maus mit Doppelklick auf "
                       u"Rotes-Feld wieder frei geben!")},
      {&List2, fixed(u"Kurzzeit-Speicher-Liste: Mit Doppelklick  Auswahl abspielen!")},
      {&Picture1, fixed(u"Quillet. Server")},
      {&Picture6, fixed(u"Quillet. Server")},
      {&Picture10, fixed(u"Mit Klick: Sprechendes Hilde-Fenster öffnen!")},
      {&Picture11, fixed(u"Mit Klick Maus gefangen nehmen, mit Doppelklick wieder frei geben!")},
      {&Picture12, fixed(u"Mit Klick Maus gefangen nehmen, mit Doppelklick wieder frei geben!")},
      {&Text11, fixed(u""), yellow(Text11)},
      {&Text15,
       fixed(u"Nick-Name-Feld: Bitte keine Buchstaben eingeben: Nur Punkte oder Striche! ")},
      {&Check2, [this] { return u"Morse Mitteilungen: " + Check2.caption(); }, yellow(Check2)},
      {&Label1,
       {u"In der Morse-Zeichen-Liste sind:",
        [this] {
          // Label1's caption is the list count as of Label1's last click, which sets it to List1's
          // count. This sentence can therefore lag behind the list.
          return u"In der Morse-Zeichen-Liste sind:  " + Label1.caption() + u" Zeichen.";
        }}},
      {&Label18,
       [this, numberOf] {
         // One is taken off Text3's number. For example, "5" reports 4 messages; an empty or
         // non-numeric Text3 reads as 0 and reports -1.
         return u"Insgesamt befinden sich: " + textOf(numberOf(Text3.text()) - 1) +
                u" Mitteilungen in der kurzeit Speicher-Liste.";
       }},
      {&Label19,
       [this] { return u"Lese Mitteilung: " + Text3.text() + u" von " + Label7.caption(); }},
      {&Label2, [this] { return u"Punkt Pause: " + Text8.text(); }},
      {&Text8, [this] { return u"Punkt Pause: " + Text8.text(); }, yellow(Text8)},
      {&Label3, [this] { return u"Strich Pause: " + Text9.text(); }},
      {&Text9, [this] { return u"Strich Pause: " + Text9.text(); }, yellow(Text9)},
      {&Label4, [this] { return u"Leerzeichen Pause: " + Text10.text(); }},
      {&Text10, [this] { return u"Leerzeichen Pause: " + Text10.text(); }, yellow(Text10)},
      {&Label6, [this] { return Label6.caption(); }},
      {&Label9,
       [this] {
         // Text11 is read at each hover, so an edited interval shows at once.
         return u"Intervall: Suchen nach Neue-Mitteilungen... " + Text11.text() +
                u" Millisekunden.";
       }},
      {&List1,
       [this] {
         // Ends with List1's current selection text. With nothing selected, the sentence ends in
         // an empty choice.
         return u"Morse-Zeichen-Liste: Steuerbar: Mit Tastatur [Pfeil-Taste-Hoch] und [Runter]. "
                u"Linker-Pfeil ganz hoch. Rechter-Pfeil ganz  runter... P ist Punkt.. S ist "
                u"Strich... X ist Leerzeichen...Doppelpunkt[:] kommt nach dem Nick-Name... Die "
                u"Auswahl ist " +
                List1.text() + u".";
       }},
      {&Picture7,
       {u"Ein Klick ist Punkt...Doppelklick ist ein Strich",
        [this] {
          // Reads Text18 at each hover. When Text18_Change accepts that text, it is the interval
          // Timer8 runs with, which is the dash window of the one-button key.
          return u"Ein Klick ist Punkt...Doppelklick ist ein Strich...Strich bleibt für:  " +
                 Text18.text() +
                 u" Millisekunden, klick bereit...Für ein Leerzeichen halten Sie die Maus Ca. 3 "
                 u"Sekunden gedrückt, bis eine Blaue Umrandung erscheint. ";
        }}},
      {&Text18,
       {u"Strich bleibt:",
        [this] {
          // Shows the same value as Picture7's hover, with the hold time given for the dot
          // instead.
          return u"Strich bleibt:  " + Text18.text() +
                 u" Millisekunden, klickbereit...Für ein Leerzeichen halten Sie die Maus auf dem "
                 u"Punkt Ca. 4 Sekunden gedrückt, bis eine Blaue Umrandung erscheint. ";
        }},
       yellow(Text18)},
  };
  // Each handler owns a copy of its Hover. The order is before, then sentence, then after, so an
  // after action has the last word on colours that a before action also touches.
  for (const Hover& hover : hovers) {
    // Only fixed sentences register text here. Computed ones register the empty says.
    hover.control->setHelpSentence(hover.sentence.says);
    // The button, shift and coordinates are ignored; any movement over the control runs the hover.
    hover.control->MouseMove = [hover](MouseButton, int, double, double) {
      if (hover.before) hover.before();
      // The sentence is computed once per move and written only when it is not empty.
      if (const Text sentence = hover.sentence.words(); !sentence.empty()) setHelpLine(sentence);
      if (hover.after) hover.after();
    };
  }
  // The frames' free areas undo the hover colours: Frame1 the main controls, Frame2 the key and
  // its sign labels.
  Frame1.MouseMove = [this](MouseButton, int, double, double) { Frame1_MouseMove(); };
  Frame2.MouseMove = [this](MouseButton, int, double, double) { Frame2_MouseMove(); };

  Check5.Click = [this] { Check5_Click(); };
  // Label24's click confines the pointer to Picture11, the same as clicking Picture11 itself, as
  // its hover sentence says.
  Label24.Click = [this] { confineTo(Picture11); };
  Picture11.Click = [this] { confineTo(Picture11); };
  Picture12.Click = [this] { confineTo(Picture12); };
  // A double click on either key picture gives the pointer back, whichever picture it was confined
  // to.
  Picture11.DblClick = [this] { releasePointer(); };
  Picture12.DblClick = [this] { releasePointer(); };
  // Only shows the help window. showHelpWindow also moves it next to this window.
  Picture10.Click = [] { form<hilfe1>().show(); };
  Picture1.Click = [this] { openMakerSite(); };
  Picture6.Click = [this] { openMakerSite(); };
  // Picture2 hides itself on a click.
  Picture2.Click = [this] { Picture2.setVisible(false); };
  // Label20 is reset to "0" by clicking it.
  Label20.Click = [this] { Label20.setCaption(u"0"); };
}

// Every control that takes a hover colour in the main frame gets its own colour back.
void chatkv::Frame1_MouseMove() {
  // Each yellow that the hover table sets is undone here or, for Command33 and the three sign
  // labels, in Frame2_MouseMove. A control added to the table with a colour also needs its resting
  // colour here, or it keeps the hover colour.
  for (Control* level : {static_cast<Control*>(&Command20), static_cast<Control*>(&Command17),
                         static_cast<Control*>(&Command18), static_cast<Control*>(&Command19),
                         static_cast<Control*>(&Command21), static_cast<Control*>(&Command22),
                         static_cast<Control*>(&Command23)})
    level->setBackColor(kLightGrey);
  // The two list arrows rest on the button face, unlike the light-grey buttons around them.
  Command24.setBackColor(kSystemButtonFace);
  Command32.setBackColor(kSystemButtonFace);
  Command51.setBackColor(kLightGrey);
  Command44.setBackColor(kLightGrey);
  Check5.setBackColor(kLightGrey);
  Command28.setBackColor(kLightGrey);
  Command42.setBackColor(kLightGrey);
  // Command39, Command13, Command16 and Command38 rest white, not grey.
  Command39.setBackColor(kWhite);
  Command13.setBackColor(kWhite);
  Command16.setBackColor(kWhite);
  Check2.setBackColor(kSystemButtonFace);
  Command38.setBackColor(kWhite);
  // The timing boxes return to white, the colour of a text box.
  Text8.setBackColor(kWhite);
  Text9.setBackColor(kWhite);
  Text10.setBackColor(kWhite);
  Check4.setBackColor(kSystemButtonFace);
  Text18.setBackColor(kWhite);
  Text11.setBackColor(kWhite);
  // The three labels below the message box are the ones their own hovers clear for one another.
  Label15.setBackColor(kSystemButtonFace);
  Label21.setBackColor(kSystemButtonFace);
  Label14.setBackColor(kSystemButtonFace);
}

// Command33 rests white, while its hover shows light grey. The help line gets a fixed reminder of
// the five-blank send instead of being cleared.
void chatkv::Frame2_MouseMove() {
  Command33.setBackColor(kWhite);
  setHelpLine(u"Bei 5 Leerzeichen wird Ihre gemorste Mitteilung gesendet!");
  Label11.setForeColor(kBlack);
  Label12.setForeColor(kBlack);
  Label13.setForeColor(kBlack);
}

void chatkv::Check5_Click() {
  // A ticked box (value 1) gives white and any other value gives the button face, applied to every
  // cell with an index above 0. Cell 0 keeps whatever colour it has.
  const Color back = Check5.value() == 1 ? kWhite : kSystemButtonFace;
  Picture5.forEach([back](int cell, PictureBox& box) {
    if (cell > 0) box.setBackColor(back);
  });
}

// The rectangle is taken once, at the click: moving the window later does not move it.
void chatkv::confineTo(PictureBox& box) {
  guard([&] {
    Platform& services = platform();
    // Converts only the size from twips to pixels, rounding to the nearest pixel: 1500 twips at 15
    // twips per pixel gives 100. The corner goes through clientToScreen instead.
    const double twipsPerPixel = services.display.twipsPerPixel();
    // Adds up the offsets of the frames that hold the box, so a nested box is measured from the
    // window's client area.
    const auto [left, top] = clientTwips(box);
    const auto [sx, sy] = services.windows.clientToScreen(*this, left, top);
    const int width = static_cast<int>(std::lround(box.width() / twipsPerPixel));
    const int height = static_cast<int>(std::lround(box.height() / twipsPerPixel));
    // Tagged with kName, so releasePointer can later give back this window's confinement by the
    // same name.
    services.pointer.confine({sx, sy, sx + width, sy + height}, kName);
  });
}

// Only this window's own confinement is given back; another window's stays.
void chatkv::releasePointer() {
  // Passes the same kName that confineTo used.
  guard([] { platform().pointer.release(kName); });
}

void chatkv::openMakerSite() {
  // Writes the same sentence as the pictures' hover before opening the address.
  setHelpLine(u"Quillet. Server");
  URLGoTo(*this, kMakerWebAddress);
}

}  // namespace qkv
