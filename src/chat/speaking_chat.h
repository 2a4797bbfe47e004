#pragma once
// The speaking chat: lines exchanged through the web server, spoken in the sender's voice.

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class vergleich : public Form {
 public:
  static constexpr const char* kName = "vergleich";
  vergleich();

  Button Command12;  // "&Chat-Start"
  CheckBox Check4;   // "URL:"
  PictureBox Picture2;
  Label Label2;  // "URL auf"
  ControlArray<OptionButton> Option1;
  CheckBox Check1;   // "&Morsen 1"
  CheckBox Check2;   // "M&orsen 2"
  ComboBox Combo1;   // the voice field
  TextBox Text7;     // the nick
  Label Label1;      // the chosen channel (hidden)
  CheckBox Check3;   // "Morsen aktiv" (hidden)
  TextBox Text5;     // the message box
  Button Command18;  // "Fenster &Verstecken": the chat goes on behind the start window's panel
  Button Command19;  // "[X]": ends the chat
  Button Command10;  // "&Text senden...        [Enter]"
  Button Command25;  // hidden: brings the chat back after a Morse playback while morsing

 private:
  void Form_Load();
  void Option1_Click(int index);
  void MorseBox_Click(CheckBox& box);
  void Check4_Click();
  void Command25_Click();
  void Command18_Click();
  void Command19_Click();
};

}  // namespace qkv
