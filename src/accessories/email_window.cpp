/*
 * Builds the e-mail window and binds each event to its handler. The window holds the address,
 * subject and message fields with their labels and clear buttons, three address labels, a bottom
 * row of send, "+", read, Morse and close buttons, and a timer. Every field and button except "+"
 * turns yellow while it has the focus and white again when it loses it. F3, F5, F6, F7 and Delete
 * have their own actions. Clicking a label focuses its field, fills the address field or opens an
 * address.
 */
#include "accessories/email_window.h"

#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "morse/morse_window.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kMailBackground = 0x00000040;
// The pointer that the buttons and the address labels show, a letter beside the arrow.
constexpr const char16_t* kMailPointer = u"bilder/mailzeiger.png";

Font boldFont(double points) {
  return {.points = points, .bold = true};
}

// Transparent, so the window's background shows behind the white bold 12-point text.
Design whiteLabel(const char16_t* caption, int left, int top, int width, int height) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .foreColor = kWhite,
          .font = boldFont(12),
          .transparent = true};
}

// The three addresses under the subject: each opens or fills what it shows.
Design addressLabel(const char16_t* address, int left, int width) {
  // All three labels share top 960 and run left to right without overlap: Label6 from 1080 to
  // 2535, Label5 from 2760 to 4335, Label4 from 4440 to 6255.
  return {.caption = address,
          .left = left,
          .top = 960,
          .width = width,
          .height = 255,
          .foreColor = kWhite,
          .transparent = true,
          .mouseIcon = kMailPointer};
}

// The Tab order runs Text1 (0), Text2 (1), Text3 (2), then send (3), close (4), the three clear
// buttons (5 to 7), Morse (8), read (9) and "+" (10).
Design field(int left, int top, int width, int height, double points, int tabIndex) {
  return {.left = left,
          .top = top,
          .width = width,
          .height = height,
          .tabIndex = tabIndex,
          .foreColor = kBlack,
          .backColor = kWhite,
          .font = boldFont(points)};
}

// Every button is 375 high with a white face, the same white the focus handlers restore when a
// button loses the focus.
Design button(const char16_t* caption, const char16_t* toolTip, int left, int top, int width,
              int tabIndex) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 375,
          .tabIndex = tabIndex,
          .backColor = kWhite,
          .toolTip = toolTip,
          .style = 1,
          .mouseIcon = kMailPointer};
}

Design boldButton(const char16_t* caption, const char16_t* toolTip, int left, int width,
                  double points, int tabIndex) {
  // All bold buttons share the bottom row at top 3840.
  Design design = button(caption, toolTip, left, 3840, width, tabIndex);
  design.font = boldFont(points);
  return design;
}

// Its label stands above the clear button, so a screen reader learns its name here.
Design bodyField() {
  Design design = field(120, 1560, 7335, 2295, 13.5, 2);
  design.multiLine = true;
  design.accessibleName = u"Ihre eMail Mitteilung:";
  return design;
}

// "+" keeps the system's arrow and its white face when it has the focus.
Design plusButton() {
  Design design = boldButton(u"+", u"", 3120, 255, 12, 10);
  design.mouseIcon.clear();
  return design;
}

}  // namespace

