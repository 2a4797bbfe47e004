/*
 * Builds the two-switch pad's window, wires its events to handlers, and sends every keyed sign
 * through `key`, which writes the sign's name to Text1, puts the sign into Text2 and plays its
 * sound. A mouse press on Command1 picks dot, dash or gap by button, and a click on "L" keys the
 * gap. Check1 picks the sound set for each later sign, and a click on it plays a sample dot. The
 * mouse-move handlers write help lines, and the window's key handler only hands keys to
 * WindowHotKeys.
 */
#include "accessories/two_switch_pad.h"

#include "frame/help_window.h"
#include "frame/shared_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The dash's stereo wait, 0.30 s, is twice the dot's 0.15 s, so in the stereo set `key` returns
// later after a dash than after a dot.
const zweikanal::Sign kDot{u"Punkt", u".", u"punkt", u"punkt-m", 0.15};
const zweikanal::Sign kDash{u"Strich", u"-", u"strich", u"strich-m", 0.30};
// The gap's name and sign are both a blank, it plays the same sound in both sets, and its zero
// wait means `key` never pauses after it.
const zweikanal::Sign kGap{u" ", u" ", u"pipmitte", u"pipmitte", 0};

// Sets only size and weight; any other Font field keeps its default.
Font bold(double points) {
  return {.points = points, .bold = true};
}

}  // namespace

// Check1 starts at value 1, so a fresh pad keys with the stereo set. Command1's tabIndex of 0 puts
// the switch surface first in the tab order.
zweikanal::zweikanal()
    : Form(kName, {.caption = u"2 Kanal-Morsen:",
                   .clientWidth = 2550,
                   .clientHeight = 2355,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kBlack,
                   .keyPreview = true}),
      Text1(this, "Text1",
            {.left = 480,
             .top = 0,
             .width = 1575,
             .height = 375,
             .tabIndex = 1,
             .foreColor = kWhite,
             .backColor = kBlack,
             .font = bold(12),
             .accessibleName = u"Letztes Zeichen",
             .borderless = true,
             .style = 2}),
      Command1(this, "Command1",
               {.caption = u"Maus Morsen Linke+Rechte Maus",
                .left = 120,
                .top = 360,
                .width = 2295,
                .height = 1215,
                .tabIndex = 0,
                .backColor = kWhite,
                .font = bold(9.75),
                .toolTip = u"Maus Morsen Linke+Rechte Maus + Mittlere Maus Taste ",
                .style = 1}),
      // 45 twips taller than designed, upwards, as its 12-point "L" needs.
      Command2(this, "Command2",
               {.caption = u"L",
                .left = 960,
                .top = 1275,
                .width = 615,
                .height = 300,
                .tabIndex = 4,
                .backColor = kWhite,
                .font = bold(12),
                .style = 1}),
      Check1(this, "Check1",
             {.caption = u"2 Kanal Morsen",
              .left = 120,
              .top = 1560,
              .width = 2055,
              .height = 375,
              .value = 1,
              .tabIndex = 2,
              .foreColor = kWhite,
              .backColor = kBlack,
              .font = bold(9.75)}),
      Text2(this, "Text2",
            {.left = 120,
             .top = 1920,
             .width = 2295,
             .height = 420,
             .tabIndex = 3,
             .foreColor = kWhite,
             .backColor = kBlack,
             .font = bold(18),
             .toolTip = u"Mit Doppelcklick löschen!"}) {
  // Command1 is wired to MouseDown rather than Click, and its position arguments are dropped,
  // because only the button decides the sign.
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Command1.MouseDown = [this](MouseButton button, int, double, double) {
    Command1_MouseDown(button);
  };
  Command2.Click = [this] { Command2_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  Text2.DblClick = [this] { Text2_DblClick(); };
  Command1.MouseMove = [this](MouseButton, int, double, double) { Command1_MouseMove(); };
  // "L" shows only a letter: its sentence is also its name.
  Command2.setHelpSentence(u"leerzeichen morsen!");
  Command2.MouseMove = [this](MouseButton, int, double, double) { Command2_MouseMove(); };
  Check1.MouseMove = [this](MouseButton, int, double, double) { Check1_MouseMove(); };
  Text2.MouseMove = [this](MouseButton, int, double, double) { Text2_MouseMove(); };
}

void zweikanal::Form_KeyDown(int& keyCode, int) {
  // The hot-key result is ignored, since the pad handles no other key.
  WindowHotKeys(*this, keyCode);
}

// The press itself keys the sign, so that a switch held down sounds at once; the release and
// the click that follows it add nothing.
void zweikanal::Command1_MouseDown(MouseButton button) {
  // Any button other than these three keys nothing.
  switch (button) {
    case MouseButton::Left:
      key(kDot);
      break;
    case MouseButton::Right:
      key(kDash);
      break;
    case MouseButton::Middle:
      key(kGap);
      break;
  }
}

void zweikanal::Command2_Click() {
  key(kGap);
}

// A sample dot of the set now chosen.
void zweikanal::Check1_Click() {
  // Reads Check1 when the handler runs, so the sample matches the set that later signs will use.
  PlayWave(Check1.value() == 1 ? kDot.stereoSound : kDot.monoSound);
}

void zweikanal::Text2_DblClick() {
  Text2.setText(u"");
}

// The stereo set waits for the sign's own length, and a press during the wait is keyed inside
// it, as the loop delivers it.
void zweikanal::key(const Sign& sign) {
  Text1.setText(sign.name);
  Text2.setSelText(sign.sign);
  const bool stereo = Check1.value() == 1;
  PlayWave(stereo ? sign.stereoSound : sign.monoSound);
  // Only the stereo set with a positive wait pauses: a stereo dash waits 0.30 s, while a mono dash
  // or any gap returns at once.
  if (stereo && sign.stereoWait > 0) pause(sign.stereoWait);
}

// ---- Hover help ----

void zweikanal::Command1_MouseMove() {
  setHelpLine(
      u"Mit der Maus morsen: Linke und Rechte Maus und Mittlere Maus Taste ! Punkt-Links, "
      u"Strich-Rechts, Leerzeichen-Mitte oder Klick auf [L].");
}

void zweikanal::Command2_MouseMove() {
  setHelpLine(Command2.helpSentence());
}

void zweikanal::Check1_MouseMove() {
  setHelpLine(Check1.value() == 1 ? u" 2 Kanal Morsen : Mono oder Stereo. Stereo ist aktiviert!  "
                                  : u" 2 Kanal Morsen : Mono oder Stereo. Mono ist aktiviert!  ");
}

void zweikanal::Text2_MouseMove() {
  // The '#' marks show blanks at either end of the keyed text. For example, ".- " reads as "#.-
  // #".
  setHelpLine(u"Mit Doppelcklick löschen!: #" + Text2.text() + u"#");
}

}  // namespace qkv
