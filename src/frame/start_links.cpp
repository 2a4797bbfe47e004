// The start window's mode links: what each one opens, and what its hover tells.

#include <optional>

#include "accessories/clipboard_monitor.h"
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "accessories/questionnaire.h"
#include "accessories/two_switch_pad.h"
#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/morse_layouts.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Heads the command hint in Label21 unless a LinkHelp names its own prefix, as the Morse-Chat link
// does.
constexpr char16_t kHintPrefix[] = u"Programm Befehle:  ";

// What a link's hover shows: its colour, the sentence for the status line and the command hint.
struct LinkHelp {
  std::optional<Color> colour;  // none: the link keeps its colour
  Text sentence;
  const char16_t* hint = nullptr;  // none: the hint area is left alone
  // Written before the hint, directly followed by it with no extra space.
  const char16_t* prefix = kHintPrefix;
  // When true, the link is recoloured after the captions are written instead of before. Only the
  // Morse-Chat link sets it.
  bool colourLast = false;
};

}  // namespace

// Where a window opened from a link goes: below and right of the start window, top first.
void placeBesideStartWindow(Form& window, int topOffset, int leftOffset) {
  // Offsets are added to the start window's current corner. For example, the two-channel window
  // lands 4205 below and 6580 right of it.
  window.setTop(form<Form1>().top() + topOffset);
  window.setLeft(form<Form1>().left() + leftOffset);
}