// Timer1 starts disabled with a 500 ms interval; its handler disables it again on the first tick,
// so each enabling docks the window once.
kontakte::kontakte()
    : Form(kName, {.caption = u"eMail Sende Fenster:",
                   .clientWidth = 7605,
                   .clientHeight = 4305,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kMailBackground,
                   .keyPreview = true}),
      Label1(this, "Label1", whiteLabel(u"An:", 600, 120, 495, 255)),
      Text1(this, "Text1", field(1080, 120, 5175, 390, 12, 0)),
      Command5(this, "Command5",
               button(u"< Löschen", u"< Löschen Adressen Feld. Alles löschen [Entf]", 6360, 120,
                      1095, 5)),
      Label2(this, "Label2", whiteLabel(u"Betreff:", 120, 600, 975, 255)),
      Text2(this, "Text2", field(1080, 600, 5175, 360, 12, 1)),
      Command6(this, "Command6",
               button(u"< Löschen", u"< Löschen Betreff Feld. Alles löschen [Entf]", 6360, 600,
                      1095, 6)),
      Label6(this, "Label6", addressLabel(kSecondSiteAddress, 1080, 1455)),
      Label5(this, "Label5", addressLabel(kMakerWebAddress, 2760, 1575)),
      Label4(this, "Label4", addressLabel(kMakerMailAddress, 4440, 1815)),
      Label3(this, "Label3", whiteLabel(u"Ihre eMail Mitteilung:", 120, 1200, 2895, 375)),
      Command4(
          this, "Command4",
          button(u"Löschen", u"< Löschen Mitteilungen. Alles löschen [Entf]", 6360, 1200, 1095, 7)),
      Text3(this, "Text3", bodyField()),
      Command1(this, "Command1",
               boldButton(u"eMail Senden  >>  [F7]", u"eMail Senden  >>  [F7]", 120, 3015, 12, 3)),
      Command10(this, "Command10", plusButton()),
      Command8(this, "Command8", boldButton(u"Lesen-[F5]", u"Lesen-[F5]", 3480, 1335, 9.75, 9)),
      Command9(this, "Command9", boldButton(u"Morsen [F6]", u"Morsen [F6]", 4800, 1455, 9.75, 8)),
      Command2(this, "Command2", boldButton(u"X [Esc]", u"Exit", 6240, 1215, 12, 4)),
      Timer1(this, "Timer1", {.enabled = false, .interval = 500}) {
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Label1.Click = [this] { Label1_Click(); };
  Label2.Click = [this] { Label2_Click(); };
  Label3.Click = [this] { Label3_Click(); };
  Label4.Click = [this] { Label4_Click(); };
  Label5.Click = [this] { Label5_Click(); };
  Label6.Click = [this] { Label6_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  // Every field and button but "+" shows where the focus is.
  for (Control* control :
       std::initializer_list<Control*>{&Text1, &Text2, &Text3, &Command1, &Command2, &Command4,
                                       &Command5, &Command6, &Command8, &Command9}) {
    // Each lambda holds its own control's pointer, so each handler colors only that control.
    control->GotFocus = [control] { control->setBackColor(kYellow); };
    control->LostFocus = [control] { control->setBackColor(kWhite); };
  }
  connectHoverHelp();
}

// F3 stops the window's own reading; Esc, F1 and F2 are the keys every window shares.
void kontakte::Form_KeyDown(int& keyCode, int) {
  // F5 and F7 press their buttons, while F6 calls the Morse handler directly. Delete empties all
  // three fields at once, whereas each clear button empties one.
  switch (keyCode) {
    case key::F(3):
      stopReading();
      break;
    case key::F(5):
      Command8.press();
      break;
    case key::F(6):
      Command9_Click();
      break;
    case key::F(7):
      Command1.press();
      break;
    case key::Delete:
      emptyAllFields();
      break;
    default:
      WindowHotKeys(*this, keyCode);
      break;
  }
}

// Clicking a label only moves the focus into the field it names, which then turns yellow.
void kontakte::Label1_Click() {
  Text1.setFocus();
}

void kontakte::Label2_Click() {
  Text2.setFocus();
}

void kontakte::Label3_Click() {
  Text3.setFocus();
}

void kontakte::Label4_Click() {
  // Replaces whatever is in the address field with this label's address.
  Text1.setText(Label4.caption());
}

// Label5 and Label6 open the address they show; only Label4 fills the field.
void kontakte::Label5_Click() {
  URLGoTo(*this, Label5.caption());
}

void kontakte::Label6_Click() {
  URLGoTo(*this, Label6.caption());
}

void kontakte::Command5_Click() {
  Text1.setText(u"");
}

void kontakte::Command6_Click() {
  Text2.setText(u"");
}

void kontakte::Command4_Click() {
  Text3.setText(u"");
}

void kontakte::Command2_Click() {
  unload();
}

// Used by the Delete key; the fields are emptied one by one, address first.
void kontakte::emptyAllFields() {
  Text1.setText(u"");
  Text2.setText(u"");
  Text3.setText(u"");
}

// The Morse playback stops in any case; the speech only while the help line is spoken, not
// played as Morse.
void kontakte::stopReading() {
  form<morse>().Command18.press();
  if (form<hilfe1>().Check2.value() != 1) clickSpeechPage(u"stop");
}

}  // namespace qkv
