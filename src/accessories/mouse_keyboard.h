#pragma once
// The mouse keyboard: typing with the mouse alone. A drawn keyboard lies under transparent hot
// spots; their clicks write into the typing field, and Enter hands the text to speech, to Morse
// playback, to the speaking chat or to the e-mail window.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "accessories/mouse_key_map.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class arabisch1 : public Form {
 public:
  static constexpr const char* kName = "arabisch1";
  arabisch1();

  TextBox Text1;                       // the typing field
  ControlArray<OptionButton> Option1;  // what Enter does with the typed text
  PictureBox Picture1;                 // the key picture under the hot spots
  CheckBox Check4;                     // "Fenster": above all other windows
  CheckBox Check1;                     // "Nach Text Eingabe, Textfeld automatisch löschen !"
  Label Label68;                       // the stop label
  // The mail row.
  Label Label70;    // white box behind Label71
  Label Label71;    // "eMail: [F9]": marks the row
  CheckBox Check2;  // ":An."
  CheckBox Check3;  // ":Betreff."
  CheckBox Check5;  // ":Nachricht."
  Button Command9;  // "Lesen [F5]"
  Button Command3;  // "Senden"; lies above Command9 where they overlap
  // Below the window's client area, pressed in code only.
  Button Command4;   // "start": speech or Morse hand-over
  Button Command10;  // "senden": chat hand-over
  Button Command12;  // "Chat öffnen"
  Button Command5;   // "< Übertragen": the copy into the e-mail window
  ListBox List1;     // the text of the last speech hand-over

  // The hot spot of that label name over the key picture.
  Label& hotSpot(std::string_view label);

  // Enter: the typed text handed on by the chosen mode.
  void SendTypedText();
  // F9: the e-mail's recipient field becomes the target of the copy.
  void ChooseRecipient();

 private:
  // Keys and typed text.
  void HotSpot_MouseDown(int key, MouseButton button);
  void HotSpot_MouseUp(int key, MouseButton button, double x, double y);
  void HotSpot_Click(int key);
  void HotSpot_DblClick(int key);
  void HotSpot_MouseMove(int key);
  void Picture1_MouseMove();
  void RunKey(int key, MouseButton button);
  void WriteCharacter(TextView character);
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);

  // Modes, hand-over and the window.
  void Form_Load();
  void Form_QueryUnload();
  void Form_Paint();
  void Form_KeyDown(int& keyCode, int shift);
  void Option1_Click(int index);
  void Option1_DblClick(int index);
  void Option1_MouseMove();
  void Command4_Click();
  void Command10_Click();
  void Command12_Click();
  void Label68_Click();
  void Label68_MouseMove();
  void Check4_Click();
  void Check1_MouseMove();
  void Check4_MouseMove();
  void SpeakTypedText();
  void MorseTypedText();

  // The e-mail bridge.
  void Check2_Click();
  void Check3_Click();
  void Check5_Click();
  void Command5_Click();
  void Command3_Click();
  void Command9_Click();
  void Command9_MouseMove();
  static void Check2_MouseMove();
  static void Check3_MouseMove();
  static void Check5_MouseMove();
  static void Command3_MouseMove();
  void Label71_Click();
  void Label71_MouseMove();
  void ColourMailRow(Color colour);
  void WaitAndRefocus();

  std::vector<std::unique_ptr<Label>> hotSpots_;  // in the order of the key map
  // The key and button of the last press on a hot spot, until its release or double click.
  struct Pressed {
    int key;
    MouseButton button;
  };
  std::optional<Pressed> pressed_;
  MouseButton lastButton_ = MouseButton::Left;  // what a double click repeats
};

}  // namespace qkv
