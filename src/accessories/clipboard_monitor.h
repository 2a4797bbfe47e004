#pragma once
// The clipboard monitor: a one-row tool bar that reads every newly copied text aloud, or plays it
// as Morse. So far its frame alone: its mode box and its end, which also ends clipboard Morse in
// the Morse window.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class Zwischablage : public Form {
 public:
  static constexpr const char* kName = "Zwischablage";
  Zwischablage();

  CheckBox Check1;  // "Morse-Code": new clipboard text played as Morse, not spoken
  Button Command1;  // "&Beenden"
  TextBox Text1;    // the latest clipboard text

 private:
  void Command1_Click();
};

}  // namespace qkv
