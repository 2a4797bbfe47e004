#pragma once
// The mouse keyboard: typing with the mouse alone.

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
  CheckBox Check4;                     // "Fenster"

 private:
  void Form_Load();
  void Form_QueryUnload();
  void Check4_Click();
};

}  // namespace qkv