void Form1::wireLinks() {
  // The LinkHelp is copied into the handler, so its texts live as long as the handler. The link is
  // captured by reference and must outlive it, as a member of Form1 does.
  auto hover = [this](Control& link, LinkHelp help) {
    // Steps in order: colour (unless colourLast), sentence into Label16, prefix plus hint into
    // Label21, then colour (if colourLast). Links without a hint, such as Label10, Label17,
    // Label14 and Picture9, leave Label21 as the last hover wrote it.
    link.MouseMove = [this, &link, help](MouseButton, int, double, double) {
      if (help.colour && !help.colourLast) link.setForeColor(*help.colour);
      Label16.setCaption(help.sentence);
      if (help.hint) Label21.setCaption(Text(help.prefix) + help.hint);
      if (help.colour && help.colourLast) link.setForeColor(*help.colour);
    };
  };
  hover(Label18,
        {kYellow,
         u"Morsen+Sprechen [F5]:  Das Programm ist mit nur einer Taste steuerbar,  Zwei Tasten "
         u"oder einer 3-Tastenmaus!  Hier können Sie durch morsen über die Sprecherin sprechen, "
         u"oder einen Brief verfassen und ausdrucken! ",
         u" kv = Morsen+Sprechen [F5]"});
  hover(Label1,
        {kYellow,
         u"Morsen Audio [F6]: Einen Text in Morsecodes umwandeln ! So wie Buchstaben während der "
         u"Eingabe. Geschwindigkeit einstellbar!",
         u" ma = Morsen-Audio [F6]"});
  hover(Label6,
        {kYellow,
         u"Zwischen-Ablage-Morsen [F7]: Automatisch die Zwischenablage in Morsecodes wiedergeben.",
         u" zam = Zwischen-Ablage-Morsen [F7]"});
  hover(Label19, {kYellow,
                  u"Diktier Modus Morsen [F8]: Über Spracherkennungs  Software im Diktier Modus in "
                  u"Morsecodes wiedergeben !",
                  u"dmm = Diktier Modus Morsen [F8]"});
  hover(Label2,
        {kYellow,
         u"Zwischen-Ablage-Sprechen[F9]: Automatisch die Zwischenablage über die Sprecherin "
         u"lesen !",
         u" zas = Zwischen-Ablage-Sprechen [F9]"});
  hover(Label9, {kYellow,
                 u"Maus-Tastatur [F10]:  Mit der Maus oder Tastatur einen Text schreiben. Und ihn "
                 u"anschließen vorlesen oder morsen lassen.  Mit eMail Abschick-Funktion! Plus URL "
                 u"öffnen!",
                 u" mt = Maus Tastatur [F10]  "});
  hover(Label8,
        {kYellow,
         u"2 Kanal - Morsen [F11]: Mit der Linke und Rechte und Mittlere Maus-Taste morsen! "
         u"Mono + Stereo.",
         u" 2km =        2 Kanal-Morsen  [F11]"});
  hover(Label12,
        {kYellow, u"eMail-Schreiben [F12]: eMail Sende Fenster! Kompatibel mit [Maus-Tastatur] !",
         u" es = eMail-Schreiben [F12]"});
  hover(Label3,
        {kYellow,
         u"Mit [F1]-Taste Hilfe-Fenster öffnen: Sprechende Hilfe Fenster. Mit [F2]-Taste wird der "
         u"Klickbutton unter der Maus vorgelesen. Mit [F3]-Taste wird das vorlesen beendet. Mit "
         u"[F4]-Taste erfolgt eine Pause. Mit [F5]-Taste wird Pause beendet. Mit [F6]-Taste wird "
         u"der Text nochmals vorgelesen.",
         u" hf =  Hilfe Fenster [F1]"});
  hover(Label5, {kRed, u"Programm beenden. Exit! [Esc]", u" exit = Exit [Esc]"});
  hover(Label31,
        {kYellow,
         u"Morse-Chat: Im Chat kann nur gemorst werden. Mit nur einer Maus-Taste Steuerbar oder "
         u"einer Drei-Tasten-Maus. Oder mit Zwei Tasten-Maus. Wie auch alleine über die Tastatur.",
         u" mchat =         [Morse-Chat], [Alt+M]-Taste.", u"Morse-Chat:  ", true});
  hover(Label10,
        {kYellow, u"Handicap-Einstellung: Hilft Ihnen das geeignete Programm Fenster zu finden!"});
  hover(Label17, {kYellow, u"Verschiedene Kommunikations Hilfsmittel. Für behinderte Menschen!"});
  // Label14 and Picture9 pass no colour, so their hover changes only the status line.
  hover(Label14, {std::nullopt,
                  Text(u"Quillet Kommunikations Software. S/W Germany. Mit Klick zur Homepage! ") +
                      kMakerWebAddress});
  hover(Picture9,
        {std::nullopt,
         u"Fenster verstecken: Öffnen mit Doppelklick auf das Gelbe Symbol am unteren rechten "
         u"Bildschirm Rand!"});
  // "eMail lesen" only lights up.
  Label13.MouseMove = [this](MouseButton, int, double, double) { Label13.setForeColor(kYellow); };
  // Moving back onto the backdrop clears the highlights; see Picture1_MouseMove.
  Picture1.MouseMove = [this](MouseButton, int, double, double) { Picture1_MouseMove(); };

  // Clicks go through named members, so the F-keys in Form_KeyDown reach the same actions as the
  // mouse.
  Label18.Click = [this] { Label18_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  Label6.Click = [this] { Label6_Click(); };
  Label19.Click = [this] { Label19_Click(); };
  Label2.Click = [this] { Label2_Click(); };
  Label9.Click = [this] { Label9_Click(); };
  Label8.Click = [this] { Label8_Click(); };
  Label12.Click = [this] { Label12_Click(); };
  Label10.Click = [this] { Label10_Click(); };
  Label31.Click = [this] { Label31_Click(); };
  Label3.Click = [this] { Label3_Click(); };
  Label17.Click = [this] { Label17_Click(); };
  Label14.Click = [this] { Label14_Click(); };
  Label13.Click = [this] { Label13_Click(); };
  Picture9.Click = [this] { Picture9_Click(); };
}

// ---- Clicks ----

void Form1::Label18_Click() {
  // F5 to F8 call these four, each opening the Morse window in one of its layouts.
  MorseWindowLayout(KeyingLayout);
}

void Form1::Label1_Click() {
  MorseWindowLayout(AudioLayout);
}

void Form1::Label6_Click() {
  MorseWindowLayout(ClipboardMorseLayout);
}

void Form1::Label19_Click() {
  MorseWindowLayout(DictationLayout);
}

void Form1::Label2_Click() {
  showClipboardMonitorSpeaking();
}

void Form1::Label9_Click() {
  showMouseKeyboard();
}

void Form1::Label8_Click() {
  form<zweikanal>().show();
  placeBesideStartWindow(form<zweikanal>(), 4205, 6580);
}

void Form1::Label12_Click() {
  showEmailWindow();
}

void Form1::Label10_Click() {
  form<fragen>().show();
}

void Form1::Label31_Click() {
  form<chatkv>().show();
}

// Half a second later the help window's timer moves it to the top of the screen.
void Form1::Label3_Click() {
  form<hilfe1>().show();
  form<hilfe1>().Timer1.setEnabled(true);
  form<hilfe1>().Timer1.setInterval(500);
}

void Form1::Label17_Click() {
  showAidsPage(*this);
}

void Form1::Label14_Click() {
  URLGoTo(*this, kMakerWebAddress);
}

// The mail program opens on a new message to the maker; the two arrow keys go to our own
// focused control, never into the mail program.
void Form1::Label13_Click() {
  // Only Yes returns early; No and Cancel both lead on to the question about the home page.
  if (MsgBox(u"Benötigen Sie ein Programm zum eMail lesen ?", mb::YesNoCancel, u"Quillet") ==
      mb::Yes) {
    // The mailto link carries a fixed subject and a body of ":".
    URLGoTo(*this, Text(u"mailto:") + kMakerMailAddress + u"?subject=eMail lesen mit Quillet-KV&" +
                       u"body=" + u":");
    SendKeys(u"{DOWN}");
    SendKeys(u"{DOWN}");
    return;
  }
  if (MsgBox(Text(u"Wollen Sie zur Homepage von ") + kMakerWebAddress + u" ", mb::YesNo,
             u"Quillet") == mb::Yes)
    URLGoTo(*this, Text(kMakerWebAddress) + u"/kv");
}

// Without a notification area the icon could not bring the window back, so it stays.
void Form1::Picture9_Click() {
  if (!platform().tray.available()) return;
  setVisible(false);
}

// Back on the picture: every highlight goes; the status line keeps its sentence.
void Form1::Picture1_MouseMove() {
  // Every control that some hover recolours is in one of these two lists. A control that a new
  // hover recolours must be added here, or its highlight stays.
  for (Control* link : std::initializer_list<Control*>{
           &Label18, &Label1, &Label6, &Label2, &Label9, &Label8, &Label4, &Label19, &Check3,
           &Label3, &Label5, &Label12, &Label13, &Label10, &Label31, &Label29, &Check7})
    link->setForeColor(kSystemWindow);
  // Label7, the name line the player buttons write into, is emptied.
  Label7.setCaption(u"");
  for (Control* link : std::initializer_list<Control*>{&Label17, &Label26, &Check4})
    link->setForeColor(kSystemWindow);
  // The command hint is emptied as well, while Label16 keeps its sentence.
  Label21.setCaption(u"");
  // Text1 returns to yellow on black, undoing the black on yellow that the Label21 hover and the
  // ticked typing options give it.
  Text1.setForeColor(kYellow);
  Text1.setBackColor(kBlack);
  // Picture10, shown by the Desktop hover while the desktop is hidden, goes away again.
  Picture10.setVisible(false);
  Check6.setForeColor(kYellow);
  Check5.setForeColor(kYellow);
}

// ---- Openers shared with the tray menu ----

void showClipboardMonitorSpeaking() {
  form<Zwischablage>().show();
  // Each opening unticks the monitor's Check1.
  form<Zwischablage>().Check1.setValue(0);
}

void showMouseKeyboard() {
  form<arabisch1>().show();
  // The text box gets the focus before the window is placed beside the start window.
  form<arabisch1>().Text1.setFocus();
  placeBesideStartWindow(form<arabisch1>(), 3100, 900);
}

void showEmailWindow() {
  form<kontakte>().show();
  placeBesideStartWindow(form<kontakte>(), 3100, 840);
}

void showAidsPage(Form& owner) {
  // The aids page is a local HTML file under the program folder, opened through URLGoTo like the
  // web pages.
  URLGoTo(owner,
          fromUtf8((platform().folders.programFolder() / "hilfe1" / "hilfsmittel.html").string()));
}

}  // namespace qkv
