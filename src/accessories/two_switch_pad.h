#pragma once
// The two-switch Morse pad: the left and right mouse buttons on one large button key a dot and a
// dash, the middle button or "L" the gap between letters. Each sign goes into the sign field and
// sounds at once, from the stereo set or the mono set. It decodes nothing and hands nothing on: a
// pad to practise and hear one's keying.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class zweikanal : public Form {
 public:
  static constexpr const char* kName = "zweikanal";
  zweikanal();

  TextBox Text1;    // the name of the last sign: "Punkt", "Strich" or a blank
  Button Command1;  // "Maus Morsen Linke+Rechte Maus": the switch surface
  Button Command2;  // "L": the letter gap
  CheckBox Check1;  // "2 Kanal Morsen": ticked the stereo set, unticked the mono set
  TextBox Text2;    // the keyed signs

  // One sign of the pad: what it writes and what it sounds in either set.
  struct Sign {
    const char16_t* name;  // into Text1
    const char16_t* sign;  // into Text2
    const char16_t* stereoSound;
    const char16_t* monoSound;
    double stereoWait;  // seconds; the mono set waits for nothing
  };

 private:
  void Form_KeyDown(int& keyCode, int shift);
  void Command1_MouseDown(MouseButton button);
  void Command2_Click();
  void Check1_Click();
  void Text2_DblClick();
  void Command1_MouseMove();
  void Command2_MouseMove();
  void Check1_MouseMove();
  void Text2_MouseMove();

  // Writes the sign's name, puts the sign in at the caret and plays its sound.
  void key(const Sign& sign);
};

}  // namespace qkv
