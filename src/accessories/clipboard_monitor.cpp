/*
 * Builds the clipboard monitor's window and binds its events. Along the top sits a one-row bar of
 * five buttons and two check boxes; below it a frame holds the text box, the picture box and the
 * speaking button. Loading the window joins the clipboard watch, each paint applies Check2's
 * on-top setting, and keys go to the close, the stop or the shared window keys. Check1's click
 * goes to the same handler as "&Lese", so each change of the Morse tick replays the current text
 * in the new mode.
 */
#include "accessories/clipboard_monitor.h"

#include "accessories/clipboard_watch.h"
#include "frame/help_window.h"
#include "frame/shared_procedures.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// One back color for the window and every bar control.
constexpr Color kBar = 0x00C0C000;

// Bold for the bar's buttons, plain for its two check boxes.
Font tahoma(bool bold) {
  return {.name = u"Tahoma", .points = 8.25, .bold = bold};
}

Design barButton(const char16_t* caption, int left, int width) {
  return {.caption = caption,
          .left = left,
          .top = 0,
          .width = width,
          .height = 375,
          .backColor = kBar,
          .font = tahoma(true),
          .style = 1};
}

// Both check boxes share the column at left 7920, past "&Beenden" (6840 + 975 = 7815), and are
// stacked by their tops: Check2 runs from 0 to 225, Check1 from 180 to 375.
Design barBox(const char16_t* caption, const char16_t* toolTip, int top, int width, int height) {
  return {.caption = caption,
          .left = 7920,
          .top = top,
          .width = width,
          .height = height,
          .backColor = kBar,
          .font = tahoma(false),
          .toolTip = toolTip};
}

}  // namespace

// Text1, Picture1 and speichern take &Frame1 as their container; this holds because Frame1 is
// declared before them in the class, so it is constructed first.
Zwischablage::Zwischablage()
    : Form(kName, withClientAt({.caption = u"Zwischenablage überwachen:",
                                .clientWidth = 9195,
                                .clientHeight = 435,
                                .border = BorderStyle::FixedSingle,
                                .startPosition = StartPosition::Manual,
                                .backColor = kBar,
                                .keyPreview = true},
                               45, 375)),
      Command3(this, "Command3", barButton(u"&Lese", 0, 615)),
      Command4(this, "Command4", barButton(u"&Stop", 600, 615)),
      bildspeichern(this, "bildspeichern",
                    barButton(u"&Zwischenablage-Bild speichern unter...", 1200, 3615)),
      Command2(this, "Command2", barButton(u"Fenster &verstecken", 4800, 2055)),
      Command1(this, "Command1", barButton(u"&Beenden", 6840, 975)),
      Check2(this, "Check2", barBox(u"Fenster", u"Immer im Vordergrund", 0, 1215, 225)),
      Check1(this, "Check1",
             barBox(u"Morse-Code", u"Text in der Zwischenablage automatisch Morsen !", 180, 1335,
                    195)),
      // The state below the bar: only code reaches it, never the user's Tab.
      Frame1(this, "Frame1", {.left = 0, .top = 600, .width = 9135, .height = 1815}),
      Text1(this, "Text1",
            {.left = 120,
             .top = 240,
             .width = 8895,
             .height = 1095,
             .tabStop = false,
             .accessibleName = u"Text der Zwischenablage",
             .container = &Frame1,
             .multiLine = true}),
      Picture1(this, "Picture1",
               {.left = 120,
                .top = 1380,
                .width = 375,
                .height = 375,
                .tabStop = false,
                .accessibleName = u"Bild der Zwischenablage",
                .container = &Frame1}),
      speichern(this, "speichern",
                {.caption = u"speichern",
                 .left = 600,
                 .top = 1380,
                 .width = 1095,
                 .height = 375,
                 .tabStop = false,
                 .container = &Frame1}) {
  // Events are bound only here, after every control is constructed.
  Load = [this] { Form_Load(); };
  Paint = [this] { Form_Paint(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  QueryUnload = [this](int& cancel, UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  Unload = [this](int&) { Form_Unload(); };
  Text1.Change = [this] { Text1_Change(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  bildspeichern.Click = [this] { bildspeichern_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Check2.Click = [this] { Check2_Click(); };
  Check1.Click = [this] { Command3_Click(); };
  speichern.Click = [this] { speichern_Click(); };
  connectHoverHelp();
}

// Joining the watch hands the clipboard's present text over at once, in speech mode.
void Zwischablage::Form_Load() {
  HookClipboardViewer();
}

void Zwischablage::Form_Paint() {
  // Runs on every paint, with -1 while "Fenster" is ticked and 0 otherwise, so a new setting takes
  // effect only when the window repaints.
  SetTopMost(*this, Check2.value() == 1 ? -1 : 0);
}

// Esc and F3 are the monitor's own; F1 and F2 are the keys every window shares.
void Zwischablage::Form_KeyDown(int& keyCode, int) {
  switch (keyCode) {
    case key::Escape:
      // Esc ends the watch as "&Beenden" does, not as the close box, so an open Morse window is
      // not shown first.
      CloseMonitor(false);
      break;
    case key::F(3):
      Command4_Click();
      break;
    default:
      WindowHotKeys(*this, keyCode);
      break;
  }
}

void Zwischablage::Command2_Click() {
  // Only hides the window: the watch is not left, so copies are still read or played.
  setVisible(false);
}

// Hidden, moved by a twip and shown again, the window repaints and so takes the new setting.
void Zwischablage::Check2_Click() {
  // A tick moves the window one twip down and right, an untick one twip back: from (1000, 2000) a
  // tick gives (1001, 2001) and the untick gives (1000, 2000) again, so the window does not drift.
  const int step = Check2.value() == 1 ? 1 : -1;
  hide();
  move(left() + step, top() + step);
  show();
}

void Zwischablage::connectHoverHelp() {
  // Each handler ignores the button, shift and position; the sentences are string literals, so the
  // captured pointers stay valid for the program's life.
  const auto sayOnHover = [](Control::MouseHandler& handler, const char16_t* sentence) {
    handler = [sentence](MouseButton, int, double, double) { setHelpLine(sentence); };
  };
  sayOnHover(Command3.MouseMove, u"Lese: Lese automatisch den Inhalt der Zwischenablage!");
  sayOnHover(Command4.MouseMove, u"Stop: Stoppt das lesen!");
  sayOnHover(bildspeichern.MouseMove,
             u"Zwischenablage-Bild-speichern unter..: Speichert das Kopierte Bild das sich in der "
             u"Zwischenablage befindet!");
  sayOnHover(Command2.MouseMove,
             u"Fenster verstecken: Öffnen mit Rechter-Maus Taste Menü, auf das Gelbe Symbol am "
             u"unteren rechten Bildschirm Rand!");
  sayOnHover(Command1.MouseMove, u"Beendet die Zwischenablage Überwachung!");
  sayOnHover(Check2.MouseMove, u" Fenster in Vordergrund!");
  // The window's own surface has a sentence too; Check1 is given none here.
  sayOnHover(MouseMove, u" Zwischenablage überwachen: ");
}

}  // namespace qkv
