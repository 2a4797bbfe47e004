// The e-mail window's hover help: the mouse over a control writes its sentence into the help
// line; over the clear buttons, the labels and the fields the field's present text follows.
#include <functional>

#include "accessories/email_window.h"
#include "frame/help_window.h"

namespace qkv {

namespace {

void sayOnHover(Control& control, std::function<Text()> sentence) {
  control.MouseMove = [sentence = std::move(sentence)](MouseButton, int, double, double) {
    setHelpLine(sentence());
  };
}

}  // namespace

void kontakte::connectHoverHelp() {
  const auto fixed = [](const char16_t* sentence) { return [sentence] { return Text(sentence); }; };
  const auto withText = [](const char16_t* words, TextBox& field) {
    return [words, &field] { return words + field.text(); };
  };
  const auto ownCaption = [](Label& label) { return [&label] { return label.caption(); }; };
  const auto ownText = [](TextBox& field) { return [&field] { return field.text(); }; };

  sayOnHover(Command1,
             fixed(u"eMail senden: Automatisch mit Klick abschiken oder die [F7]-Taste."));
  // "+" shows only a sign: its sentence is also its name.
  Command10.setHelpSentence(u"eMail senden + : Automatisch mit Klick. Aber noch nicht abschiken!");
  sayOnHover(Command10, [this] { return Command10.helpSentence(); });
  sayOnHover(Command8, fixed(u"eMail: Lesen Klick oder die [F5]-Taste."));
  sayOnHover(Command9, fixed(u"eMail: Morsen Klick oder die [F6]-Taste."));
  sayOnHover(Command2, fixed(u"Fenster schließen, beenden!"));
  sayOnHover(Command5, withText(u"Lösche Adressefeld An: ", Text1));
  sayOnHover(Command6, withText(u"Lösche Betreff Feld: ", Text2));
  sayOnHover(Command4, withText(u"Lösche Mitteilung, Nachrichten Feld: ", Text3));
  sayOnHover(Label1, withText(u"An: die Adresse : ", Text1));
  sayOnHover(Label2, withText(u"Betreff: ", Text2));
  sayOnHover(Label3, withText(u"Nachricht: Ihre eMail Mitteilung:", Text3));
  for (Label* label : {&Label4, &Label5, &Label6}) sayOnHover(*label, ownCaption(*label));
  for (TextBox* field : {&Text1, &Text2, &Text3}) sayOnHover(*field, ownText(*field));
}

}  // namespace qkv
