#pragma once
// The settings window: the user's face of the settings store (save, load, restore the defaults,
// close) and, below its visible area, the store's working controls.

#include <filesystem>
#include <optional>

#include "frame/settings_store.h"
#include "platform/profile_file.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class Form2 : public Form {
 public:
  static constexpr const char* kName = "Form2";
  Form2();

  // Visible controls, in tab order.
  Button Command25;
  Button Command24;
  Button Command26;
  Button Command12;
  CheckBox Check1;
  // Working controls below the visible area.
  Button Command1;   // the save prompt
  Button Command9;   // load the Morse window's group
  Button Command27;  // load the mouse keyboard's group
  Button Command14;  // save the Morse window's group
  Button Command28;  // save the mouse keyboard's group
  CheckBox Check2;   // the Morse window is open
  CheckBox Check3;   // the mouse keyboard is open
  TextBox Text1;     // the section name
  ListBox List2;     // the default settings template

 private:
  void Form_Load();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_MouseMove();
  void Command1_Click();
  void Command12_Click();
  void Command9_Click();
  void Command27_Click();
  void Command25_Click();
  void Command14_Click();
  void Command28_Click();
  void Command24_Click();
  void Command26_Click();
  void Check1_MouseMove();
  void hoverButton(Button& button, TextView helpLine);

  // Asks, then writes all groups; returns whether the user said yes.
  bool saveAllGroups();
  void loadGroup(const std::vector<SettingBinding>& group);

  std::filesystem::path path_;
  std::optional<ProfileFile> saving_;   // the file a save is writing into
  std::optional<ProfileFile> offered_;  // the defaults, while "&Original Einstellung." asks
};

// Presses the settings window's save prompt, as every stored option's handler does after a change.
void SettingsSavePrompt();

}  // namespace qkv
