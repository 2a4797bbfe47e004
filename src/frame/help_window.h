#pragma once
// The help window with the help line that every window writes.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class hilfe1 : public Form {
 public:
  static constexpr const char* kName = "hilfe1";
  hilfe1();

  Label HLabel1;  // the help line
  CheckBox Check1;
  CheckBox Check2;
  Button pla;   // hand the help line over (hidden)
  Button stop;  // stop the hand-over (hidden)

 private:
  void Form_Load();
};

// Writes the shared help and status line.
void setHelpLine(TextView text);

}  // namespace qkv
