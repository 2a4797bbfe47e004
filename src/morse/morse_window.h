#pragma once
// The Morse window: keying, decoding and Morse playback.

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class morse : public Form {
 public:
  static constexpr const char* kName = "morse";
  morse();

  // Feedback beeps and window options.
  CheckBox Check1;
  CheckBox Check2;
  CheckBox Check3;
  CheckBox Check4;
  CheckBox Check5;
  CheckBox Check6;
  CheckBox Check8;
  CheckBox Check9;
  CheckBox Check10;
  CheckBox Check11;
  // Sound styles, reading and letter, help reading.
  ControlArray<OptionButton> Option7;
  ControlArray<OptionButton> Option1;
  ControlArray<OptionButton> Option3;
  ControlArray<OptionButton> Option5;
  // The pauses between letters and words, in seconds.
  Label Label19;
  Label Label20;
  Button Command12;  // "X": stop playing and close
  // The audio panel: the playback box and its start and stop buttons.
  Frame Frame8;
  TextBox Text14;
  Button Command19;  // "Start-[F5]"
  Button Command18;  // "Stop [F3]"

 private:
  void Form_Load();
  void Form_Unload();
  void Option1_Click(int index);
  void Option3_Click(int index);
  void Command12_Click();
};

}  // namespace qkv
