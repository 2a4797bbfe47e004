#pragma once
// The clipboard monitor: a one-row tool bar that reads every newly copied text aloud, or plays it
// as Morse while "Morse-Code" is ticked. While it is open it watches the clipboard; it keeps the
// latest copied picture, sounds a cue for it and saves it as a BMP file on request.

#include <optional>

#include "platform/pictures.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class Zwischablage : public Form {
 public:
  static constexpr const char* kName = "Zwischablage";
  Zwischablage();

  Button Command3;       // "&Lese": hands the current text over again
  Button Command4;       // "&Stop"
  Button bildspeichern;  // "&Zwischenablage-Bild speichern unter..."
  Button Command2;       // "Fenster &verstecken": hidden, still watching
  Button Command1;       // "&Beenden": the end of the watch
  CheckBox Check2;       // "Fenster": kept on top
  CheckBox Check1;       // "Morse-Code": new clipboard text played as Morse, not spoken
  // Below the bar, never seen: the latest text, the latest picture and the speaking step.
  Frame Frame1;
  TextBox Text1;
  PictureBox Picture1;
  Button speichern;

  // Keeps the clipboard's picture as Picture1's, for a later save.
  void keepPicture(Bitmap picture) { picture_ = std::move(picture); }

 private:
  void Form_Load();
  void Form_Paint();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_QueryUnload(int& cancel, UnloadMode mode);
  void Form_Unload();
  void Text1_Change();
  void Command3_Click();
  void Command4_Click();
  void bildspeichern_Click();
  void Command2_Click();
  void Command1_Click();
  void Check2_Click();
  void speichern_Click();
  void connectHoverHelp();

  // The seven steps of the end; `byCloseBox` shows an open Morse window before closing it.
  void CloseMonitor(bool byCloseBox);
  // The Morse mode's playing of the current text.
  void playAsMorse(double waitBeforeStart);

  std::optional<Bitmap> picture_;  // Picture1's picture
  bool closing_ = false;
};

}  // namespace qkv
