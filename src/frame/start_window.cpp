/*
 * Builds the borderless start window and lays out its controls from Design values made by small
 * helper functions. It wires its own events here and hands the links, the options, the typed
 * commands and the mini chat to four wiring functions. Form_Load shapes the window from its
 * picture, loads the speech page into WebBrowser1, fills the screen size and drive captions, and
 * reads the stored options through the settings window. The player buttons pass their clicks to
 * named elements of that page. Form_QueryUnload records who closed the window in closedByUser_,
 * and Form_Unload reads it to decide whether the program ends.
 */
#include "frame/start_window.h"

#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/morse_layouts.h"
#include "frame/settings_store.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "frame/tray_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

namespace {

// Colour of the name line under the avatar (Label7).
constexpr Color kGrey = 0x00C0C0C0;
// Background of "[Option-schließen]" and of the "Hilfe Beschreibung" button.
constexpr Color kOrange = 0x0080C0FF;
constexpr Color kDesktopBackdrop = 0x00808000;
constexpr int kDropDownList = 2;  // a combo box that offers its entries and takes no typing
constexpr int kOutside = 8400;    // below the window's 7845 twips: never seen
constexpr int kScreenRow = 735;   // the options panel's row of the screen size

// The status line Label16 uses this larger font; most other captions use kSmallBold.
const Font kStatusFont{.name = u"Arial", .points = 12, .bold = true};
const Font kSmallBold{.name = u"Arial", .points = 9.75, .bold = true};

// A player button; its hover writes its name under the avatar.
Design player(int left, int width, int height, const char16_t* toolTip, const char16_t* picture,
              const char16_t* name, Control* container) {
  // Every player button sits in the row at top 3960, the same row as Label7, where their hovers
  // write their names.
  return {.left = left,
          .top = 3960,
          .width = width,
          .height = height,
          .backColor = kBlack,
          .toolTip = toolTip,
          .accessibleName = name,
          .container = container,
          .style = 0,
          .picture = picture,
          .mousePointer = MousePointer::Hand};
}

// A link that opens a mode of the program, drawn on the start picture.
Design modeLink(const char16_t* caption, int left, int top, int width, const char16_t* toolTip,
                Control* container) {
  // Starts from the white-on-black design at 255 high, then makes it bold 9.75 and see-through
  // over the start picture, with its own mouse pointer.
  Design design = whiteOnBlack(caption, left, top, width, 255, container, toolTip);
  design.font = kSmallBold;
  design.transparent = true;
  design.mouseIcon = u"bilder/zeiger.png";
  return design;
}

// The 12-point links one pixel taller than the others, so the whole line shows.
constexpr int kLargeLinkHeight = 270;

// Values of Design::style for captions; a design whose style is never set keeps its default.
constexpr int kRightAligned = 1, kCentred = 2;

Design rightAligned(Design design) {
  design.style = kRightAligned;
  return design;
}

// A link whose caption is centred in its place.
Design centred(Design design) {
  design.style = kCentred;
  return design;
}

// "Hilfe [F1]": larger, yellow.
Design helpLink(Control* container) {
  // At 12 points the modeLink height is too short, so the height is raised to kLargeLinkHeight
  // along with the font.
  Design design = modeLink(u"Hilfe [F1]", 6240, 1890, 1335, u"", container);
  design.font.points = 12;
  design.height = kLargeLinkHeight;
  design.foreColor = kYellow;
  design.style = kCentred;
  return design;
}

// "Quillet": the maker's home page, in the default text colour.
Design makerLink(Control* container) {
  Design design = modeLink(u"Quillet", 4200, 900, 1575, u"", container);
  design.font.points = 12;
  design.height = kLargeLinkHeight;
  design.foreColor = kSystemWindowText;
  design.style = kCentred;
  return design;
}

// "[Option-schließen]": orange, shown while the options panel is open.
Design optionsCloser(Control* container) {
  // Drawn opaque in orange, unlike the other links; Label4_Click shows it and Label26_Click hides
  // it again with the panel.
  Design design = modeLink(u"[Option-schließen]", 6840, 3810, 2055, u"", container);
  design.backColor = kOrange;
  design.transparent = false;
  design.visible = false;
  return design;
}

// "eMail lesen" in the options panel.
Design mailReader(Control* container) {
  Design design = modeLink(u"eMail lesen", 360, 480, 1215, u"", container);
  design.font.points = 8.25;
  return design;
}

// A see-through button over the player strip; its hover writes its name into the status line.
Design stripButton(int left, const char16_t* name, Control* container) {
  // 255 twips square with no picture of its own. Placed at 0, 240, 600 and 960, the four buttons
  // cover the play, pause, resume and stop marks of Picture13's strip.
  return {.left = left,
          .top = 0,
          .width = 255,
          .height = 255,
          .accessibleName = name,
          .transparent = true,
          .container = container};
}

// Only Label32 takes the arrow pointer.
Design withArrow(Design design) {
  design.mousePointer = MousePointer::Arrow;
  return design;
}

// Yellow on black, on the start picture: the options of the typed-command box.
Design yellowOnBlack(const char16_t* caption, int left, int top, int width, Control* container) {
  Design design = whiteOnBlack(caption, left, top, width, 255, container);
  design.foreColor = kYellow;
  return design;
}

// A caption of the mini chat panel, drawn on its picture.
Design panelLabel(const char16_t* caption, int left, int top, int width, Color colour,
                  double points, Control* container) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 255,
          .foreColor = colour,
          .font = {.name = u"Arial", .points = points, .bold = true},
          .transparent = true,
          .container = container};
}

