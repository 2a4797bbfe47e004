#pragma once
// The e-mail window: the user writes address, subject and message, has them read aloud or played
// as Morse for checking, and hands them to the desktop's mail program as a mailto: link. The mouse
// keyboard fills the three fields, presses send, read and Morse, and docks the window above
// itself with `Timer1`.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class kontakte : public Form {
 public:
  static constexpr const char* kName = "kontakte";
  kontakte();

  Label Label1;      // "An:": the focus into the address
  TextBox Text1;     // To
  Button Command5;   // "< Löschen": empties To
  Label Label2;      // "Betreff:"
  TextBox Text2;     // Subject
  Button Command6;   // "< Löschen": empties Subject
  Label Label6;      // the second web site, opened by a click
  Label Label5;      // the maker's web site, opened by a click
  Label Label4;      // the maker's contact address, written into To by a click
  Label Label3;      // "Ihre eMail Mitteilung:"
  Button Command4;   // "Löschen": empties Body
  TextBox Text3;     // Body
  Button Command1;   // "eMail Senden  >>  [F7]"
  Button Command10;  // "+": the link opened, nothing sent
  Button Command8;   // "Lesen-[F5]"
  Button Command9;   // "Morsen [F6]"
  Button Command2;   // "X [Esc]"
  Timer Timer1;      // one tick: docks the window above the mouse keyboard

 private:
  void Form_KeyDown(int& keyCode, int shift);
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();
  void Label6_Click();
  void Command5_Click();
  void Command6_Click();
  void Command4_Click();
  void Command1_Click();
  void Command10_Click();
  void Command8_Click();
  void Command9_Click();
  void Command2_Click();
  void Timer1_Timer();

  void connectHoverHelp();
  void emptyAllFields();
  void stopReading();
};

}  // namespace qkv
