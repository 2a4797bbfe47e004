#pragma once
// The keys of the settings file and the controls they are bound to. Each option lives in its
// owner window's control; loading applies a value to the control (a real change runs the
// control's own handler, so the option takes effect), saving reads the control.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/profile_file.h"
#include "runtime/control.h"

namespace qkv {

struct SettingBinding {
  const char16_t* key;
  const char* window;     // the owner window's name
  Control& (*control)();  // the bound control; reaching it creates its window when closed
};

// The groups in load order, and their save orders (which differ for the main and Morse groups).
const std::vector<SettingBinding>& SettingsGroupMain();
const std::vector<SettingBinding>& SettingsGroupMainSaveOrder();
const std::vector<SettingBinding>& SettingsGroupMorse();
const std::vector<SettingBinding>& SettingsGroupMorseSaveOrder();
const std::vector<SettingBinding>& SettingsGroupKeyboard();

// The settings file of the program folder.
std::filesystem::path settingsFilePath();

// The value of a control as the file stores it: a check box as "0"/"1"/"2", an option button as
// "Wahr"/"Falsch", a text box's or combo box's text or a label's caption unchanged.
Text encodeSetting(Control& control);
// Applies a stored value to a control: a check box takes a whole number 0 to 2 and an option
// button a Boolean word, anything else leaves them as they are; a text, a combo text or a caption
// takes the value, a missing one empties it.
void applySetting(Control& control, const std::optional<Text>& value);

// Reads every key of the group from the file and applies it to its control, in order. Each key
// stands alone: a failing key is recorded and the next one follows.
void loadSettingsGroup(const std::vector<SettingBinding>& group, TextView section);
// The same from settings held in memory.
void loadSettingsGroup(const std::vector<SettingBinding>& group, TextView section,
                       const ProfileFile& settings);
// Reads the keys of the main group that belong to one window.
void loadSettingsOf(const char* window, TextView section);
// Writes every key of the group whose window is open into the file's bytes; the keys of a closed
// window keep their stored lines.
void saveSettingsGroup(const std::vector<SettingBinding>& group, TextView section,
                       ProfileFile& file);

}  // namespace qkv
