#pragma once
// The start window: the program's first window with its mode links and options.

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class Form1 : public Form {
 public:
  static constexpr const char* kName = "Form1";
  Form1();

  // The options panel and its stored options.
  Frame Frame2;
  CheckBox Check1;
  CheckBox Check2;
  CheckBox Check3;
  CheckBox Check4;
  CheckBox Check5;
  CheckBox Check6;
  CheckBox Check7;
  Browser WebBrowser1;  // holds the speech page

 private:
  void Check4_Click();
};

}  // namespace qkv
