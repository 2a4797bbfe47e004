/*
 * Builds the handicap questionnaire window and handles its clicks. The constructor lays out every
 * control with small design helpers for separators, questions, answer boxes, hints, legend entries
 * and program labels, then wires the events. Each answer box's click goes through the shared
 * answer table to Answer_Click, while the launchers and the hover help are wired by wireLaunchers
 * and wireHover. OK presses the hidden scan button, reveals "Ende >>" and renames the program
 * frame. The status line answers two exact statuses aloud by writing the help line and pressing
 * the help window's play button.
 */
#include "accessories/questionnaire.h"

#include "accessories/questionnaire_answers.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Because the hints use the recommended colour, a visible hint matches a recommended program label
// and the green that Answer_Click gives a marked label.
constexpr Color kGreen = kRecommended;  // the hints share the green of the list
constexpr Color kGrey = 0x00808080;
// The pointing hand over every label that opens something; its hot spot is the finger tip.
constexpr const char16_t* kHand = u"bilder/hand.png";

// Only the size and the bold flag are set; every other font field keeps its default.
Font bold(double points) {
  return {.points = points, .bold = true};
}

// A separator across the question frame.
Design line(int top, Control* container) {
  // Every separator starts at 120 and is 6120 wide, so it ends at 6240, inside Frame2's width of
  // 6495; only the top and the container vary.
  return {.left = 120,
          .top = top,
          .width = 6120,
          .height = 15,
          .container = container,
          .style = kLineShape};
}

// Size and font vary per question. For example, Label6 gets 4095 by 615 at 12 points, while the
// three short questions get 3015 by 375 at 13.5.
Design question(const char16_t* caption, int top, int width, int height, double points,
                Control* frame) {
  return {.caption = caption,
          .left = 120,
          .top = top,
          .width = width,
          .height = height,
          .font = bold(points),
          .transparent = true,
          .container = frame};
}

// The answer boxes get tab indices from 8 for the first question down to 3 for the last. After
// Command1 (0), Text1 (1) and Command6 (2), Tab therefore walks the boxes from the bottom question
// up.
Design answer(const char16_t* caption, int left, int top, int width, int height, int tabIndex,
              Control* frame) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .tabIndex = tabIndex,
          .backColor = kWhite,
          .font = bold(12),
          .container = frame};
}

// A hint starts hidden and is 615 high with the pointing hand; Answer_Click shows it while its box
// is ticked and hides it again on an untick.
Design hint(const char16_t* caption, int left, int top, int width, const char16_t* toolTip,
            Control* frame) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 615,
          .visible = false,
          .foreColor = kGreen,
          .backColor = kWhite,
          .font = bold(8.25),
          .toolTip = toolTip,
          .container = frame,
          .mouseIcon = kHand};
}

// The three legend entries share one row at top 5040 and have no container, so they sit on the
// window itself between the two frames; only the left edge, the width and the colour differ.
Design legend(const char16_t* caption, int left, int width, Color colour) {
  return {.caption = caption,
          .left = left,
          .top = 5040,
          .width = width,
          .height = 255,
          .foreColor = colour,
          .backColor = kWhite,
          .font = bold(9.75)};
}

// Program labels start blue (usable) and are 300 high. The callers place them 360 apart, from 360
// to 2520, so all seven fit inside Frame1's height of 3015. The width defaults to 6015, and
// Label10 passes 5895.
Design program(const char16_t* caption, int top, Control* frame, int width = 6015) {
  return {.caption = caption,
          .left = 240,
          .top = top,
          .width = width,
          .height = 300,
          .foreColor = kUsable,
          .font = bold(12),
          .transparent = true,
          .container = frame,
          .mouseIcon = kHand};
}

}  // namespace