// The maker's name at 12 points, one pixel taller than designed, as the large links are.
Design makerName(Control* container) {
  // The caption starts with three spaces, and the label is centred in its 1695-twip place.
  Design design = panelLabel(u"   Quillet", 360, 2160, 1695, kBlack, 12, container);
  design.height = kLargeLinkHeight;
  return centred(design);
}

// "[&x]": last in the tab order, after the button that lends it its key.
Design closeLabel(Control* container) {
  Design design = panelLabel(u"[&x]", 2400, 2040, 255, kWhite, 8.25, container);
  // Tab index 10000 is above that of every other control here, so Tab reaches it last.
  design.tabIndex = 10000;
  return rightAligned(design);
}

// A button below the window's edge: never seen, it lends a link its access key, and Tab never
// lands on it. Declared in the order in which a shared access key reaches them.
Design outsideButton(const char16_t* caption, int left, int top, int height = 375) {
  // Default height 375; speichern1 and Command4 pass their own. No tab stop, and the access key is
  // not drawn.
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = 1095,
          .height = height,
          .tabStop = false,
          .accessKeyUnseen = true};
}

// A working control below the window's edge: only code reaches it.
Design outsideBox(int left, int top, int width, int height, bool multiLine = false) {
  // Only the tab stop is turned off, so code can still fill and read it.
  return {.left = left,
          .top = top,
          .width = width,
          .height = height,
          .tabStop = false,
          .multiLine = multiLine};
}

}  // namespace

