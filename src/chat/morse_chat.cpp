// The Morse chat's control table. Places are twips within the frame Frame1 that covers the client
// area (or within Frame2, the Morse key panel); controls below the visible area are working
// controls that the user never sees.
#include "chat/morse_chat.h"

#include "chat/morse_chat_look.h"
#include "frame/settings_window.h"

namespace qkv {

using namespace morse_chat_look;

namespace {

// 6200 lies below the 5805-twip client area and below Frame1's 5775 twips, so working controls sit
// outside what is shown.
constexpr int kBelow = 6200;  // top of the working controls

// Builds the base Design from a caption, a place and a container. Every other field keeps its
// default, and each helper below changes only the fields it names.
Design at(const char16_t* caption, int left, int top, int width, int height, Control* container) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .container = container};
}

// A text box, white.
Design box(const char16_t* text, int left, int top, int width, int height, Control* container) {
  // Only adds the white background to `at`.
  Design design = at(text, left, top, width, height, container);
  design.backColor = kWhite;
  return design;
}

// A graphical button in its own colour, with the window's hand pointer.
Design button(const char16_t* caption, int left, int top, int width, int height, Color back,
              Control* container) {
  // Style 1 and the hand pointer are added on top of the caption, place and chosen colour.
  Design design = at(caption, left, top, width, height, container);
  design.backColor = back;
  design.style = 1;
  design.mouseIcon = kHandPointer;
  return design;
}

// Replaces the whole font, so this sets both size and bold even when an earlier step had set a
// font.
Design bold(Design design, double points) {
  design.font = {.points = points, .bold = true};
  return design;
}

// Sets foreground and background together; a later `colours` or `box` call overrides them.
Design colours(Design design, Color fore, Color back) {
  design.foreColor = fore;
  design.backColor = back;
  return design;
}

Design withTip(Design design, const char16_t* toolTip) {
  design.toolTip = toolTip;
  return design;
}

// Changes only the pointer icon; the reaction itself comes from the events wired in the
// constructor.
Design clickable(Design design) {
  design.mouseIcon = kHandPointer;
  return design;
}

// A red box behind a key, under the cross pointer.
Design redBox(int left, int top, int width, int height, Control* container) {
  // Builds a box with an empty caption and empty picture, black on red, under the cross pointer
  // rather than the hand.
  Design design = colours(at(u"", left, top, width, height, container), kBlack, kRed);
  design.picture = kEmptyPicture;
  design.mousePointer = MousePointer::Cross;
  return design;
}

// A picture that reacts to the mouse, with its face.
Design showing(const char16_t* picture, Design design) {
  // Adds the picture and then the hand pointer, so every `showing` control is also `clickable`.
  design.picture = picture;
  return clickable(design);
}

Design named(const char16_t* name, Design design) {
  design.accessibleName = name;
  return design;
}

// Every working control gets the same left, top and size, so they stack on one spot below the
// visible area, and each is invisible.
Design working(const char16_t* caption = u"") {
  return {.caption = caption, .top = kBelow, .width = 1095, .height = 285, .visible = false};
}

Design hiddenPicture(const char16_t* file) {
  Design design = working();
  design.picture = file;
  return design;
}

// Each timer starts disabled and runs only after code enables it. The interval is given as it
// stands, for example 3000 for Timer6 and Timer9 and 500 for Timer10.
Design timer(int interval) {
  return {.enabled = false, .interval = interval};
}

// `checked` goes into `value`: 1 shows an item ticked. Keys written into a caption, such as
// "[F1]", are only text here.
Design menu(const char16_t* caption, Control* parent = nullptr, int checked = 0) {
  return {.caption = caption, .value = checked, .container = parent};
}

// An item whose key the window's key handler acts on; its menu shows the key beside it.
Design menu(const char16_t* caption, Control* parent, const char16_t* shortcut, int checked = 0) {
  // Builds the same item as the plain overload and adds a shortcut that the menu shows.
  Design design = menu(caption, parent, checked);
  design.shortcut = shortcut;
  return design;
}

