// The Morse window's control table. Places are twips in the client area, or in the frame or
// picture box that holds the control; controls beyond the client width 9750 are working controls
// that the user never sees.
#include "morse/morse_window.h"

#include <algorithm>

#include "frame/maker_addresses.h"
#include "morse/morse_look.h"

namespace qkv {

using namespace morse_look;

namespace {

// 10320 lies beyond the client width 9750 given to the form, so a control with this left edge
// starts 570 twips outside the visible area. parameter() uses it, and so do most working buttons
// and List3, Text8, Text10 and Command8.
constexpr int kOutside = 10320;  // left of the working controls
// In this file it is Combo1's back colour and nothing else.
constexpr Color kDarkGrey = 0x00404040;
// It goes into Design::style, the same field that graphical() sets to 1. Text15 is the one control
// given this value.
constexpr int kCentred = 2;         // a one-line box's text in the middle
// runterT, the last button of the letter panel's top row, starts at 8880, so letterButton() makes
// it 9615 - 8880 = 735 wide. Text7 and briefkopf also end here (120 + 9495 = 9615), and so does
// zutext (9240 + 375).
constexpr int kLetterRight = 9615;  // the right edge of the letter box and of its "zu"

// Every helper below starts from this. Only position, size and container are set; all other Design
// fields keep their defaults. A null container places the control in the form's client area.
Design place(int left, int top, int width, int height, Control* container = nullptr) {
  return {.left = left, .top = top, .width = width, .height = height, .container = container};
}

// Adds a caption to place(). graphical(), parameter(), letterButton(), workingButton(),
// gapCaption() and styleButton() all build on it.
Design captioned(const char16_t* caption, int left, int top, int width, int height,
                 Control* container = nullptr) {
  Design design = place(left, top, width, height, container);
  design.caption = caption;
  return design;
}

// A graphical button: it shows its own back colour.
Design graphical(const char16_t* caption, int left, int top, int width, int height,
                 Color back = kSystemButtonFace, Control* container = nullptr) {
  // Because container comes after back, a caller that wants a container with the usual face colour
  // must still name kSystemButtonFace, as tonan and Tonaus do.
  Design design = captioned(caption, left, top, width, height, container);
  design.backColor = back;
  // playbackButton() sets this same style 1 directly, since it does not go through graphical().
  design.style = 1;
  return design;
}

// The whole font is replaced, so a font name set earlier is lost. Text7 and briefkopf set their
// named font after the helpers have run, and styleButton() sets its own font after captioned().
Design bold(Design design, double points) {
  design.font = {.points = points, .bold = true};
  return design;
}

Design withBack(Design design, Color back) {
  design.backColor = back;
  return design;
}

// value is the same field that range() fills, so calling range() after ticked() would overwrite
// the tick. For check boxes and option entries, 1 marks the ticked state.
Design ticked(Design design) {
  design.value = 1;
  return design;
}

Design withTip(Design design, const char16_t* toolTip) {
  design.toolTip = toolTip;
  return design;
}

// Only visibility changes; place, caption, tip and tick stay in the design. Check12, for example,
// keeps both its tip and its tick while hidden.
Design hidden(Design design) {
  design.visible = false;
  return design;
}

// Min, max and start value go in together. For example, HScroll1 spans 1000 to 6000 and starts at
// 3000, and Slider2 spans 0 to 9 and starts at 0.
Design range(Design design, int min, int max, int value) {
  design.min = min;
  design.max = max;
  design.value = value;
  return design;
}

// Gives these controls the places they hold among themselves in the tab order, in the order
// listed; the controls around them keep theirs.
void inTabOrder(std::initializer_list<Control*> controls) {
  // Collects the tab indices that the listed controls already hold, before any of them is changed.
  std::vector<int> places;
  for (Control* control : controls) places.push_back(control->tabIndex());
  // Sorting hands the lowest index to the first control listed. Three controls listed A, B, C
  // holding 7, 3 and 5 end with A at 3, B at 5 and C at 7. The set of indices is unchanged, so no
  // control outside the list is displaced.
  std::sort(places.begin(), places.end());
  auto place = places.begin();
  // Walks the list in the same order as the first loop. places holds exactly one entry per listed
  // control, so the iterator stops at its end; an empty list changes nothing.
  for (Control* control : controls) control->setTabIndex(*place++);
}

// A working control out of view: only code reaches it, Tab never lands on it.
// A control that shows no words of its own, called by what it is.
Design named(const char16_t* name, Design design) {
  // Sets only the accessible name and leaves any caption as it is. It is used for boxes and frames
  // without words of their own, such as TextM, Text7 and the tab traps.
  design.accessibleName = name;
  return design;
}

// Clears only the tab stop. Staying out of view depends on the place the caller gives: kOutside,
// or a top below the client height 3735, such as Command4's 6600.
Design working(Design design) {
  design.tabStop = false;
  return design;
}

// A tab trap that is never seen: it hands the focus on to `target` as soon as Tab brings it there,
// so Tab reaches it while the target can be seen.
Design tabTrap(Design design, Control* target) {
  // Marks the trap with its target; framauf sets the same field by hand. The traps built here
  // point to mausLR, Text9, kopf and kopfeinlesen.
  design.tabStopUnseenBeside = target;
  return design;
}

Design parameter(const char16_t* text, int top) {
  // Every parameter box is 615 by 285 at kOutside and off the tab order. Text2 to leee are stacked
  // 360 twips apart, from top 2040 to 3480.
  return working(captioned(text, kOutside, top, 615, 285));
}

// A button of the letter panel, light grey like the list's buttons. The design gives only where
// each begins: each reaches the next one's left edge, so that none lies over another's caption.
Design letterButton(const char16_t* caption, int left, int top, int nextLeft, Control* panel) {
  // The width comes from the next button's left edge: textrueck at 3360 with nextLeft 4440 is 1080
  // wide, and links at 6840 with 7440 is 600 wide. A nextLeft not greater than left gives no
  // positive width. Height is 255 and the back colour kListGrey, though a later bold() can still
  // change the font, as briefenter shows.
  return withBack(captioned(caption, left, top, nextLeft - left, 255, panel), kListGrey);
}

Design workingButton(const char16_t* caption, int left, int top) {
  // Every working button is 1095 by 375 and off the tab order; the caller picks the place.
  // Command22 to Command17 are stacked 400 apart at kOutside, from top 9200 to 13200.
  return working(captioned(caption, left, top, 1095, 375));
}

Design playbackButton(const char16_t* caption, int left, const char16_t* toolTip, Control* panel) {
  // Built directly rather than through graphical(): top 240 inside the panel, 1095 by 495, kYellow
  // back, bold 9.75, and style 1 as a graphical button. Command19 stands at left 120 and Command18
  // at 2520.
  return {.caption = caption,
          .left = left,
          .top = 240,
          .width = 1095,
          .height = 495,
          .backColor = kYellow,
          .font = {.points = 9.75, .bold = true},
          .toolTip = toolTip,
          .container = panel,
          .style = 1};
}

// A channel's attenuation, out of view: 32767 minus its value is the channel's volume word.
Design volumeScroll(int left) {
  // Both channels start at 10000 within the full 16-bit signed range. By the rule above, that
  // gives a volume word of 32767 - 10000 = 22767; at 32767 the word is 0, and at -32768 it is
  // 65535.
  Design design = working(range(place(left, 1800, 255, 1215), -32768, 32767, 10000));
  // A small step moves 20 and a large step 1000, so 50 small steps make one large one.
  design.smallChange = 20;
  design.largeChange = 1000;
  return design;
}

// The letter and word gaps as seconds, shown beside the controls that set them.
Design gapCaption(const char16_t* seconds, int top, Control* panel) {
  // The caption is the gap in seconds itself, at left 8280, just left of Combo1 at 8760. Label19's
  // 0.1 sits at top 2550 in the row of Label15, the letter gap; Label20's 0.01 sits at 2280 in the
  // row of Label21, the word gap.
  return bold(captioned(seconds, 8280, top, 375, 255, panel), 8.25);
}

// An indicator light of the panel that an opto-electronic pick-up reads: white while it plays.
Design light(int left, int top, int width, int height, const char16_t* toolTip, Control* panel) {
  // The place is relative to the picture box. In Picture1, which is 1455 by 495, Label18 at 1200
  // and 255 wide reaches the right edge and spans the full height.
  return withBack(withTip(place(left, top, width, height, panel), toolTip), kWhite);
}

Design styleButton(const char16_t* caption, int left, int top, int width, int height,
                   bool boldCaption, const char16_t* toolTip, Control* panel,
                   double points = 9.75) {
  // The font is set after captioned(), so the bold flag comes from boldCaption and not from
  // bold(). points defaults to 9.75; only the Trommel entry passes 8.25.
  Design design = withTip(captioned(caption, left, top, width, height, panel), toolTip);
  design.font = {.points = points, .bold = boldCaption};
  design.mouseIcon = u"bilder/zeiger.png";  // the program's own pointer
  return design;
}

}  // namespace

// The client area is 9750 by 3735, the same height as kAudioPanelHeight. Frame8, at 0,0 and 9735
// wide, covers that height, while Frame3, Frame2, Frame5Brief, Frame6 and FrameH begin at tops of
// 4440 or more, below it. The body then fills the option groups, fixes two tab rings, sets the
// caret and calls the ten wire steps.
morse::morse()
    : Form(kName, {.caption = u"Kelpatur Audio",
                   .clientWidth = 9750,
                   .clientHeight = 3735,
                   .border = BorderStyle::FixedSingle,
                   .keyPreview = true}),
      Text1(this, "Text1",
            [] {
              // The design text is the Morse line's starting content; the constructor body puts
              // the caret after its last character. At 9735 wide, the line matches the panel
              // frames.
              Design d = bold(captioned(u" .... .- .-.. .-.. --- ", 0, 0, 9735, 525), 18);
              d.backColor = kFocus;
              d.tabIndex = 1;  // behind the playback box, which a new window shows first
              d.accessibleName = u"Morse Code Feld";
              return d;
            }()),
      List1(this, "List1",
            [] {
              // List1 is 8895 wide. Its buttons, hoch to speichernList2, stand at 9000 and are 735
              // wide, so they end at 9735; their tops run from 600 to 1560 in steps of 240.
              Design d = withTip(bold(place(0, 600, 8895, 1560), 12), u"Liste");
              d.backColor = kListGrey;
              return d;
            }()),
      hoch(this, "hoch", withBack(captioned(u"hoch", 9000, 600, 735, 255), kListGrey)),
      runter(this, "runter", withBack(captioned(u"runter", 9000, 840, 735, 255), kListGrey)),
      ausListeentfern(this, "ausListeentfern",
                      withBack(captioned(u"lösche", 9000, 1080, 735, 255), kListGrey)),
      druckL1(this, "druckL1", withBack(captioned(u"A-Druck", 9000, 1320, 735, 255), kListGrey)),
      speichernList2(this, "speichernList2",
                     withBack(bold(captioned(u"lese", 9000, 1560, 735, 255), 8.25), kListGrey)),
      Command3(this, "Command3", captioned(u"&Clear", 720, 2160, 615, 375)),
      leer(this, "leer", graphical(u"Lösch", 0, 2160, 615, 375)),
      rueck(this, "rueck", graphical(u"&Rückgänig", 1440, 2160, 1095, 375)),
      punkt1(this, "punkt1", bold(graphical(u"Punkt .", 2640, 2160, 1095, 375, kWhite), 12)),
      strich(this, "strich", bold(graphical(u"Strich -", 3720, 2160, 1095, 375, kWhite), 12)),
      Text1Be(this, "Text1Be",
              [] {
                // The command box shows kRed text on white and carries an accessible name as well
                // as its caption.
                Design d = withBack(bold(captioned(u"Befehle", 0, 2520, 2655, 375), 8.25), kWhite);
                d.foreColor = kRed;
                d.accessibleName = u"Befehlsfeld";
                return d;
              }()),
      Command6(this, "Command6", hidden(graphical(u"zu", 1440, 2880, 1095, 375, kPink))),
      Command5(this, "Command5", graphical(u"3-Tasten", 1320, 2880, 1335, 375, kWhite)),
      Label11(this, "Label11",
              withBack(bold(captioned(u"     [ - ]", 0, 2880, 1335, 375), 13.5), kRed)),
      eintasteAUS(this, "eintasteAUS",
                  bold(graphical(u"Strich [ - ]", 0, 2880, 1335, 375, kOrange), 8.25)),
      eintaste(this, "eintaste",
               bold(graphical(u"1-Taste [ . ]", 0, 2880, 1335, 375, kWhite), 8.25)),
      Label4(this, "Label4",
             [] {
               // Label4 has no caption, so its accessible name is the only words that describe it.
               Design d = bold(place(0, 3240, 2775, 855), 8.25);
               d.foreColor = 0x000000C0;
               d.accessibleName = u"Gesammelte Texte";
               return d;
             }()),
      Shape1(this, "Shape1", hidden(place(3240, 2880, 855, 495))),
      Shape2(this, "Shape2", hidden(place(8040, 2160, 855, 255))),
      Shape4(this, "Shape4", hidden(place(3000, 1200, 375, 255))),
      Shape5(this, "Shape5", hidden(place(2880, 4800, 735, 375))),
      Shape7(this, "Shape7", hidden(place(6960, 7440, 735, 255))),
      Shape8(this, "Shape8", hidden(place(2880, 1560, 615, 255))),
      Shape9(this, "Shape9", hidden(place(360, 2880, 735, 375))),
      Frame4(this, "Frame4",
             [] {
               // Frame4 holds PictureM, which holds mausLR; each place inside is relative to its
               // holder.
               Design d = place(2760, 2520, 1935, 1455);
               d.borderless = true;
               return d;
             }()),
      PictureM(this, "PictureM",
               [this] {
                 // PictureM at 120,120 is 1695 by 1275. mausLR inside it is 1575 by 1215 at 0,0,
                 // so 120 twips of kPink show to its right and 60 below it.
                 Design d = place(120, 120, 1695, 1275, &Frame4);
                 d.backColor = kPink;
                 d.accessibleName = u"Rahmen der Morsetaste";
                 return d;
               }()),
      mausLR(this, "mausLR",
             bold(graphical(u"Maus Links . Rechts -", 0, 0, 1575, 1215, kWhite, &PictureM), 13.5)),
      FrameTon(this, "FrameTon", captioned(u"[Piepton-Einstellung]", 4800, 2160, 1815, 1335)),
      Check1(this, "Check1", ticked(captioned(u"Punkt", 120, 600, 735, 255, &FrameTon))),
      Check2(this, "Check2", ticked(captioned(u"Strich", 960, 600, 735, 255, &FrameTon))),
      Check3(this, "Check3", ticked(captioned(u"Leerzeichen", 120, 960, 1215, 255, &FrameTon))),
      tonan(this, "tonan",
            bold(graphical(u"Piep-Ton-&Ein !", 120, 240, 1575, 255, kSystemButtonFace, &FrameTon),
                 8.25)),
      Tonaus(this, "Tonaus",
             bold(graphical(u"Piep-&Ton-Aus !", 120, 240, 1575, 255, kSystemButtonFace, &FrameTon),
                  8.25)),
      Frame1(this, "Frame1", captioned(u"Option", 6720, 2160, 3015, 2175)),
      Option1(this, "Option1"),
      tabulatorForm(this, "tabulatorForm",
                    graphical(u"Auswahl &1", 1200, 0, 1095, 255, 0x00C0C0C0, &Frame1)),
      zurueckmaus2(this, "zurueckmaus2",
                   graphical(u"A-zu", 2280, 0, 735, 255, 0x00C0C0C0, &Frame1)),
      tabformhilfe(this, "tabformhilfe",
                   tabTrap(captioned(u"tabformhilfe", 11160, 4200, 1095, 375), &mausLR)),
      TS(this, "TS", captioned(u"Stop", 2520, 1600, 480, 255, &Frame1)),
      Label1(this, "Label1",
             bold(captioned(u"Leerzeichen Geschwindigkeit:", 120, 680, 2775, 255, &Frame1), 8.25)),
      HScroll2(this, "HScroll2", range(place(120, 880, 2655, 255, &Frame1), 320, 5000, 1500)),
      SpeedLabel(
          this, "SpeedLabel",
          bold(captioned(u"Übersetzung-Geschwindigkeit:", 120, 1140, 2655, 255, &Frame1), 8.25)),
      HScroll1(this, "HScroll1", range(place(120, 1340, 2655, 255, &Frame1), 1000, 6000, 3000)),
      Label5(this, "Label5", captioned(u"Automatische-Auswahl:", 120, 1600, 2295, 255, &Frame1)),
      HScroll3(this, "HScroll3", range(place(120, 1850, 2655, 255, &Frame1), 10, 8000, 1000)),
      fensterschlissen(this, "fensterschlissen",
                       graphical(u"X", 2750, 1850, 255, 255, kRed, &Frame1)),
      hilfe2(this, "hilfe2", graphical(u"Hilfe", 0, 4080, 495, 255, kOrange)),
      Alphabet(this, "Alphabet", captioned(u"Morse-Alphabet", 480, 4080, 1335, 255)),
      befehlebutt(this, "befehlebutt", graphical(u"Befehle:", 1800, 4080, 855, 255, kOrange)),
      Check4(this, "Check4",
             [] {
               // Ticked at start, like Check9 in the audio panel, which carries the same caption.
               Design d = ticked(captioned(u"Fenster in Vordergrund", 2760, 4080, 1905, 255));
               d.captionLeft = true;
               return d;
             }()),
      brief(
          this, "brief",
          withBack(bold(captioned(u"&Briefschreiben: ", 4800, 3970, 1575, 315), 8.25), kListGrey)),
      bzu(this, "bzu", withBack(captioned(u"zu", 6360, 3970, 375, 315), kListGrey)),
      Label3(this, "Label3", captioned(kMakerWebAddress, 4800, 3720, 1455, 255)),
      mail(this, "mail", captioned(kMakerMailAddress, 4800, 3550, 1815, 200)),
      Frame3(this, "Frame3",
             bold(captioned(u"Manuelle Eingabe über die Tastatur oder über Drei Tasten Maus !", 0,
                            4440, 9735, 975),
                  8.25)),
      Picture1M(this, "Picture1M",
                [this] {
                  // Picture1M is 830 by 550 and holds dreitastmaus, 735 by 495 at 0,0, leaving 95
                  // and 55 twips of kPink around it.
                  Design d = withBack(place(2880, 240, 830, 550, &Frame3), kPink);
                  d.accessibleName = u"Rahmen der 3-Maus";
                  return d;
                }()),
      dreitastmaus(this, "dreitastmaus",
                   withTip(bold(graphical(u"3-Maus", 0, 0, 735, 495, kWhite, &Picture1M), 8.25),
                           u"3 Tasten Maus !Zeichen Rückgängig machen  3 Sekunden linke "
                           u"Maustaste gedrückt halten!")),
      dreimauszu(this, "dreimauszu",
                 tabTrap(captioned(u"dreimauszu", 5040, 360, 615, 195, &Frame3), &Text9)),
      Text6(this, "Text6", withBack(bold(place(3720, 240, 5895, 555, &Frame3), 18), kFocus)),
      Text9(this, "Text9",
            withTip(bold(place(120, 360, 2655, 345, &Frame3), 12), u"xdruck Brief ausdrucken!")),
      Option3(this, "Option3"),
      Label8(this, "Label8",
             [this] {
               // It has the same left and width as Text6 (3720 and 5895), so it lines up with that
               // box. It has no caption at design time.
               Design d = place(3720, 760, 5895, 255, &Frame3);
               d.foreColor = 0x00FF0000;
               d.transparent = true;
               return d;
             }()),
      Frame2(this, "Frame2",
             captioned(u"Eingabe über Numerische Tastatur:  Strich = [Einfg], Punkt = [Entf],  "
                       u"Leerzeichen = [ 3 ] , Rückgängig =[ 1 ], Lesen = [ Enter ] !",
                       0, 5520, 9735, 855)),
      TextM(this, "TextM",
            named(u"Ziffernblock-Eingabe",
                  withBack(bold(place(2640, 360, 375, 405, &Frame2), 8.25), 0x008080FF))),
      TextMM(this, "TextMM",
             [this] {
               // TextMM's caption is a single space in bold 24. named() supplies the accessible
               // name, and borderless is set after the helpers have run.
               Design d = named(
                   u"Ziffernblock-Zeile",
                   withBack(bold(captioned(u" ", 3360, 240, 6255, 540, &Frame2), 24), 0x00C0FFFF));
               d.borderless = true;
               return d;
             }()),
      eintasteLeer(this, "eintasteLeer", captioned(u"leer", 1800, 0, 855, 615, &Frame2)),
      // Below the window even at the keypad's height: the keyboard finds it, from the keying area.
      framauf(this, "framauf",
              [this] {
                // Sets the trap field directly instead of through tabTrap(), with the same effect:
                // when Tab reaches framauf, the focus passes on to Command5.
                Design d = captioned(u"Manuell Num", 480, 360, 1335, 375, &Frame2);
                d.tabStopUnseenBeside = &Command5;
                return d;
              }()),
      zu1(this, "zu1", captioned(u"zu", -240, 240, 1335, 375, &Frame2)),
      Label2(this, "Label2",
             [] {
               // Label2 starts at top 5400, below the client height 3735, with a transparent back
               // and kRed text.
               Design d = bold(place(120, 5400, 2655, 375), 12);
               d.foreColor = kRed;
               d.transparent = true;
               return d;
             }()),
      versch(this, "versch", working(captioned(u"verschib", 0, 6840, 735, 255))),
      Command4(this, "Command4", working(captioned(u"Command4", 0, 6600, 1095, 255))),
      Frame5Brief(this, "Frame5Brief",
                  [] {
                    // Frame5Brief spans 0 to 9735 from top 5400 and is 2415 tall. The letter
                    // panel's buttons sit inside it in two rows, at tops 120 and 2040.
                    Design d = place(0, 5400, 9735, 2415);
                    d.borderless = true;
                    return d;
                  }()),
      kopf(this, "kopf",
           withBack(bold(captioned(u"Kopfzeile", 120, 120, 855, 255, &Frame5Brief), 8.25),
                    kListGrey)),
      textuebertragen(
          this, "textuebertragen",
          withBack(captioned(u"Liste übertragen", 1080, 120, 1455, 255, &Frame5Brief), kListGrey)),
      brieflesen(
          this, "brieflesen",
          withBack(bold(captioned(u"lesen", 2640, 120, 615, 255, &Frame5Brief), 8.25), kListGrey)),
      textrueck(this, "textrueck", letterButton(u"Links-Entfern", 3360, 120, 4440, &Frame5Brief)),
      entfern(this, "entfern", letterButton(u"Rechts-Entfern", 4440, 120, 5640, &Frame5Brief)),
      LEERBRIEF(this, "LEERBRIEF", letterButton(u"Leerzeichen", 5640, 120, 6840, &Frame5Brief)),
      links(this, "links", letterButton(u"< links", 6840, 120, 7440, &Frame5Brief)),
      rechts(this, "rechts", letterButton(u"rechts >", 7440, 120, 8160, &Frame5Brief)),
      hochT(this, "hochT", letterButton(u"^ hoch", 8160, 120, 8880, &Frame5Brief)),
      runterT(this, "runterT", letterButton(u"v runter", 8880, 120, kLetterRight, &Frame5Brief)),
      briefenter(this, "briefenter",
                 bold(letterButton(u"Zeile", 120, 2040, 840, &Frame5Brief), 8.25)),
      zeilenanfang(this, "zeilenanfang",
                   letterButton(u"Zeilenanfang", 840, 2040, 2160, &Frame5Brief)),
      endetexBrie(this, "endetexBrie", letterButton(u"Zeilenende", 2160, 2040, 3240, &Frame5Brief)),
      zeilemarkiren(this, "zeilemarkiren",
                    letterButton(u"Markieren", 3240, 2040, 4320, &Frame5Brief)),
      einfuegen(this, "einfuegen", letterButton(u"Einfügen", 4320, 2040, 5400, &Frame5Brief)),
      loeschText(this, "loeschText", letterButton(u"Clear", 8640, 2040, 9240, &Frame5Brief)),
      textausdruck(
          this, "textausdruck",
          withBack(bold(captioned(u"Aus&drucken", 5400, 2040, 1095, 255, &Frame5Brief), 8.25),
                   0x00C0E0FF)),
      zutext(this, "zutext",
             withBack(captioned(u"zu", 9240, 2040, 375, 255, &Frame5Brief), 0x000080FF)),
      Text7(this, "Text7",
            [this] {
              // Text7 runs from 120 to 120 + 9495 = 9615, which is kLetterRight. Its font, named
              // Tahoma, is set after withBack() and named(), neither of which touches the font.
              Design d = named(u"Brief-Textfeld",
                               withBack(place(120, 360, 9495, 1575, &Frame5Brief), kWhite));
              d.font = {.name = u"Tahoma", .points = 12, .bold = true};
              d.multiLine = true;
              return d;
            }()),
      tabhilfeBrif(
          this, "tabhilfeBrif",
          tabTrap(named(u"Zurück zur Kopfzeile", place(960, 2520, 1095, 255, &Frame5Brief)),
                  &kopf)),
      briefauswahl2(this, "briefauswahl2",
                    graphical(u"Auswahl &2", 6840, 2040, 1215, 255, 0x00C0C0C0, &Frame5Brief)),
      auswahl2zu(this, "auswahl2zu",
                 graphical(u"A-zu", 8040, 2040, 615, 255, kListGrey, &Frame5Brief)),
      List3(this, "List3", working(place(kOutside, 9600, 1215, 285))),
      Timer22(this, "Timer22"),
      Frame6(this, "Frame6", bold(captioned(u"Brief-Kopf:", 0, 8040, 9735, 1095), 8.25)),
      kopfeinlesen(
          this, "kopfeinlesen",
          withBack(bold(captioned(u"Adres&se-einlesen", 5640, 120, 1815, 255, &Frame6), 8.25),
                   0x00C0C0C0)),
      CmdSpeichern(
          this, "CmdSpeichern",
          withBack(bold(captioned(u"T&ext-speichern", 7560, 120, 1575, 255, &Frame6), 8.25),
                   0x00C0C0C0)),
      kopfzu(this, "kopfzu", withBack(captioned(u"&zu", 9240, 120, 375, 255, &Frame6), 0x000080FF)),
      tabkopf2(this, "tabkopf2",
               tabTrap(named(u"Zurück zu Adresse-einlesen", place(4440, 600, 1215, 255, &Frame6)),
                       &kopfeinlesen)),
      briefkopf(this, "briefkopf",
                [this] {
                  // Same width and font as Text7, but 735 tall and kListGrey. It fits Frame6's
                  // height of 1095 below the button row at 120.
                  Design d = named(u"Brief-Kopf",
                                   withBack(place(120, 360, 9495, 735, &Frame6), kListGrey));
                  d.font = {.name = u"Tahoma", .points = 12, .bold = true};
                  d.multiLine = true;
                  return d;
                }()),
      Text8(this, "Text8",
            [] {
              // Text8 sits at kOutside, out of view and off the tab order, and is multi-line like
              // the letter boxes.
              Design d = working(place(kOutside, 9960, 1215, 285));
              d.multiLine = true;
              return d;
            }()),
      Timer19(this, "Timer19"),
      FrameH(this, "FrameH",
             [] {
               // kOrange is the help-option panel colour from morse_look.h. FrameH's two entries
               // are added in the constructor body.
               Design d = captioned(u"Hilfe Option:", 0, 9360, 2655, 855);
               d.backColor = kOrange;
               return d;
             }()),
      Option5(this, "Option5"),
      Label9(this, "Label9", captioned(u"[F4]", 2160, 440, 435, 195, &FrameH)),
      Label10(this, "Label10", captioned(u"[F1]", 2160, 210, 435, 195, &FrameH)),
      hilfeoptionfensterzu(this, "hilfeoptionfensterzu",
                           captioned(u"zu", 2160, 600, 375, 195, &FrameH)),
      Label6(this, "Label6", captioned(u"1500", 6000, 8640, 735, 255)),
      Label7(this, "Label7", captioned(u"3000", 6960, 8640, 1455, 255)),
      Frame5(this, "Frame5", captioned(u"Translater:", 0, 10320, 2655, 735)),
      Option2(this, "Option2"),
      // ---- Playback, sound styles, indicators and key echo ----
      Text14(this, "Text14",
             {.left = 120,
              .top = 720,
              .width = 8535,
              .height = 1550,
              .tabIndex = 0,
              .backColor = kYellow,
              .font = {.points = 12, .bold = true},
              .accessibleName = u"Buchstaben in Audio-Morse-Signale abspielen",
              .container = &Frame8,
              .multiLine = true}),
      Command19(this, "Command19", playbackButton(u"Start-[F5]", 120, u"", &Frame8)),
      Command18(this, "Command18", playbackButton(u"Stop [F3]", 2520, u"Stoppt Start", &Frame8)),
      Command12(this, "Command12",
                withTip(bold(graphical(u"X", 9360, 2880, 300, 300, kWhite, &Frame8), 8.25),
                        u"Beenden")),
      Text15(this, "Text15",
             [this] {
               // Text15 lies between the two playback buttons. Command19 ends at 1215, Text15 runs
               // from 1320 to 2415, and Command18 starts at 2520, leaving a 105-twip gap on each
               // side. It is locked and uses kCentred.
               Design d = named(u"Gespieltes Zeichen",
                                bold(captioned(u"Code", 1320, 180, 1095, 285, &Frame8), 8.25));
               d.locked = true;
               d.style = kCentred;
               return d;
             }()),
      List6(this, "List6",
            [this] {
              // List6 starts at 8760 and is 975 wide, so it reaches 9735; it lies right of Text14,
              // which ends at 120 + 8535 = 8655.
              Design d = bold(place(8760, 720, 975, 1620, &Frame8), 8.25);
              d.foreColor = kYellow;
              d.backColor = kBlack;
              d.accessibleName = u"Gespielte Morsezeichen";
              return d;
            }()),
      Text10(this, "Text10", working(place(kOutside, 6800, 1215, 285))),
      Command13(this, "Command13", workingButton(u"manuell", kOutside, 7600)),
      Command23(this, "Command23", workingButton(u"{down}", kOutside, 8000)),
      Timer8(this, "Timer8", {.enabled = false, .interval = 2000}),
      Timer10(this, "Timer10", {.enabled = false, .interval = 3000}),
      Timer9(this, "Timer9"),
      VScroll1(this, "VScroll1", volumeScroll(13200)),
      VScroll2(this, "VScroll2", volumeScroll(13560)),
      Option7(this, "Option7"),
      Check10(this, "Check10", ticked(captioned(u"Stereo Morsen", 6600, 120, 1455, 255, &Frame8))),
      Check11(this, "Check11", ticked(captioned(u"T", 7080, 480, 255, 195, &Frame8))),
      Label19(this, "Label19", gapCaption(u"0.1", 2550, &Frame8)),
      Label20(this, "Label20", gapCaption(u"0.01", 2280, &Frame8)),
      Label15(this, "Label15",
              withTip(captioned(u"Zwischen-A-B-C...:", 6960, 2550, 1215, 255, &Frame8),
                      u"Pause zwischen den Buchstaben:")),
      Label21(this, "Label21",
              withTip(captioned(u"Worte:", 6960, 2280, 495, 255, &Frame8),
                      u"Pause zwischen den Worte")),
      Combo1(this, "Combo1",
             [this] {
               // The list holds 25 entries in rising order from 0.00 to 0.60. The caption is the
               // box's starting text.
               Design d = bold(captioned(u"Zeit [,]", 8760, 2450, 975, 315, &Frame8), 8.25);
               d.foreColor = kYellow;
               d.backColor = kDarkGrey;
               d.items = {u"0.00", u"0.01", u"0.02", u"0.03", u"0.04", u"0.05", u"0.06",
                          u"0.07", u"0.08", u"0.09", u"0.1",  u"0.12", u"0.15", u"0.2",
                          u"0.22", u"0.25", u"0.3",  u"0.32", u"0.35", u"0.4",  u"0.42",
                          u"0.45", u"0.5",  u"0.55", u"0.60"};
               return d;
             }()),
      Slider2(this, "Slider2",
              range(withTip(place(7440, 2280, 855, 240, &Frame8), u"Pause zwischen den Worte"), 0,
                    9, 0)),
      Command22(this, "Command22", workingButton(u"25+", kOutside, 9200)),
      Command26(this, "Command26", workingButton(u"50+", kOutside, 9600)),
      Command27(this, "Command27", workingButton(u"100+", kOutside, 10000)),
      Command28(this, "Command28", workingButton(u"150+", kOutside, 10400)),
      Command29(this, "Command29", workingButton(u"Trommel", kOutside, 10800)),
      Command30(this, "Command30", workingButton(u"normal", kOutside, 11200)),
      Command31(this, "Command31", workingButton(u"Extra L+R", kOutside, 11600)),
      Command32(this, "Command32", workingButton(u"Extra2", kOutside, 12000)),
      Command11(this, "Command11", workingButton(u"Leer pause", kOutside, 12400)),
      Command16(this, "Command16", workingButton(u"ABC", kOutside, 12800)),
      Command17(this, "Command17", workingButton(u"hilfetext", kOutside, 13200)),
      Text13(this, "Text13",
             [this] {
               // The font is replaced by one that has only a point size, 16.5, so Text13 does not
               // go through bold().
               Design d = captioned(u"abc .- -... -.-. ", 120, 2280, 1815, 495, &Frame8);
               d.foreColor = kYellow;
               d.backColor = kBlack;
               d.font = {.points = 16.5};
               return d;
             }()),
      Check5(this, "Check5",
             [this] {
               // The caption and the tip carry the same words. The font is set afterwards from the
               // size 9.75 alone.
               Design d = withTip(captioned(u"Bei Tasteneingabe Audio-Morse-Code erzeugen.", 2040,
                                            2550, 4785, 240, &Frame8),
                                  u"Bei Tasteneingabe Audio-Morse-Code erzeugen.");
               d.font = {.points = 9.75};
               return d;
             }()),
      // ---- The audio panel's lower rows ----
      Check8(this, "Check8",
             withTip(captioned(u"Zwischenablage morsen", 2040, 2280, 2415, 195, &Frame8),
                     u"Zwischenablage automatisch lesen")),
      Check9(this, "Check9",
             ticked(withTip(captioned(u"Fenster in Vordergrund", 4680, 2280, 1935, 195, &Frame8),
                            u"Fenster in Vordergrund"))),
      Check6(this, "Check6",
             withTip(captioned(u"Über Spracherkennungs-Software im Diktier-Modus!", 120, 2880, 6735,
                               255, &Frame8),
                     u"Über Spracherkennungs  Software im Diktier Modus, einen Text diktieren und "
                     u"mit Morsecodes wiedergeben!")),
      Check7(this, "Check7",
             ticked(withTip(captioned(u"Am  Ende ein -Ton.", 5040, 2880, 2055, 255, &Frame8),
                            u"Bei Spracherkennung am Schluß einen Ton abspielen: [ Im ordenr "
                            u"\"Sounds\" \"ende-t.wav\" ] !"))),
      Command25(this, "Command25",
                withTip(graphical(u"&Lesen", 7320, 2880, 735, 300, kWhite, &Frame8),
                        u"Text voresen [Alt+L]")),
      Command24(this, "Command24",
                graphical(u"Hilfe [F1]", 8160, 2880, 1095, 300, kYellow, &Frame8)),
      Check12(this, "Check12",
              hidden(ticked(withTip(place(9120, 2880, 255, 255, &Frame8),
                                    u"Während der Morse Piepse Maus Hilfe Text lesen")))),
      Label22(this, "Label22",
              captioned(u"Hilfe-Text mit Klick sprechen!", 120, 3240, 9495, 375, &Frame8)),
      Label13(this, "Label13",
              named(u"Einträge in der Listbox", place(4440, 480, 375, 255, &Frame8))),
      Picture1(this, "Picture1",
               [this] {
                 // Picture1 is the pick-up field. Its four lights are placed relative to its 1455
                 // by 495 box and keep their own white back over the black.
                 Design d =
                     withTip(place(8280, 120, 1455, 495, &Frame8), u"Fototransistor Abnahmefeld ");
                 d.backColor = kBlack;
                 d.picture = u"bilder/lampen.png";
                 return d;
               }()),
      Label17(this, "Label17", light(0, 0, 255, 435, u"Neuer Buchstaben", &Picture1)),
      Label12(this, "Label12", light(360, 0, 375, 225, u"Punkt", &Picture1)),
      Label16(this, "Label16", light(360, 240, 855, 225, u"Strich", &Picture1)),
      Label18(this, "Label18", light(1200, 0, 255, 495, u"Neues Wort Leerzeichen", &Picture1)),
      // ---- Working controls ----
      leer2(this, "leer2", workingButton(u"Leerzeichen", 11160, 2760)),
      Command1(this, "Command1", workingButton(u"Start", kOutside, 600)),
      ersetzplus(this, "ersetzplus", workingButton(u"+", kOutside, 1080)),
      go(this, "go", workingButton(u"Go", kOutside, 1560)),
      Text2(this, "Text2", parameter(u" ", 2040)),
      Text3(this, "Text3", parameter(u"  ", 2400)),
      Text4(this, "Text4", parameter(u"+", 2760)),
      Text5(this, "Text5", parameter(u"", 3120)),
      leee(this, "leee", parameter(u"", 3480)),
      Command8(this, "Command8", working(place(kOutside, 6120, 1095, 375))),
      Command10(this, "Command10", workingButton(u"Mausposition", 14400, 600)),
      CommandMaus2(this, "CommandMaus2", workingButton(u"CommandMaus2", 14400, 1080)),
      dreimausposition(this, "dreimausposition", workingButton(u"dreimausposition", 11160, 3240)),
      mausauswahl(this, "mausauswahl", workingButton(u"mausauswahl", 14400, 1560)),
      mausauswahl1(this, "mausauswahl1", workingButton(u"mausauswahl1", 0, 7920)),
      mauswahl3(this, "mauswahl3", workingButton(u"mauswahl3", 1200, 7920)),
      mausauswahl2(this, "mausauswahl2", workingButton(u"mauswahl2", 2400, 7920)),
      DegbText(this, "DegbText", workingButton(u"DegbText", 14400, 2040)),
      Gbdetext(this, "Gbdetext", workingButton(u"Gbdetext", 14400, 2520)),
      nichtlesenHilfe(this, "nichtlesenHilfe", workingButton(u"nichtlesenHilfe", 11160, 3720)),
      // The pages' browsers take the focus from code alone, out of view.
      // The pages take the focus for a moment at each keyed sign: they are called by their sign.
      WebBrowser1(this, "WebBrowser1", working(named(u"Punkt", place(9840, 4440, 1455, 1335)))),
      WebBrowser2(this, "WebBrowser2", working(named(u"Strich", place(11520, 4440, 1455, 1095)))),
      WebBrowser3(this, "WebBrowser3",
                  working(named(u"Text für den Brief", place(9840, 6000, 1455, 1095)))),
      WebBrowser4(this, "WebBrowser4",
                  working(named(u"Morse-Code-Seite", place(11520, 6000, 1455, 1095)))),
      Timer1(this, "Timer1"),
      Timer4(this, "Timer4"),
      Timer2(this, "Timer2"),
      Timer25(this, "Timer25"),
      Timer28(this, "Timer28"),
      ruck(this, "ruck", hidden(captioned(u"ruck", 9240, 9120, 1095, 375))),
      Timer23(this, "Timer23"),
      Timer18(this, "Timer18"),
      Timer21(this, "Timer21"),
      Timer24(this, "Timer24"),
      Timer6(this, "Timer6"),
      Timer1m(this, "Timer1m"),
      TimerF2(this, "TimerF2"),
      Timer29(this, "Timer29"),
      Timer30(this, "Timer30"),
      Timer31(this, "Timer31"),
      Frame8(this, "Frame8",
             captioned(u"Buchstaben in Audio-Morse-Signale abspielen:", 0, 0, 9735,
                       kAudioPanelHeight)) {
  // Entry 0 starts ticked. Both entries sit in Frame1 at left 120, 200 twips apart.
  Option1.add(0, ticked(captioned(u"Automatisch vorlesen:", 120, 240, 2775, 195, &Frame1)));
  Option1.add(1, captioned(u"Nicht vorlesen: Sammeln für Brief:", 120, 440, 2775, 195, &Frame1));
  // The two entries lie side by side in Frame3 at top 660, 1560 twips apart; Nur lesen starts
  // ticked.
  Option3.add(0, ticked(captioned(u"Nur lesen", 120, 660, 1455, 255, &Frame3)));
  Option3.add(1, captioned(u"Brief schreiben", 1680, 660, 1935, 255, &Frame3));
  // Nothing stores the translator: every new window starts with "Nicht lesen".
  Option2.add(0, working(captioned(u"Deutsch-Englisch", 120, 165, 2415, 195, &Frame5)));
  Option2.add(1, working(captioned(u"Englisch-Deutsch", 120, 355, 2415, 195, &Frame5)));
  // Index 2 is the ticked one. All three entries are working and off the tab order, in Frame5 at
  // top 10320, below the client height.
  Option2.add(2, working(ticked(captioned(u"Nicht lesen", 120, 530, 2415, 195, &Frame5))));
  // Option5 sits in FrameH; Hilfe nicht lesen ! starts ticked.
  Option5.add(0, ticked(captioned(u"Hilfe nicht lesen !", 120, 210, 2040, 195, &FrameH)));
  Option5.add(1, captioned(u"Hilfe automatisch lesen !", 120, 440, 2040, 195, &FrameH));
  // The sound styles; "Normal." is chosen.
  Option7.add(0, styleButton(u"S1.", 5280, 120, 735, 240, true, u"Stufe 1", &Frame8));
  // Option7's indices follow the order of adding, not the layout. Index 6, Extra, stands at left
  // 4200 on the first row, left of index 0 at 5280.
  Option7.add(1, styleButton(u"S2", 5880, 120, 735, 240, true, u"Stufe 2", &Frame8));
  Option7.add(2, styleButton(u"100.", 5280, 480, 735, 240, false, u"Ja", &Frame8));
  Option7.add(3, styleButton(u"150.", 6000, 480, 855, 240, true, u"Geschwindigkeit Einstellung  ",
                             &Frame8));
  // Trommel passes 8.25, the only style button not on the default 9.75.
  Option7.add(4, styleButton(u"Trommel", 7320, 480, 1095, 240, false, u"Ja", &Frame8, 8.25));
  Option7.add(5, styleButton(u"Extra L+R.", 3840, 480, 1215, 240, false, u"Ja", &Frame8));
  Option7.add(6, styleButton(u"Extra", 4200, 120, 855, 225, false,
                             u"Optionsfelder geschwindichkeit und Ton!", &Frame8));
  // Index 7 is the only one ticked, so Normal. is the chosen style at start. It stands at left
  // 1275, left of the other entries.
  Option7.add(7, ticked(styleButton(u"Normal.", 1275, 500, 1215, 240, true, u"Ja", &Frame8)));

  // Tab goes round the letter panel and round the letter head: the last of each passes the focus
  // back to the first.
  inTabOrder({&kopf,          &textuebertragen, &brieflesen,   &textrueck,    &entfern,
              &LEERBRIEF,     &links,           &rechts,       &hochT,        &runterT,
              &zutext,        &auswahl2zu,      &loeschText,   &textausdruck, &einfuegen,
              &zeilemarkiren, &endetexBrie,     &zeilenanfang, &briefenter,   &Text7,
              &tabhilfeBrif,  &briefauswahl2});
  // The letter head ring: tabkopf2 is listed last and traps to kopfeinlesen, listed first, so Tab
  // goes round the head's controls.
  inTabOrder({&kopfeinlesen, &CmdSpeichern, &kopfzu, &briefkopf, &tabkopf2});

  // A new window's caret stands behind the design text of the Morse line.
  Text1.setSelStart(static_cast<int>(Text1.text().size()));

  // The wire steps run last, after every control, option entry, tab index and the caret have been
  // set.
  wireFrame();
  wireKeying();
  wireDecoding();
  wireTools();
  wireLetter();
  wireLetterHead();
  wirePlayback();
  wireSoundStyles();
  wireKeyEcho();
  wireOtherInputs();
}

}  // namespace qkv