// The client area is 10320 x 7845 twips. Picture1 starts 10 twips above and left of it and is
// 10330 x 7890, so its right edge meets the window's and its bottom runs 35 twips past it. That
// makes it the backdrop that every link is drawn on. keyPreview lets Form_KeyDown see each key
// before the focused control does.
Form1::Form1()
    : Form(kName, {.caption = u"Start Fenster",
                   .clientWidth = 10320,
                   .clientHeight = 7845,
                   .border = BorderStyle::None,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kWhite,
                   .keyPreview = true,
                   .showInTaskbar = false,
                   .picture = u"bilder/start.png"}),
      Picture1(this, "Picture1",
               {.left = -10,
                .top = -10,
                .width = 10330,
                .height = 7890,
                .tabStop = false,
                .backColor = kWhite,
                .accessibleName = u"Start Fenster",
                .picture = u"bilder/start.png"}),
      Picture7(this, "Picture7",
               {.left = 600,
                .top = 1800,
                .width = 1570,
                .height = 1815,
                .tabStop = false,
                .accessibleName = u"Quillet Logo",
                .container = &Picture1,
                .picture = u"bilder/logo.png"}),
      Frame1(this, "Frame1",
             {.left = 650,
              .top = 1800,
              .width = 1620,
              .height = 1815,
              .backColor = kBlack,
              .container = &Picture1}),
      WebBrowser1(this, "WebBrowser1",
                  {.width = 2055,
                   .height = 2775,
                   .backColor = kBlack,
                   .accessibleName = u"Sprecherin",
                   .container = &Frame1}),
      Label7(this, "Label7",
             {.left = 2880,
              .top = 3960,
              .width = 2415,
              .height = 255,
              .foreColor = kGrey,
              .backColor = kBlack,
              .font = kSmallBold,
              .transparent = true,
              .container = &Picture1}),
      Label16(this, "Label16",
              {.caption = u"Hilfe [F1]: Sprechen und Morsendes Hilfe-Fenster öffnen ! Plus "
                          u"[Programm Beschreibung].",
               .left = 4800,
               .top = 4800,
               .width = 4695,
               .height = 2415,
               .foreColor = kYellow,
               .backColor = kBlack,
               .font = kStatusFont,
               .transparent = true,
               .container = &Picture1,
               .mousePointer = MousePointer::Hand}),
      Label21(this, "Label21",
              {.left = 6360,
               .top = 2880,
               .width = 3135,
               .height = 855,
               .foreColor = kRed,
               .backColor = kBlack,
               .transparent = true,
               .container = &Picture1}),
      Check1(this, "Check1",
             whiteOnBlack(u"Fenster in Vordergrund", 960, 7430, 2295, 255, &Picture1,
                          u"Fenster in Vordergrund")),
      Check2(this, "Check2", whiteOnBlack(u"Q-L Logo", 1080, 1120, 1215, 255, &Picture1)),
      Check3(this, "Check3",
             whiteOnBlack(u"&Desktop", 8040, 1890, 1215, 255, &Picture1, u"Desktop verstecken !")),
      Picture10(this, "Picture10",
                {.left = 9350,
                 .top = 1950,
                 .width = 375,
                 .height = 375,
                 .visible = false,
                 .tabStop = false,
                 .container = &Picture1,
                 .picture = u"bilder/desktop.png"}),
      Label5(this, "Label5",
             whiteOnBlack(u"Exit", 8880, 7440, 615, 255, &Picture1, u"ENDE Programm")),
      Label23(this, "Label23", whiteOnBlack(u"[X]", 9720, 1080, 375, 255, &Picture1)),
      Label18(this, "Label18",
              modeLink(u"Morsen+Sprechen       [F5]", 2760, 2400, 2895,
                       u"Morsen+Sprechen: Mit der Maus Morsen und anschließend "
                       u"automatisch über die Sprecherin lesen!",
                       &Picture1)),
      Label1(this, "Label1",
             modeLink(u"Morsen-Audio               [F6]", 2760, 2880, 3015,
                      u"Morsen Audio: Einen Text in Morsecodes umwandeln !", &Picture1)),
      Label6(this, "Label6",
             modeLink(u"Zwischen-Ablage-Morsen [F7]", 720, 4920, 3135,
                      u"Automatisch die Zwischenablage lesen und mit Morsecodes wiedergeben .",
                      &Picture1)),
      Label19(this, "Label19",
              modeLink(u"Diktier Modus Morsen [F8]", 2760, 1920, 3015,
                       u"Über Spracherkennungs  Software im Diktier Modus in Morsecodes "
                       u"wiedergeben!",
                       &Picture1)),
      Label2(this, "Label2",
             modeLink(u"Zwischen-Ablage-Sprechen[F9]", 720, 4440, 3255,
                      u"Automatisch die Zwischenablage über die Sprecherin lesen !", &Picture1)),
      Label9(this, "Label9",
             modeLink(u"Maus Tastatur          [F10]", 720, 5640, 2895, u"", &Picture1)),
      Label8(this, "Label8",
             modeLink(u"2 Kanal-Morsen          [F11]", 2760, 3360, 2895, u"2 Kanal Morsen",
                      &Picture1)),
      Label12(
          this, "Label12",
          modeLink(u"eMail-Schreiben      [F12] ", 720, 6000, 2655, u"eMail schreiben", &Picture1)),
      Label10(this, "Label10", modeLink(u"[ Handicap ? ]", 7920, 2520, 1695, u"", &Picture1)),
      Label31(this, "Label31",
              centred(modeLink(u"[ Morse-Chat ]", 7920, 4140, 1695, u"[Morse-Chat], [Alt+M]-Taste.",
                               &Picture1))),
      Label3(this, "Label3", helpLink(&Picture1)),
      Label17(this, "Label17",
              rightAligned(modeLink(u"[ Hilfsmittel ]", 6360, 2520, 1335, u"", &Picture1))),
      Label14(this, "Label14", makerLink(&Picture1)),
      Picture9(this, "Picture9",
               {.left = 9750,
                .top = 7320,
                .width = 375,
                .height = 375,
                .backColor = kBlack,
                .accessibleName = u"Fenster verstecken",
                .container = &Picture1,
                .picture = u"bilder/verstecken.png"}),
      Label4(this, "Label4", modeLink(u"[Option]", 7560, 3840, 1095, u"Optionen", &Picture1)),
      Label26(this, "Label26", optionsCloser(&Picture1)),
      Label29(this, "Label29",
              centred(modeLink(u"[ Sprechender-Chat ]", 5400, 4140, 2415,
                               u" [ Sprechender-Chat ]-[Alt+S]", &Picture1))),
      Command1(this, "Command1", outsideButton(u"Exit", 4680, 9360)),
      Label20(this, "Label20",
              {.left = 4680,
               .top = 360,
               .width = 735,
               .height = 375,
               .transparent = true,
               .container = &Picture1}),
      Frame2(this, "Frame2",
             {.caption = u"Optionen",
              .left = 10560,
              .top = 2160,
              .width = 3375,
              .height = 1575,
              .foreColor = kYellow,
              .backColor = kBlack,
              .container = &Picture1}),
      Check4(this, "Check4",
             whiteOnBlack(u"Hilfe Text Morsen [F2] !", 120, 240, 3015, 255, &Frame2,
                          u"Hilfe Text Morsen [F2] !")),
      // The screen row lies below "eMail lesen", whose words the check box would cover.
      Check7(this, "Check7",
             whiteOnBlack(u"Bildschirm  Pixel:", 120, kScreenRow, 1815, 255, &Frame2,
                          u"Ihre Bildschirm Auflösung ändern ?")),
      Label22(this, "Label22", whiteOnBlack(u"Breit", 1920, kScreenRow, 495, 255, &Frame2)),
      Label25(this, "Label25", whiteOnBlack(u"x", 2415, kScreenRow, 135, 255, &Frame2)),
      Label24(this, "Label24", whiteOnBlack(u"Hoch", 2550, kScreenRow, 495, 255, &Frame2)),
      // Alt+E shows the settings window also while the panel is parked outside the window.
      Command7(this, "Command7",
               {.caption = u"&Einstellungs-Fenster",
                .left = 1680,
                .top = 1080,
                .width = 1575,
                .height = 375,
                .accessKeyUnseen = true,
                .container = &Frame2}),
      Label13(this, "Label13", mailReader(&Frame2)),
      Check5(this, "Check5", yellowOnBlack(u"&Text sprechen:", 840, 6600, 1575, &Picture1)),
      Check6(this, "Check6", yellowOnBlack(u"&Befehle:", 2520, 6600, 1095, &Picture1)),
      // Graphical, so that it shows its orange.
      Command16(this, "Command16",
                {.caption = u"&Hilfe Beschreibung [Alt+H]",
                 .left = 5520,
                 .top = 7440,
                 .width = 2775,
                 .height = 255,
                 .backColor = kOrange,
                 .container = &Picture1,
                 .style = kGraphicalButton}),
      Picture2(this, "Picture2",
               player(720, 300, 220, u"", u"bilder/play.png", u"Play", &Picture1)),
      Picture3(this, "Picture3",
               player(1080, 200, 225, u"", u"bilder/stop.png", u"Stop", &Picture1)),
      Picture5(this, "Picture5",
               player(1440, 465, 225, u"Nochmal", u"bilder/nochmal.png", u"Nochmal", &Picture1)),
      Picture4(this, "Picture4",
               player(2040, 180, 180, u"Pause", u"bilder/pause.png", u"Pause", &Picture1)),
      Picture6(this, "Picture6",
               player(2400, 375, 245, u"", u"bilder/weiter.png", u"Weiter", &Picture1)),
      Picture11(this, "Picture11",
                {.left = 0,
                 .top = 3360,
                 .width = 2980,
                 .height = 3000,
                 .visible = false,
                 .backColor = kBlack,
                 .toolTip = u"Mit Doppelklick verschwinde ich wieder!",
                 .container = &Picture1,
                 .picture = u"bilder/sp.png"}),
      Text3(this, "Text3",
            {.left = 240,
             .top = 2520,
             .width = 2415,
             .height = 285,
             .backColor = kYellow,
             .font = {.name = u"MS Sans Serif", .points = 8.25, .bold = true},
             .toolTip = u"Kleines Chat Fenster,   exit = beenden",
             .container = &Picture11,
             .mousePointer = MousePointer::Arrow}),
      Label28(this, "Label28", panelLabel(u"[Chat]", 2040, 2280, 615, kYellow, 9.75, &Picture11)),
      // Alt+X reaches `Command9` first, whose focus ends the chat.
      Label30(this, "Label30", closeLabel(&Picture11)),
      Label27(this, "Label27", makerName(&Picture11)),
      Picture12(this, "Picture12",
                {.left = 1200,
                 .top = 1200,
                 .width = 495,
                 .height = 495,
                 .visible = false,
                 .tabStop = false,
                 .container = &Picture11}),
      Picture13(this, "Picture13",
                {.left = 840,
                 .top = 1710,
                 .width = 1215,
                 .height = 255,
                 .tabStop = false,
                 .container = &Picture11,
                 .picture = u"bilder/player.png"}),
      Label32(this, "Label32", withArrow(stripButton(0, u"Play, Nochmal!", &Picture13))),
      Label33(this, "Label33", stripButton(240, u"Pause", &Picture13)),
      Label34(this, "Label34", stripButton(600, u"Weiter", &Picture13)),
      Label35(this, "Label35", stripButton(960, u"Stoppen", &Picture13)),
      Text1(this, "Text1",
            {.caption = kMakerWebAddress,
             .left = 840,
             .top = 6900,
             .width = 2715,
             .height = 300,
             .foreColor = kWhite,
             .backColor = kBlack,
             .font = {.name = u"MS Sans Serif", .points = 12, .bold = true},
             .toolTip = u"Textfeld für: URL, Programm Befehle, Geschriebener Text sprechen nach "
                        u"Enter-Klick.",
             .accessibleName = u"Eingabe",
             .borderless = true,
             .container = &Picture1}),
      // The drive search lies below the window's edge, where the user can reach it by no key.
      Frame5(this, "Frame5",
             {.caption = u"Laufwerk-Dateien-Suchen",
              .left = 480,
              .top = 8160,
              .width = 2535,
              .height = 1215}),
      Drive1(this, "Drive1",
             {.left = 120,
              .top = 240,
              .width = 2295,
              .height = 315,
              .tabStop = false,
              .container = &Frame5,
              .style = kDropDownList}),
      Command8(this, "Command8",
               {.caption = u"Suchen",
                .left = 120,
                .top = 720,
                .width = 1095,
                .height = 375,
                .tabStop = false,
                .toolTip = u"Laufwerk-Dateien-Suchen",
                .container = &Frame5}),
      Dir1(this, ControlKind::FolderList, "Dir1", outsideBox(6960, 8280, 1815, 1215)),
      Command10(this, "Command10", outsideButton(u"&option", 4080, 8040)),
      Command11(this, "Command11", outsideButton(u"&optionzu", 3240, 8040)),
      Command3(this, "Command3", outsideButton(u"[ &Sprechender-Chat ]", 8520, 8280)),
      Command6(this, "Command6", outsideButton(u"[ &Morse-Chat ]", 8520, 8760)),
      Command9(this, "Command9", outsideButton(u"chat zu &x", 3240, 9000)),
      speichern1(this, "speichern1", outsideButton(u"speichern", 3240, kOutside, 315)),
      Command4(this, "Command4", outsideButton(u"LESEN", 3240, 8760, 255)),
      List1(this, "List1", outsideBox(4560, 8280, 2295, 255)),
      Text2(this, "Text2", outsideBox(4560, 8760, 2295, 1095, true)) {
  // Event wiring follows construction, so every control named in a handler already exists.
  Load = [this] { Form_Load(); };
  Paint = [this] { Form_Paint(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  // Unload is not cancelled here; the handler only records the unload mode for Form_Unload.
  QueryUnload = [this](int&, UnloadMode mode) { Form_QueryUnload(mode); };
  Unload = [this](int&) { Form_Unload(); };
  Check1.Click = [this] { Check1_Click(); };
  Check2.Click = [this] { Check2_Click(); };
  Check3.Click = [this] { Check3_Click(); };
  Check3.MouseDown = [this](MouseButton button, int, double, double) { Check3_MouseDown(button); };
  Check3.MouseMove = [this](MouseButton, int, double, double) { Check3_MouseMove(); };
  // When the Desktop box loses the focus, it hands it on to the input box Text1.
  Check3.LostFocus = [this] { Text1.setFocus(); };
  Check4.Click = [this] { Check4_Click(); };
  Check1.MouseMove = [this](MouseButton, int, double, double) {
    // The sentence follows Check1's value at hover time, ticked meaning the window stays in front.
    Label16.setCaption(Check1.value() == 1 ? u"Fenster nach vorne." : u"Fenster nach hinten.");
  };
  Check2.MouseMove = [this](MouseButton, int, double, double) {
    setHelpLine(Check2.value() == 1
                    ? u"Sie sehen zur Zeit links oben, das Logo von Quillet!"
                    : u"Sie sehen zur Zeit links oben, die Sprecherin von Quillet!");
  };
  // "[X]" shows only a sign: its sentence is also its name.
  Label23.setHelpSentence(u"Programm beenden. Exit! [Esc]");
  // Hovering the "[X]" sign lights the "Exit" caption red, not the sign itself.
  Label23.MouseMove = [this](MouseButton, int, double, double) {
    Label5.setForeColor(kRed);
    Label16.setCaption(Label23.helpSentence());
  };
  Label5.Click = [this] { exitProgram(); };
  Label23.Click = [this] { exitProgram(); };
  // The wiring functions overwrite no handler set above; each one wires its own controls.
  wireLinks();
  wireOptions();
  wireTypedCommands();
  wireMiniChat();
  Command1.Click = [this] { Command1_Click(); };
  // The window has no border, so a left-button press on the backdrop, on Label20, or on the two
  // screen-size captions drags it.
  for (Control* handle : std::initializer_list<Control*>{&Picture1, &Label20, &Label22, &Label24})
    handle->MouseDown = [this](MouseButton button, int, double, double) {
      if (button == MouseButton::Left) MoveWindow(*this);
    };
  // A click speaks the status line; each change of its caption is handed to setHelpLine as well.
  Label16.Click = [this] { Label16_Click(); };
  Label16.Change = [this] { Label16_Change(); };
  // There are two sets of player buttons. Picture2 to Picture6 write their names into Label7, and
  // the strip buttons Label32 to Label35 write theirs into Label16. Both press the same speech
  // page elements: Hilfe (play), stop, Nochmal, pause and Weiter.
  playerButton(Picture2, u"Hilfe", Label7);
  playerButton(Picture3, u"stop", Label7);
  playerButton(Picture5, u"Nochmal", Label7);
  playerButton(Picture4, u"pause", Label7);
  playerButton(Picture6, u"Weiter", Label7);
  playerButton(Label32, u"Hilfe", Label16);
  playerButton(Label33, u"pause", Label16);
  playerButton(Label34, u"Weiter", Label16);
  playerButton(Label35, u"stop", Label16);
  // speichern1 and Command4 sit below the window's edge: Command4 fills List1 and then presses
  // speichern1.
  speichern1.Click = [this] { speichern1_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

// ---- Start-up ----

void Form1::Form_Load() {
  guard([&] {
    // White pixels of the start picture are cut away. If no region comes back, setShape gets a
    // null pointer.
    const auto region =
        RegionFromBitmap(platform().folders.programFolder() / toUtf8(picture()), kWhite);
    platform().windows.setShape(*this, region ? &*region : nullptr);
  });
  // The speech page is loaded from the "sp" folder inside the program folder.
  WebBrowser1.navigate(fromUtf8((platform().folders.programFolder() / "sp").string()));
  guard([] {
    form<zeichen>().show();
    form<zeichen>().setVisible(false);
  });
  guard([&] {
    // The width and height captions are read later by the Check7 hover and by Check7_Click, which
    // uses the width as the window's left.
    const ScreenMode screen = platform().display.currentMode();
    Label22.setCaption(textOf(screen.width));
    Label24.setCaption(textOf(screen.height));
  });
  // Each mounted file system becomes an entry of the drive list.
  for (const auto& mounted : platform().folders.mountedFileSystems())
    Drive1.addItem(fromUtf8(mounted.string()));
  // The search starts at the root of the file system.
  Dir1.setPath(u"/");
  // Asked before the next line uses the settings window, so it reflects the state before this
  // load.
  const bool settingsRead = runtime().isOpen<Form2>();
  form<Form2>().Command1.press();
  // A start window created anew takes its own stored options; the others were read before.
  if (settingsRead) loadSettingsOf(kName, form<Form2>().Text1.text());
  // The settings window is pressed and then hidden, so it never stays on screen at start-up.
  form<Form2>().setVisible(false);
}

void Form1::Form_Paint() {
  // Each paint applies Check1: ticked passes -1, unticked passes 0.
  SetTopMost(*this, Check1.value() == 1 ? -1 : 0);
}

// ---- Options ----

// The window steps one twip aside and shows again, so the next paint applies the option.
void Form1::Check1_Click() {
  hide();
  // Ticking moves the window by +1,+1 and unticking by -1,-1. From left 500 and top 300, a tick
  // gives 501,301 and an untick returns it to 500,300.
  const int step = Check1.value() == 1 ? 1 : -1;
  move(left() + step, top() + step);
  show();
  // Every option change here ends with the save prompt.
  SettingsSavePrompt();
}

void Form1::Check2_Click() {
  if (Check2.value() == 1) {
    // At 15000 twips Frame1, which holds the speaker browser, lies outside the picture, leaving
    // Picture7's logo visible. At 650 it covers the logo again.
    Frame1.setLeft(15000);
    Label7.setCaption(u"Quillet: Logo");
  } else {
    Frame1.setLeft(650);
    Label7.setCaption(u"Quillet: Sprecher");
  }
  SettingsSavePrompt();
}

void Form1::Check3_Click() {
  if (Check3.value() == 1) {
    HideDesktop();
    Label16.setCaption(
        u"Desktop verstecken: Der Desktop ist versteckt! Hintergrundfarbe ändern mit "
        u"Maus-Rechts-Klick!");
  } else {
    ShowDesktop();
    Label16.setCaption(u"Desktop verstecken: Der Desktop ist sichtbar ! ");
  }
  SettingsSavePrompt();
}

// The backdrop that stands in for the desktop takes its colour from the user.
void Form1::Check3_MouseDown(MouseButton button) {
  // Only a right-button press offers the colour; a left press goes on to the normal click.
  if (button == MouseButton::Right) platform().desktop.offerBackdropColor();
}

void Form1::Check3_MouseMove() {
  if (Check3.value() == 1) {
    Label16.setCaption(
        u"Desktop verstecken: Der Desktop ist versteckt! Hintergrundfarbe ändern mit "
        u"Maus-Rechts-Klick, [Farbe:]-Wählen! Mit Klick auf das Desktop-Symbol, gleich neben "
        u"dem [Start]-Menü an Ihrem linken unteren Bildschirm Rand. Kann zwischen Desktop und "
        u"dem Programm mit Klick gewechselt werden !");
    // Picture10, the desktop symbol, shows only while the desktop is hidden; Picture1_MouseMove
    // hides it again.
    Picture10.setVisible(true);
  } else {
    Picture10.setVisible(false);
    Label16.setCaption(u"Desktop verstecken: Der Desktop ist sichtbar !");
  }
  Check3.setForeColor(kYellow);
  Label21.setCaption(u"Programm Befehle:   dv = Desktop verstecken. dve = wieder sichtbar");
}

// The help line as Morse: the help window's own option carries it, and that one prompts.
void Form1::Check4_Click() {
  // F2 in Form_KeyDown reads the help window's Check2 to choose between Morse and speech, so this
  // box only mirrors its value there.
  form<hilfe1>().Check2.setValue(Check4.value() == 1 ? 1 : 0);
}

void Form1::HideDesktop() {
  platform().desktop.hide(kDesktopBackdrop);
  Check3.setToolTip(u"Der Desktop ist   versteckt!");
  setHelpLine(u"Desktop verstecken: Der Desktop ist versteckt!");
}

void Form1::ShowDesktop() {
  platform().desktop.show();
  Check3.setToolTip(u"Der Desktop ist nun sichtbar !");
  setHelpLine(u"Desktop verstecken: Der Desktop ist sichtbar !");
}

void Form1::ChangeScreenResolution(int width, int height) {
  platform().display.changeMode({width, height, 85});
}

// ---- Speech ----

void Form1::Label16_Click() {
  // The braces make a list with one entry, the status line's current caption.
  SpeechPageCall({Label16.caption()});
}

void Form1::Label16_Change() {
  setHelpLine(Label16.caption());
}

// The hover writes the button's name, the one a screen reader calls it by.
void Form1::playerButton(Control& button, const char16_t* element, Label& nameLabel) {
  // The element text is captured by pointer and the name label by reference; both outlive the
  // handler. The name is copied when wired, so a later change to the accessible name is not shown.
  button.Click = [element] { clickSpeechPage(element); };
  button.MouseMove = [&nameLabel, name = button.accessibleName()](
                         MouseButton, int, double, double) { nameLabel.setCaption(name); };
}

void Form1::speichern1_Click() {
  // Each entry of List1 is passed in a single call.
  SpeechPageCall(List1.items());
}

// Reads the clipboard as it is now, so each press speaks the text just copied.
void Form1::Command4_Click() {
  // The clipboard text goes into Text2 and becomes the only entry of List1. speichern1 then speaks
  // it, and List1 and Text2 are emptied, so the next press speaks only newly copied text.
  Text2.setText(platform().clipboard.text());
  List1.addItem(Text2.text());
  speichern1.press();
  List1.clear();
  Text2.setText(u"");
}

// ---- Exits ----

void Form1::exitProgram() {
  // unload runs Form_Unload, which clears the Desktop box and restores the screen mode before the
  // program ends.
  unload();
  endProgram();
}

void Form1::Command1_Click() {
  // Unlike exitProgram, this also shows the desktop again first.
  closeForExit();
  endProgram();
}

void Form1::closeForExit() {
  Check3.setValue(0);
  ShowDesktop();
  unload();
}

// Without a notification area nothing could bring the program back: closing the start window
// ends it, as "Exit" does.
void Form1::Form_QueryUnload(UnloadMode mode) {
  // Unloads started by code, as in exitProgram and closeForExit, set this to false, so Form_Unload
  // leaves the ending to them.
  closedByUser_ = mode != UnloadMode::Code;
}

// Closing never refuses: the desktop shows again and the screen gets back the mode it had
// before this run changed it.
void Form1::Form_Unload() {
  Check3.setValue(0);
  platform().display.restoreMode();
  if (closedByUser_ && !platform().tray.available()) endProgram();
}

void showStartWindow() {
  form<Form1>().show();
}

}  // namespace qkv