// Members are constructed in declaration order, so Frame2 and Frame1 exist before the controls
// that take their addresses as containers. Command1 stays hidden until the first OK, and Command2
// is hidden with only a caption.
fragen::fragen()
    : Form(kName, {.caption = u"Fragen zum  Programm Quillet-KV !",
                   .clientWidth = 6690,
                   .clientHeight = 8670,
                   .border = BorderStyle::Sizable,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kWhite,
                   .keyPreview = true}),
      Frame2(this, "Frame2",
             {.caption = u"Fragen zur Handicap Programm Einstellung:",
              .left = 120,
              .top = 0,
              .width = 6495,
              .height = 4575,
              .foreColor = kRed,
              .backColor = kWhite,
              .font = bold(12)}),
      Line1(this, "Line1", line(360, &Frame2)),
      Line2(this, "Line2", line(960, &Frame2)),
      Line3(this, "Line3", line(1560, &Frame2)),
      Line4(this, "Line4", line(2160, &Frame2)),
      Line5(this, "Line5", line(3000, &Frame2)),
      Line6(this, "Line6", line(3720, &Frame2)),
      Label1(this, "Label1", question(u"Sind Sie Blind ?", 480, 3015, 375, 13.5, &Frame2)),
      Check1(this, "Check1", answer(u"Nein ?", 3120, 600, 1215, 300, 8, &Frame2)),
      Label3(this, "Label3", question(u"Sind Sie Stumm ?", 1080, 3015, 375, 13.5, &Frame2)),
      Check3(this, "Check3", answer(u"Nein ?", 3120, 1200, 1215, 300, 6, &Frame2)),
      Label2(this, "Label2", question(u"Sind Sie Gehörlos ?", 1680, 3015, 375, 13.5, &Frame2)),
      Check2(this, "Check2", answer(u"Nein ?", 3120, 1800, 1215, 255, 7, &Frame2)),
      Label6(this, "Label6",
             question(u"Können Sie die Computer Maus bewegen und klicken?", 2280, 4095, 615, 12,
                      &Frame2)),
      Check4(this, "Check4", answer(u"Ja ?", 5040, 2520, 1215, 255, 5, &Frame2)),
      Label4(this, "Label4",
             question(u"Sind Sie Ganz-Körper-Gelähmt ?", 3240, 4935, 375, 12, &Frame2)),
      Check5(this, "Check5", answer(u"Nein ?", 5040, 3360, 1335, 255, 4, &Frame2)),
      Label17(this, "Label17", question(u"Können Sie lesen?", 3960, 4815, 495, 12, &Frame2)),
      Check6(this, "Check6", answer(u"Ja ?", 5040, 3960, 1095, 375, 3, &Frame2)),
      Label20(this, "Label20",
              hint(u"Aktivieren Sie das Feld [Desktop]. Im Start Fenster.", 4320, 360, 1695,
                   u"Klick Aktiviren", &Frame2)),
      Label19(this, "Label19",
              hint(u"Aktivieren Sie das Feld [Text sprechen].  Im Start Fenster.", 4320, 960, 1935,
                   u"Aktiviren", &Frame2)),
      Label5(this, "Label5",
             hint(u"Empfohlene Hilfsmittel: Beispiel zeigt einen Morse-Taster!", 4320, 1560, 2150,
                  u"Klicke:Empfohlene Hilfsmittel: Beispiel zeigt einen Morse-Taster!", &Frame2)),
      Label18(this, "Label18",
              {.caption = kReadAloudHint,
               .left = 2400,
               .top = 3840,
               .width = 2535,
               .height = 615,
               .visible = false,
               .foreColor = kGreen,
               .font = bold(8.25),
               .toolTip = kReadAloudHint,
               .transparent = true,
               .container = &Frame2,
               .bordered = true}),
      Command6(this, "Command6",
               {.caption = u"?     OK     ?",
                .left = 2160,
                .top = 4680,
                .width = 2055,
                .height = 375,
                .tabIndex = 2,
                .backColor = kYellow,
                .font = bold(12),
                .toolTip = u"OK?",
                .style = 1}),
      Line7(this, "Line7",
            {.left = 240, .top = 4800, .width = 6240, .height = 15, .style = kLineShape}),
      Label15(this, "Label15", legend(u"Grün Empfohlen, ", 240, 1815, kGreen)),
      Label16(this, "Label16", legend(u"Blau Funktionsfähig,", 2160, 2175, kUsable)),
      Label14(this, "Label14", legend(u" Grau nicht Empfohlen.", 4320, 2415, kGrey)),
      Text1(this, "Text1",
            {.caption = u"Status:",
             .left = 360,
             .top = 5280,
             .width = 6015,
             .height = 255,
             .tabIndex = 1,
             .backColor = kWhite,
             .font = {.points = 9.75},
             .borderless = true}),
      Frame1(this, "Frame1",
             {.caption = u"Programme:",
              .left = 120,
              .top = 5520,
              .width = 6495,
              .height = 3015,
              .backColor = kWhite,
              .font = bold(9.75)}),
      Label7(this, "Label7", program(kDictationCaption, 360, &Frame1)),
      Label9(this, "Label9", program(u"Morsen-Audio [F6].", 720, &Frame1)),
      Label8(this, "Label8", program(kKeyingCaption, 1080, &Frame1)),
      Label10(this, "Label10", program(u"2 Kanal-Morsen [F11].", 1440, &Frame1, 5895)),
      Label11(this, "Label11", program(kClipboardSpeechCaption, 1800, &Frame1)),
      Label12(this, "Label12", program(u"Zwischen-Ablage-Morsen [F7].", 2160, &Frame1)),
      Label13(this, "Label13", program(u"Maus Tastatur [F10].", 2520, &Frame1)),
      Command1(this, "Command1",
               {.caption = u"Ende >>",
                .left = 5040,
                .top = 8160,
                .width = 1575,
                .height = 360,
                .visible = false,
                .tabIndex = 0,
                .backColor = kWhite,
                .font = bold(12),
                .style = 1}),
      Command2(this, "Command2", {.caption = u"scann 1", .visible = false}) {
  // With keyPreview set in the window's design, this handler sees each key before the focused
  // control does.
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  // The lambda captures the row by reference; the row lives in the static table behind AnswerRows,
  // so the reference outlives the window.
  for (const AnswerRow& row : AnswerRows())
    (this->*row.box).Click = [this, &row] { Answer_Click(this->*row.box); };
  Label20.Click = [this] { Label20_Click(); };
  Label19.Click = [this] { Label19_Click(); };
  Label5.Click = [this] { Label5_Click(); };
  Label18.Click = [this] { Label18_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { HandicapScan(); };
  Text1.Change = [this] { Text1_Change(); };
  wireLaunchers();
  wireHover();
}

// ---- Answers ----

// A tick answers the question in the box's caption and brings its hint; some speak at once.
void fragen::Answer_Click(CheckBox& box) {
  // The row is found by the box's address. Only boxes from the table get this handler, so the
  // lookup finds a row rather than throwing.
  const AnswerRow& row = AnswerRowOf(*this, box);
  const bool ticked = box.value() == 1;
  // For the two "can you" questions the ticked caption is "Nein !". For example, ticking Check6
  // under "Können Sie lesen?" shows "Nein !".
  box.setCaption(ticked ? row.tickedCaption : row.untickedCaption);
  if (row.hint) (this->*row.hint).setVisible(ticked);
  // Only the paralysis row has marks: Label8 turns green while ticked and back to blue when
  // unticked.
  if (row.marks) (this->*row.marks).setForeColor(ticked ? kRecommended : kUsable);
  // An untick, or a row without a sentence (deaf, paralysed), stops here, so the help line is
  // never written on an untick.
  if (!ticked || !row.sentence) return;
  setHelpLine(row.sentence(*this));
  // The blind, mute and cannot-read rows press play; the mouse row only writes its sentence.
  if (row.speaks) form<hilfe1>().pla.press();
}

// ---- Hints ----

void fragen::Label20_Click() {
  // Ticks Check3 in the start window, the setting this hint names.
  form<Form1>().Check3.setValue(1);
}

void fragen::Label19_Click() {
  // Ticks Check5 in the start window, the setting this hint names.
  form<Form1>().Check5.setValue(1);
}

void fragen::Label5_Click() {
  showAidsPage(*this);
}

// The warning is written first so that the play button speaks it.
void fragen::Label18_Click() {
  setHelpLine(kReadAloudWarning);
  form<hilfe1>().pla.press();
}

// ---- The scan and the end ----

void fragen::Command6_Click() {
  // The scan runs through Command2, which the constructor wires to HandicapScan. It runs before
  // "Ende >>" appears, and every further OK scans again.
  Command2.press();
  Command1.setVisible(true);
  Frame1.setCaption(u"Ergebnis:");
  SettingsSavePrompt();
}

void fragen::Command1_Click() {
  // The start window is shown before this window unloads.
  form<Form1>().show();
  unload();
}

// Typed or written by the scan, two statuses are answered aloud at once.
void fragen::Text1_Change() {
  // Only exact matches speak. "Blind, " includes its trailing comma and space, so a longer status
  // that merely starts with it says nothing.
  const Text status = Text1.text();
  if (status == u"Status Gesund") {
    setHelpLine(u"Das freut mich, das Sie gesund sind!");
    form<hilfe1>().pla.press();
  } else if (status == u"Blind, ") {
    setHelpLine(
        u"Sie sind Blind. Mit der [F2]-Taste: Kann der Klickbutton unter der Maus vorgelesen "
        u"werden!");
    form<hilfe1>().pla.press();
  }
}

}  // namespace qkv