// The keys of the German keyboard that a box refuses as its whole content.
std::vector<Text> oneKeyTable() {
  // The list holds 66 entries: the 26 letters, the digits 1 to 9 followed by 0, then 30 symbol
  // keys. Some symbol entries have two characters, such as "ß´" and "^°", and some symbols appear
  // more than once.
  std::vector<Text> keys;
  for (char16_t c = u'a'; c <= u'z'; ++c) keys.push_back(Text(1, c));
  for (char16_t c = u'1'; c <= u'9'; ++c) keys.push_back(Text(1, c));
  keys.push_back(u"0");
  for (const char16_t* key : {u"ß´", u"ü", u"ö", u"ä", u"!", u"\"", u"§", u"$",  u"%",  u"&",
                              u"/",  u"(", u")", u"=", u"?", u"`",  u"°", u"#",  u"'",  u"*",
                              u"+",  u"*", u"/", u"{", u"[", u"]",  u"}", u"\\", u"^°", u"°"})
    keys.push_back(key);
  return keys;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list. Frame1
// fills 9375 by 5775 of the 9405-by-5805 client area. Command44 "Ende" is given no container,
// unlike its neighbours in Frame1.
chatkv::chatkv()
    : Form(kName, {.caption = u"Morse-Chat",
                   .clientWidth = 9405,
                   .clientHeight = 5805,
                   .border = BorderStyle::Sizable,
                   .startPosition = StartPosition::CenterScreen,
                   .keyPreview = true,
                   .icon = u"bilder/chat-icon.png"}),
      Frame1(
          this, "Frame1",
          colours(bold(at(u"Status:", 0, 0, 9375, 5775, nullptr), 9.75), kBlue, kSystemButtonFace)),
      Command44(this, "Command44", button(u"Ende", 7320, 240, 855, 270, kLightGrey, nullptr)),
      Command51(this, "Command51", button(u"Hilfe", 6600, 240, 735, 270, kLightGrey, &Frame1)),
      Check5(this, "Check5", button(u"< &Farbe", 5760, 240, 855, 270, kLightGrey, &Frame1)),
      Text17(this, "Text17",
             named(u"Gespieltes Zeichen",
                   colours(bold(at(u"", 120, 240, 855, 330, &Frame1), 8.25), kYellow, kDarkGrey))),
      Picture2(
          this, "Picture2",
          named(u"Blitz-Anzeige", showing(kDotPicture, colours(at(u"", 960, 240, 495, 375, &Frame1),
                                                               kBlack, kYellow)))),
      Label20(this, "Label20",
              [&] {
                // Label20 spans 1080 to 1455 across and 360 to 615 down, which is Picture2's
                // lower-right corner (960 to 1455 by 240 to 615). It therefore ends flush with the
                // flash area it is drawn on.
                Design d = named(u"Gefüllte Anzeigefelder",
                                 clickable(at(u"0", 1080, 360, 375, 255, &Frame1)));
                d.transparent = true;  // the flash of Picture2 behind it shows through
                d.drawnOnPicture = true;
                return d;
              }()),
      Picture5(this, "Picture5"),
      Picture4(this, "Picture4", hiddenPicture(kDotPicture)),
      Picture3(this, "Picture3", hiddenPicture(kDashPicture)),
      Label5(this, "Label5", at(u"< Millisekunden", 2280, 720, 1335, 255, &Frame1)),
      Text8(this, "Text8", withTip(box(u"500", 120, 840, 735, 285, &Frame1), u"punkt")),
      Label2(this, "Label2", at(u":Punkt.", 960, 840, 1215, 255, &Frame1)),
      Text9(this, "Text9", box(u"1500", 120, 1320, 735, 240, &Frame1)),
      Label3(this, "Label3", at(u":Strich.", 960, 1320, 1215, 255, &Frame1)),
      Text10(this, "Text10", box(u"1500", 120, 1800, 735, 285, &Frame1)),
      Label4(this, "Label4", at(u":Leerzeichen.", 960, 1800, 1215, 255, &Frame1)),
      Check4(this, "Check4",
             clickable(at(u"Mit Nick-Name senden.", 120, 2160, 2175, 255, &Frame1))),
      Text15(this, "Text15",
             [&] {
               // Style 2 is set on top of the yellow, 12-point bold look that holds the sample
               // code text.
               Design d = colours(bold(at(u"-. .. -.-. -.- ", 120, 2415, 2175, 390, &Frame1), 12),
                                  kSystemWindowText, kYellow);
               d.style = 2;
               return d;
             }()),
      Frame2(this, "Frame2",
             colours(at(u"Morsen", 120, 2880, 2175, 1935, &Frame1), kSystemWindowText, kYellow)),
      Check1(this, "Check1",
             [&] {
               // Value 1 starts the window with sound on, matching the ticked menu item MitTon1
               // below.
               Design d = clickable(at(u"Mit-Ton:", 1080, 120, 975, 195, &Frame2));
               d.value = 1;
               d.backColor = kYellow;
               return d;
             }()),
      Picture12(this, "Picture12", redBox(960, 360, 255, 615, &Frame2)),
      Command33(this, "Command33",
                [&] {
                  // The key covers most of Frame2, 1935 of its 2175 twips across. Its tooltip text
                  // is also the help that a user reads by hovering.
                  Design d = withTip(
                      bold(button(u"Morse-Taster", 120, 420, 1935, 800, kWhite, &Frame2), 12),
                      u"Morse Chat Taster: Linke-Maus Punkt. Rechte-Maus Stich. Mittlere-Maus "
                      u"Leerzeichen oder Ca. 2 Sekunden Maus gedrückt halten!");
                  // First in the tab order: a fresh window rests its focus on the key, where
                  // Enter sends nothing away and closes nothing.
                  d.tabIndex = 0;
                  return d;
                }()),
      Label11(this, "Label11",
              clickable(colours(at(u" Leerzeichen", 480, 1250, 1335, 255, &Frame2),
                                kSystemWindowText, kYellow))),
      Label12(this, "Label12",
              [&] {
                // Punkt spans 0 to 1095 and Strich spans 1080 to 2055 in Frame2, so the two
                // transparent labels overlap by 15 twips.
                Design d = clickable(at(u"  Punkt", 0, 1560, 1095, 255, &Frame2));
                d.transparent = true;
                return d;
              }()),
      Label13(this, "Label13",
              [&] {
                Design d = clickable(at(u"Strich ", 1080, 1560, 975, 255, &Frame2));
                d.transparent = true;
                return d;
              }()),
      Command38(this, "Command38",
                button(u"Stop-Morse-Chat", 2715, 2400, 1815, 375, kWhite, &Frame1)),
      Command39(this, "Command39",
                button(u"Start-Morse-Chat", 2520, 2400, 2055, 375, kWhite, &Frame1)),
      Picture1(
          this, "Picture1",
          showing(kIconPicture, colours(at(u"", 3360, 1680, 495, 495, &Frame1), kBlack, kWhite))),
      Picture10(this, "Picture10",
                [&] {
                  // The small icon gets the hand pointer and a tooltip, and is placed at 2760,
                  // 1800 beside Picture1 at 3360, 1680.
                  Design d = clickable(withTip(at(u"", 2760, 1800, 375, 495, &Frame1),
                                               u"Mit Klick: Sprechendes Hilde-Fenster öffnen!"));
                  d.picture = kSmallIconPicture;
                  return d;
                }()),
      Command13(this, "Command13", button(u"Wiederholung", 2880, 3000, 1455, 375, kWhite, &Frame1)),
      Command16(this, "Command16",
                button(u"Piepse Stoppen", 2880, 3480, 1455, 375, kWhite, &Frame1)),
      Label24(this, "Label24",
              [&] {
                // Picture9, which is hidden, starts at this same corner 2400, 3960 and is 975
                // high. It reaches 4935, so it spans this label, Text18 and the red box below.
                Design d = clickable(at(u"1-Taster", 2400, 3960, 735, 255, &Frame1));
                d.style = 2;
                return d;
              }()),
      Text18(this, "Text18", box(u"1000", 2520, 4200, 495, 285, &Frame1)),
      Picture11(this, "Picture11", redBox(2520, 4440, 495, 450, &Frame1)),
      Picture9(this, "Picture9",
               [&] {
                 // The hidden blue panel is blue on black and 735 by 975 twips.
                 Design d = colours(at(u"", 2400, 3960, 735, 975, &Frame1), kBlack, kBlue);
                 d.visible = false;
                 return d;
               }()),
      Picture8(this, "Picture8",
               named(u"1-Taster: Klick macht den Punkt zum Strich",
                     showing(kEmptyPicture, colours(at(u"", 2520, 4440, 495, 375, &Frame1), kBlack,
                                                    kLightYellow)))),
      Picture7(
          this, "Picture7",
          showing(kEmptyPicture, colours(at(u"", 2520, 4440, 495, 375, &Frame1), kBlack, kYellow))),
      Label9(this, "Label9", at(u"Intervall", 4080, 960, 735, 255, &Frame1)),
      Text11(this, "Text11", named(u"Chat-Intervall", box(u"3000", 4080, 1200, 735, 285, &Frame1))),
      Label18(this, "Label18", clickable(at(u"Speicher-Liste:", 5160, 720, 1215, 255, &Frame1))),
      Label7(this, "Label7",
             named(u"Mitteilungen in der Speicher-Liste",
                   clickable(at(u"0", 6360, 720, 615, 255, &Frame1)))),
      Label8(this, "Label8",
             [&] {
               // Label8 is hidden and shares its corner, 5160, 960, with the Check2 box below it.
               Design d = at(u"++++", 5160, 960, 615, 195, &Frame1);
               d.visible = false;
               return d;
             }()),
      Check2(this, "Check2",
             [&] {
               // Value 1 starts with automatic playback on, matching the ticked menu item
               // Automatischabspielen1.
               Design d = clickable(at(u"Automatisch abspielen:", 5160, 960, 2175, 195, &Frame1));
               d.value = 1;
               return d;
             }()),
      List2(this, "List2",
            named(u"Speicher-Liste",
                  colours(bold(at(u"", 5160, 1200, 2175, 2235, &Frame1), 18), kGreen, kBlack))),
      Command42(this, "Command42", button(u"Sammeln", 5160, 3960, 1335, 255, kLightGrey, &Frame1)),
      Command28(this, "Command28", button(u"Lösche", 6480, 3960, 855, 255, kLightGrey, &Frame1)),
      Label19(this, "Label19", at(u"Mitteilungen:", 5160, 4320, 1215, 255, &Frame1)),
      // Named by its label at its left: the sign's name, right of it, changes at every sign.
      Text3(this, "Text3",
            named(u"Mitteilungen:",
                  withTip(box(u"0", 6480, 4350, 1095, 195, &Frame1), u"Gesamt Mitteilungen:"))),
      Label22(this, "Label22", at(u"Geschindigkeit", 7320, 720, 1215, 255, &Frame1)),
      Command20(this, "Command20", button(u"Stufe &0", 7440, 1440, 855, 300, kLightGrey, &Frame1)),
      Command17(this, "Command17", button(u"Stufe &1", 7440, 1800, 855, 300, kLightGrey, &Frame1)),
      Command18(this, "Command18", button(u"Stufe &2", 7440, 2160, 855, 300, kLightGrey, &Frame1)),
      Command19(this, "Command19", button(u"Stufe &3", 7440, 2520, 855, 300, kLightGrey, &Frame1)),
      Command21(this, "Command21", button(u"Stufe &4", 7440, 2880, 855, 300, kLightGrey, &Frame1)),
      Command22(this, "Command22", button(u"Stufe &5", 7440, 3240, 855, 300, kLightGrey, &Frame1)),
      Command23(this, "Command23", button(u"Stufe &6", 7440, 3600, 855, 300, kLightGrey, &Frame1)),
      // Right of the box Text3, which would lie over their first letters.
      Label1(this, "Label1", clickable(at(u"3", 7605, 4200, 855, 255, &Frame1))),
      Label6(this, "Label6", at(u"Code", 7605, 4440, 855, 255, &Frame1)),
      Command24(this, "Command24",
                bold(button(u"^", 8520, 240, 735, 315, kSystemButtonFace, &Frame1), 12)),
      List1(this, "List1",
            named(u"Morse-Zeichen-Liste",
                  colours(bold(at(u"", 8520, 480, 735, 4020, &Frame1), 13.5), kYellow, kBlack))),
      Command32(this, "Command32", button(u"&Y", 8520, 4800, 735, 270, kSystemButtonFace, &Frame1)),
      Label15(this, "Label15", clickable(at(u"[Senden >>]", 120, 4920, 1095, 255, &Frame1))),
      Label14(this, "Label14", clickable(at(u"Löschen", 1200, 4920, 855, 255, &Frame1))),
      Label21(this, "Label21", clickable(at(u"*X", 2160, 4920, 375, 255, &Frame1))),
      Label17(this, "Label17",
              [&] {
                // This wide label starts hidden: 6015 twips from 2520 reaches 8535, the right edge
                // of the message row.
                Design d =
                    colours(at(u"", 2520, 4920, 6015, 255, &Frame1), kWhite, kSystemButtonFace);
                d.visible = false;
                return d;
              }()),
      Label23(this, "Label23", at(u"", 120, 5160, 8415, 495, &Frame1)),
      Text12(this, "Text12",
             withTip(bold(box(u"", 480, 5280, 2415, 360, &Frame1), 9.75),
                     u"Ihre Morse-Codes Mitteilung : Kann mit 5 Leerzeichen oder mit Klick auf "
                     u"[Senden] gesendet werden. Oder mit der Enter-Taste!")),
      Text16(this, "Text16",
             [&] {
               // Text16, Label23 and ProgressBar1 share the rectangle 120, 5160, 8415 by 495.
               // Text16 is disabled and locked, so it only shows the message, while Text12 at 480,
               // 5280 lies inside it.
               Design d = named(u"Anzeige Ihrer Mitteilung",
                                colours(bold(at(u"", 120, 5160, 8415, 495, &Frame1), 18),
                                        kSystemWindowText, kYellow));
               d.enabled = false;
               d.locked = true;
               return d;
             }()),
      ProgressBar1(this, "ProgressBar1",
                   [&] {
                     // The bar starts hidden with a maximum of 100, in the same place as the
                     // message display.
                     Design d = at(u"", 120, 5160, 8415, 495, &Frame1);
                     d.visible = false;
                     d.max = 100;
                     return d;
                   }()),
      Picture6(
          this, "Picture6",
          showing(kIconPicture, colours(at(u"", 8640, 5160, 495, 495, &Frame1), kBlack, kYellow))),
      Line16(this, "Line16",
             [&] {
               // Line16 runs from 5100 to 5160, just above the message row. Timer10's tick hides
               // it again.
               Design d = colours(at(u"", 120, 5100, 8415, 60, &Frame1), kDarkBlue, kDarkBlue);
               d.style = kLineShape;  // four pixels thick
               return d;
             }()),
      Text1(this, "Text1", working()),
      Text13(this, "Text13", working(u"Text13")),
      Text14(this, "Text14", working(u"Text14")),
      Check3(this, "Check3", working(u"Check3")),
      Text2(this, "Text2",
            [&] {
              // This hidden box is multi-line and starts with the code "-- --- .-. ... .".
              Design d = working(u"-- --- .-. ... .");
              d.multiLine = true;
              return d;
            }()),
      Text4(this, "Text4", working(u"Text4")),
      Text5(this, "Text5", working(u"Text5")),
      Text7(this, "Text7", working(u"0")),
      Label16(this, "Label16", colours(working(u"Status:"), kWhite, kRed)),
      List3(this, "List3",
            [&] {
              Design d = working();
              // The hidden list is filled with the 66 one-key entries from `oneKeyTable`.
              d.items = oneKeyTable();
              return d;
            }()),
      Command35(this, "Command35", working(u"lade")),
      Command41(this, "Command41", working(u"eins runter und star")),
      Command15(this, "Command15", working(u"Start")),
      Command9(this, "Command9", working(u"3 start")),
      Command8(this, "Command8", working(u"<Treffer3")),
      Command29(this, "Command29", working(u"Letztes treffer")),
      Command47(this, "Command47", working(u"leer bild")),
      Command48(this, "Command48", working(u"Ladebalcken")),
      Command49(this, "Command49", working()),
      Timer2(this, "Timer2", timer(1000)),
      Timer3(this, "Timer3", timer(1000)),
      Timer4(this, "Timer4", timer(1000)),
      Timer5(this, "Timer5", timer(1000)),
      Timer6(this, "Timer6", timer(3000)),
      Timer7(this, "Timer7", timer(1000)),
      Timer8(this, "Timer8", timer(1000)),
      Timer9(this, "Timer9", timer(3000)),
      Timer10(this, "Timer10", timer(500)),
      mnuDatei(this, "mnuDatei", menu(u"&Datei")),
      StartFenster(this, "StartFenster", menu(u"Start-Fenster", &mnuDatei, u"F11")),
      HilfeFenster(this, "HilfeFenster", menu(u"Sprechendes Hilfe-Femster   [F1]", &mnuDatei)),
      HilfeVorlesen(this, "HilfeVorlesen", menu(u"Hilfetext vorlesen   [F2]", &mnuDatei)),
      HilfeStop(this, "HilfeStop", menu(u"Hilfetext Stop   [F3]", &mnuDatei)),
      AllesStoppen(this, "AllesStoppen", menu(u"Alles Stoppen", &mnuDatei, u"F9")),
      Beenden(this, "Beenden", menu(u"Beenden - [Esc]", &mnuDatei)),
      mnuChat(this, "mnuChat", menu(u"&Chat")),
      ChatStart(this, "ChatStart", menu(u"Start-Morse-Chat", &mnuChat, u"F5")),
      ChatStop(this, "ChatStop", menu(u"Stop-Morse-Chat", &mnuChat, u"F6")),
      MausEinTaster(this, "MausEinTaster", menu(u"Maus auf [1-Taster] setzen", &mnuChat, u"F12")),
      MausMorseTaster(this, "MausMorseTaster",
                      menu(u"Maus auf [Morse-Taster] setzen", &mnuChat, u"Umschalt+F12")),
      MausFrei(this, "MausFrei", menu(u"Maus wieder frei geben", &mnuChat, u"Umschalt+F11")),
      Wiederholen(this, "Wiederholen", menu(u"Wiederholen", &mnuChat, u"F7")),
      PiepseStoppen(this, "PiepseStoppen", menu(u"Piepse Stoppen", &mnuChat, u"F8")),
      mnuFocus(this, "mnuFocus", menu(u"&Focus")),
      FocusSpeicher(this, "FocusSpeicher", menu(u"Kurz-Zeit-Speicher-Liste", &mnuFocus, u"Strg+K")),
      FocusZeichen(this, "FocusZeichen", menu(u"Morse-Zeichen-Liste", &mnuFocus, u"Strg+M")),
      FocusNick(this, "FocusNick", menu(u"Nick-Name", &mnuFocus, u"Strg+N")),
      FocusPunkt(this, "FocusPunkt", menu(u"Punkt Geschwindigkeit ", &mnuFocus, u"Strg+P")),
      FocusStrich(this, "FocusStrich", menu(u"Strich Geschwindigkeit ", &mnuFocus, u"Strg+S")),
      FocusLeer(this, "FocusLeer", menu(u"Leerzeichen Geschwindigkeit", &mnuFocus, u"Strg+L")),
      FocusIntervall(this, "FocusIntervall", menu(u"Chat-Intervall", &mnuFocus, u"Strg+I")),
      mnuOptionen(this, "mnuOptionen", menu(u"&Optionsfelder")),
      Automatischabspielen1(this, "Automatischabspielen1",
                            menu(u"Automatisch abspielen:", &mnuOptionen, u"Strg+D", 1)),
      NickNamesenden2(this, "NickNamesenden2",
                      menu(u"Mit Nick-Name senden", &mnuOptionen, u"Strg+E")),
      MitTon1(this, "MitTon1",
              menu(u"Mit-Ton, bei Punkt oder Strich Eingabe", &mnuOptionen, u"Strg+F", 1)),
      mnuPlus1(this, "mnuPlus1", menu(u" + ")),
      mnuPunkt(this, "mnuPunkt", menu(u"Punkt")),
      mnuStrich(this, "mnuStrich", menu(u"Strich")),
      mnuLeerzeichen(this, "mnuLeerzeichen", menu(u"Leerzeichen")),
      mnuSenden(this, "mnuSenden", menu(u"S&enden")),
      mnuPlus2(this, "mnuPlus2", menu(u" + ")),
      mnuListen(this, "mnuListen", menu(u"L&isten")),
      ListeHoch(this, "ListeHoch",
                menu(u"Morse-Zeichen-Liste nach oben  [Pfeil-Taste]", &mnuListen)),
      ListeRunter(this, "ListeRunter",
                  menu(u"Morse-Zeichen-Liste nach unten  [Pfeil-Taste]", &mnuListen)),
      Sammeln(this, "Sammeln", menu(u"Sammeln-Mitteilungen", &mnuListen, u"Umschalt+F4")),
      LoescheAlles(this, "LoescheAlles",
                   menu(u"Lösche-Zeichen+Mitteilungen", &mnuListen, u"Umschalt+F5")),
      mnuGeschwindigkeit(this, "mnuGeschwindigkeit", menu(u"&Geschwindichkeit")),
      g(this, "g") {
  // The cells of a letter in a row; element 0 is the hidden empty cell they are cleared with.
  Picture5.add(0, hiddenPicture(kEmptyPicture));
  // Cell n sits at 1440 + 480 × (n − 1), so cell 1 is at 1440 and cell 8 at 4800, ending at 5295.
  // At 495 wide, neighbouring cells overlap by 15 twips.
  for (int cell = 1; cell <= 8; ++cell) {
    Design design =
        showing(kEmptyPicture, at(u"", 1440 + 480 * (cell - 1), 360, 495, 255, &Frame1));
    // Each cell gets its own name, "Anzeigefeld 1" to "Anzeigefeld 8".
    design.accessibleName = u"Anzeigefeld " + textOf(cell);
    Picture5.add(cell, design);
  }
  // Seven captions for levels 0 to 6, the same levels as the buttons Command20 to Command23
  // labelled "Stufe &0" to "Stufe &6".
  const char16_t* levels[] = {u"Stufe &0  - Langsam  [Alt+0]",
                              u"Stufe &1  [Alt+1]",
                              u"Stufe &2  [Alt+2]",
                              u"Stufe &3  [Alt+3]",
                              u"Stufe &4  [Alt+4]",
                              u"Stufe &5  [Alt+5]",
                              u"Stufe& 6 -  Schnell  [Alt+6]"};
  // The entry at index `level` becomes item `level` of `g` under the speed menu.
  for (int level = 0; level <= 6; ++level) g.add(level, menu(levels[level], &mnuGeschwindigkeit));

  // Load, Unload and KeyDown go to their handlers. Unload's int argument is not used.
  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  // Start, polling and the store.
  Command39.Click = [this] { Command39_Click(); };
  Command38.Click = [this] { Command38_Click(); };
  Command42.Click = [this] { Command42_Click(); };
  Command28.Click = [this] { Command28_Click(); };
  // A tick presses the hidden Command35, so polling runs through Command35_Click just as a press
  // of that button does.
  Timer6.Tick = [this] { Command35.press(); };
  Command35.Click = [this] { Command35_Click(); };
  Text13.Change = [this] { Text13_Change(); };
  // Text14 has no handler of its own: each change presses the hidden Command41.
  Text14.Change = [this] { Command41.press(); };
  Command41.Click = [this] { Command41_Click(); };
  Text2.Change = [this] { Text2_Change(); };
  List2.Click = [this] { List2_Click(); };
  List2.DblClick = [this] { List2_DblClick(); };
  List2.KeyDown = [this](int& keyCode, int shift) { List2_KeyDown(keyCode, shift); };
  // Focus on the store list shows its item count in Label7, for example "3" for three items.
  List2.GotFocus = [this] { Label7.setCaption(textOf(List2.listCount())); };
  Check2.Click = [this] { Check2_Click(); };
  Text11.Change = [this] { Text11_Change(); };
  // Label16's caption is mirrored into Frame1's caption; both start as "Status:".
  Label16.Change = [this] { Frame1.setCaption(Label16.caption()); };
  // The message box and sending.
  Text12.Change = [this] { Text12_Change(); };
  Text12.KeyPress = [this](int& keyAscii) { Text12_KeyPress(keyAscii); };
  // A one-shot timer: the first tick disables it before hiding Line16, so it does not tick again
  // until enabled.
  Timer10.Tick = [this] {
    Timer10.setEnabled(false);
    Line16.setVisible(false);
  };
  Label15.Click = [this] { Label15_Click(); };
  Command48.Click = [this] { Command48_Click(); };
  Text15.Change = [this] { Text15_Change(); };
  // A double click clears the sample code box.
  Text15.DblClick = [this] { Text15.setText(u""); };
  Check4.Click = [this] { Check4_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  Text18.Change = [this] { Text18_Change(); };
  // Keying.
  Command33.MouseDown = [this](MouseButton button, int, double, double) {
    Command33_MouseDown(button);
  };
  // Releasing any button stops Timer5, whatever button was pressed.
  Command33.MouseUp = [this](MouseButton, int, double, double) { Timer5.setEnabled(false); };
  Timer5.Tick = [this] { Timer5_Tick(); };
  Label12.Click = [this] { Label12_Click(); };
  Label13.Click = [this] { Label13_Click(); };
  Label11.Click = [this] { Label11_Click(); };
  // Clicking "Löschen" empties the message box Text12.
  Label14.Click = [this] { Text12.setText(u""); };
  Label21.Click = [this] { Label21_Click(); };
  Picture7.MouseDown = [this](MouseButton, int, double, double) { Picture7_MouseDown(); };
  Picture7.MouseUp = [this](MouseButton, int, double, double) { Picture7_MouseUp(); };
  Picture7.Click = [this] { Picture7_Click(); };
  Timer8.Tick = [this] { Timer8_Tick(); };
  Picture8.Click = [this] { Picture8_Click(); };
  // A double click on Picture8 inserts a blank sign.
  Picture8.DblClick = [this] { insertSign(u" "); };
  Timer9.Tick = [this] { Timer9_Tick(); };
  Command49.Click = [this] { Command49_Click(); };
  // Playback.
  Command15.Click = [this] { Command15_Click(); };
  List1.Click = [this] { List1_Click(); };
  Text4.Change = [this] { Text4_Change(); };
  Label6.Change = [this] { Label6_Change(); };
  // Each of the three pause timers works as a one-shot. Its tick disables it and then presses the
  // hidden Command9. Text8, Text9 and Text10 are tied to Timer2, Timer3 and Timer4 below.
  for (Timer* step : {&Timer2, &Timer3, &Timer4})
    step->Tick = [this, step] {
      step->setEnabled(false);
      Command9.press();
    };
  Command9.Click = [this] { Command9_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command29.Click = [this] { Command29_Click(); };
  Timer7.Tick = [this] { Timer7_Tick(); };
  // A click on any cell, whatever its index, empties all the cells.
  Picture5.Click = [this](int) { emptyCells(); };
  Command47.Click = [this] { Command47_Click(); };
  Command13.Click = [this] { Command13_Click(); };
  Command16.Click = [this] { Command16_Click(); };
  // Each timing box is bound to its own timer and a prefix naming its pause: dot, dash or gap.
  Text8.Change = [this] { pauseBox_Change(Text8, Timer2, u"Punkt Pause: "); };
  Text9.Change = [this] { pauseBox_Change(Text9, Timer3, u"Strich Pause: "); };
  Text10.Change = [this] { pauseBox_Change(Text10, Timer4, u"Leerzeichen Pause: "); };
  // A key typed into a timing box asks whether to save, before the key changes the text.
  for (TextBox* box : {&Text8, &Text9, &Text10, &Text11, &Text18})
    box->KeyPress = [](int&) { SettingsSavePrompt(); };
  // Menus and hover help are wired last, after every control and timer exists.
  wireMenus();
  wireHover();
}

}  // namespace qkv
