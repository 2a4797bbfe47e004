// The speaking chat's hover help: the pointer over a control writes its sentence into the help
// line; a button under the pointer turns yellow until the pointer crosses the frame again.
#include "chat/speaking_chat.h"
#include "frame/help_window.h"

namespace qkv {

namespace {

// Only a value of 1 picks yes; 0 and any other box state pick no.
Text ticked(CheckBox& box, const char16_t* yes, const char16_t* no) {
  return box.value() == 1 ? yes : no;
}

}  // namespace

// Replaces whatever MouseMove handler the control had, ignoring the button, shift and position
// arguments. The help sentence is therefore rewritten on every pointer move over the control, not
// once on entry.
void vergleich::hover(Control& control, std::function<void()> help) {
  control.MouseMove = [help = std::move(help)](MouseButton, int, double, double) { help(); };
}

// The button stays yellow until another handler whitens it: Frame1's handler resets all six
// buttons, and Command5 and Command8 whiten each other.
void vergleich::hoverButton(Button& button, TextView sentence) {
  setHelpLine(sentence);
  button.setBackColor(kYellow);
}

void vergleich::wireHoverHelp() {
  hover(Frame1, [this] {
    // This list must name every button wired through hoverButton, or a button left out would keep
    // its yellow after the pointer leaves it.
    for (Button* button : {&Command12, &Command8, &Command5, &Command18, &Command19, &Command10})
      button->setBackColor(kWhite);
  });
  hover(Command12, [this] {
    // Label1's caption is read at each move, so the sentence names whichever chat channel is
    // chosen at that moment.
    hoverButton(Command12, u"Start: Mit Klick spreche ich Ihne die " + Label1.caption() +
                               u" Mitteilungen vor!");
  });
  hover(Command10,
        [this] { hoverButton(Command10, Label1.caption() + u" " + Command10.caption()); });
  hover(Command5, [this] {
    hoverButton(Command5, u"Stopt: das lesen von Chat 1!");
    Command8.setBackColor(kWhite);
  });
  hover(Command8, [this] {
    hoverButton(Command8, u"Stopt: das lesen von Chat 2!");
    Command5.setBackColor(kWhite);
  });
  hover(Command18, [this] {
    hoverButton(Command18,
                u"Das Chat-Fenster versteckt! Danach können Sie in das kleine Gelbe-Textfeld "
                u"unterhalb meiner, ...... Ihre Chat Mitteilungen schreiben. Mit der [Enter]-Taste "
                u"dann senden.");
  });
  // The sentence is stored on the button once, before the handler is wired, and is read back on
  // each move.
  Command19.setHelpSentence(u"Chat Fenster schließen, beenden!");
  hover(Command19, [this] { hoverButton(Command19, Command19.helpSentence()); });
  // The box is read at hover time, so the sentence follows its current tick rather than the state
  // at wiring.
  hover(Check1, [this] {
    setHelpLine(ticked(Check1,
                       u"Chat 1 -Morsen : ist aktiviert, die  Mitteilungen wird automatisch "
                       u"gemorst!",
                       u"Chat 1 -Morsen : ist nicht aktiviert, die  Mitteilungen wird automatisch "
                       u"gesprochen!"));
  });
  hover(Check2, [this] {
    setHelpLine(ticked(Check2,
                       u"Chat-2 -Morsen : ist aktiviert, die  Mitteilungen wird automatisch "
                       u"gemorst!",
                       u"Chat-2 -Morsen : ist nicht aktiviert, die  Mitteilungen wird automatisch "
                       u"gesprochen!"));
  });
  hover(Check4, [this] {
    setHelpLine(u"URL: Web Adresse in Ihrem Standart-Browser öffnen " +
                ticked(Check4, u"ist  aktiv !", u"ist nicht aktiv !") +
                u" Um eine URL zu verschicken, schreiben Sie als Nick-Name: [KVURL] und ins "
                u"Stimmen-Auswahlfeld die Web-Adresse!");
  });
  // Option1 is a control array, so its handler takes an index first; the index is ignored, and
  // Option1[0] alone decides which chat is reported.
  Option1.MouseMove = [this](int, MouseButton, int, double, double) {
    setHelpLine(Option1[0].value() ? u"Chat 1 ist Aktiv!" : u"Chat 2 ist Aktiv!");
  };
  hover(Label2, [] {
    setHelpLine(
        u"Zuletzt Empfangene URL Adresse öffnen : KVURL: Web Adresse in Ihrem Standart-Browser "
        u"öffnen ist!");
  });
  // Appends the box's current text, so the help line follows what is being typed.
  hover(Text5, [this] { setHelpLine(u"[Eingabefeld]: Ihre Mitteilung... " + Text5.text()); });
  // The same line that Enter in Text7 hands to the speech page.
  hover(Text7, [this] { setHelpLine(voiceTestLine()); });
}

}  // namespace qkv
