// The mouse keyboard's mail row: three boxes choose which field of the e-mail window follows the
// typing field, the copy that replaces that field at every change, reading the e-mail aloud or as
// Morse, sending it, and the row's yellow mark until it is sent.
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "frame/help_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr double kSettle = 0.2;  // seconds after each step that reaches the e-mail window

// Shows the e-mail window and starts its one-shot docking above the keyboard.
void showDockedMailWindow() {
  kontakte& mail = form<kontakte>();
  mail.show();
  mail.Timer1.restart(mail.Timer1.interval());
}

}  // namespace

void arabisch1::WaitAndRefocus() {
  pause(kSettle);
  Text1.setFocus();
}

// ":An.": the keyboard moves to a fixed place on the screen and the e-mail window docks above it,
// whether the box was ticked or unticked.
void arabisch1::Check2_Click() {
  setTop(4695);
  showDockedMailWindow();
  if (Check2.value() == 1) {
    Check3.setValue(0);
    Check5.setValue(0);
  }
  WaitAndRefocus();
}

// Choosing the subject or the body empties the typing field, and the copy with it that field.
void arabisch1::Check3_Click() {
  if (Check3.value() == 1) {
    Check2.setValue(0);
    Check5.setValue(0);
  }
  Text1.setText(u"");
}

void arabisch1::Check5_Click() {
  if (Check5.value() == 1) {
    Check2.setValue(0);
    Check3.setValue(0);
  }
  Text1.setText(u"");
}

void arabisch1::ChooseRecipient() {
  showDockedMailWindow();
  Check2.setValue(1);
  Check3.setValue(0);
  Check5.setValue(0);
  WaitAndRefocus();
}

// The ticked field becomes the whole typed text. Clicks during a wait change the field again and
// copy nested inside this copy; each copy writes the text as it stands, so the field ends equal.
void arabisch1::Command5_Click() {
  if (Check2.value() == 1) {
    form<kontakte>().Text1.setText(Text1.text());
    WaitAndRefocus();
  }
  if (Check3.value() == 1) {
    form<kontakte>().Text2.setText(Text1.text());
    WaitAndRefocus();
  }
  if (Check5.value() == 1) {
    form<kontakte>().Text3.setText(Text1.text());
    WaitAndRefocus();
  }
}

void arabisch1::ColourMailRow(Color colour) {
  for (Control* control : std::initializer_list<Control*>{&Label70, &Label71, &Check2, &Check3,
                                                          &Check5, &Command5, &Command3, &Command9})
    control->setBackColor(colour);
}

void arabisch1::Label71_Click() {
  ColourMailRow(kYellow);
}

// The e-mail window checks its fields itself; the row turns white whether it sent or refused.
void arabisch1::Command3_Click() {
  form<kontakte>().Command1.press();
  ColourMailRow(kWhite);
}

void arabisch1::Command9_Click() {
  if (Option1[2].value()) return;
  if (Option1[0].value()) {
    form<kontakte>().Command8.press();
    Command9.setCaption(u"Lesen [F5]");
  } else {
    form<kontakte>().Command9.press();
    Command9.setCaption(u"Morsen ");
  }
}

// ---- Hover help ----

void arabisch1::Check2_MouseMove() {
  setHelpLine(u"An: Empfänger der Emailadresse.");
}

void arabisch1::Check3_MouseMove() {
  setHelpLine(u"Betreff: Zeile aktivieren!");
}

void arabisch1::Check5_MouseMove() {
  setHelpLine(u"Nachricht: Ihre Mitteilung an den Empfänger aktivieren!");
}

void arabisch1::Command3_MouseMove() {
  setHelpLine(
      u"Senden: Der geschrieben Text wird abgeschickt an die im [An]- Feld geschrieben Adresse!");
}

void arabisch1::Command9_MouseMove() {
  const Text caption = Command9.caption();
  setHelpLine(caption +
              u": Spricht oder Morst, Ihnen das gesamte geschrieben Mail vor. Oder mit der[F5]-"
              u"Taste. " +
              caption + u" ist aktiv!");
  if (Option1[0].value())
    Command9.setToolTip(u"eMail lesen");
  else if (Option1[1].value() || Option1[3].value())
    Command9.setToolTip(u"eMail morsen");
}

void arabisch1::Label71_MouseMove() {
  Text target = u"Nichts ist z.Z. ausgewählt!";
  if (Check2.value() == 1)
    target = u"[An: Ist Aktiv]!";
  else if (Check3.value() == 1)
    target = u"[Betreff: Ist Aktiv]!";
  else if (Check5.value() == 1)
    target = u"[Nachricht: Ist Aktiv]!";
  setHelpLine(
      u"eMail: [F9]: Ein geklickter Text kann in das eMail-Sende-Fenstern geschrieben "
      u"werden. Mit der Aktivierung der entsprechenden Feldes! " +
      target + u" Am Ende klicke [Übertragen]+[Senden]!");
}

}  // namespace qkv
