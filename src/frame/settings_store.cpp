/*
 * Ties stored setting keys to controls of the program's windows and moves values between those
 * controls and sections of the settings file. The groups list bindings in load order, and the
 * save-order groups hold the same bindings in the order they are written. Loading reads all of a
 * group's keys at once and applies them in order, which reaches, and so creates, each bound
 * window. Saving skips bindings whose window is not open. encodeSetting and applySetting turn a
 * control's state into stored text and back, by control kind.
 */
#include "frame/settings_store.h"

#include "accessories/mouse_keyboard.h"
#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

namespace {

// A binding to a control of window W; reaching the control creates W when it is closed.
#define QKV_BIND(key, W, control)                                 \
  SettingBinding {                                                \
    key, W::kName, []() -> Control& { return form<W>().control; } \
  }

// Keys are compared as written, and the first binding with an equal key wins.
const SettingBinding& find(const std::vector<SettingBinding>& group, TextView key) {
  for (const auto& binding : group)
    if (key == binding.key) return binding;
  // A save-order key that the group does not bind fails here, on the first call of that save-order
  // getter. The static is then left unset, and the next call tries again.
  throw std::logic_error("settings key without binding: " + toUtf8(key));
}

// The result follows the list, not the group: a binding the list omits is dropped, and a key
// listed twice appears twice.
std::vector<SettingBinding> reorder(const std::vector<SettingBinding>& group,
                                    std::initializer_list<const char16_t*> keys) {
  std::vector<SettingBinding> ordered;
  for (const char16_t* key : keys) ordered.push_back(find(group, key));
  return ordered;
}

}  // namespace

const std::vector<SettingBinding>& SettingsGroupMain() {
  // Load order: Form1's switches first, then hilfe1's two, vergleich's, chatkv's, and Form2's
  // last. The table is built once, on the first call.
  static const std::vector<SettingBinding> group = {
      QKV_BIND(u"fenster", Form1, Check1),       QKV_BIND(u"ql-logo", Form1, Check2),
      QKV_BIND(u"desktop", Form1, Check3),       QKV_BIND(u"morsenhilfe", Form1, Check4),
      QKV_BIND(u"sprechen", Form1, Check5),      QKV_BIND(u"befehle", Form1, Check6),
      QKV_BIND(u"aufloesung", Form1, Check7),    QKV_BIND(u"automatischmaus", hilfe1, Check1),
      QKV_BIND(u"hilfemorsen", hilfe1, Check2),  QKV_BIND(u"chat1", vergleich, Option1[0]),
      QKV_BIND(u"chat2", vergleich, Option1[1]), QKV_BIND(u"morsen1", vergleich, Check1),
      QKV_BIND(u"morsen2", vergleich, Check2),   QKV_BIND(u"stimme", vergleich, Combo1),
      QKV_BIND(u"nick", vergleich, Text7),       QKV_BIND(u"KVURL", vergleich, Check4),
      QKV_BIND(u"mitton", chatkv, Check1),       QKV_BIND(u"autospiel", chatkv, Check2),
      QKV_BIND(u"mitnickname", chatkv, Check4),  QKV_BIND(u"nickfeld", chatkv, Text15),
      QKV_BIND(u"punktzeit", chatkv, Text8),     QKV_BIND(u"strichzeit", chatkv, Text9),
      QKV_BIND(u"leerzeit", chatkv, Text10),     QKV_BIND(u"strichbleibt", chatkv, Text18),
      QKV_BIND(u"interval", chatkv, Text11),     QKV_BIND(u"einstellungsfenster", Form2, Check1),
  };
  return group;
}

// Holds the same 26 bindings as SettingsGroupMain, checked key by key. Only einstellungsfenster
// moves up after KVURL, and nickfeld moves down after strichbleibt.
const std::vector<SettingBinding>& SettingsGroupMainSaveOrder() {
  static const std::vector<SettingBinding> group =
      reorder(SettingsGroupMain(), {u"fenster",
                                    u"ql-logo",
                                    u"desktop",
                                    u"morsenhilfe",
                                    u"sprechen",
                                    u"befehle",
                                    u"aufloesung",
                                    u"automatischmaus",
                                    u"hilfemorsen",
                                    u"chat1",
                                    u"chat2",
                                    u"morsen1",
                                    u"morsen2",
                                    u"stimme",
                                    u"nick",
                                    u"KVURL",
                                    u"einstellungsfenster",
                                    u"mitton",
                                    u"autospiel",
                                    u"mitnickname",
                                    u"punktzeit",
                                    u"strichzeit",
                                    u"leerzeit",
                                    u"strichbleibt",
                                    u"nickfeld",
                                    u"interval"});
  return group;
}

// The eight Option7 entries each have their own key. Label20 and Label19 keep their values in
// their captions.
const std::vector<SettingBinding>& SettingsGroupMorse() {
  static const std::vector<SettingBinding> group = {
      QKV_BIND(u"stereo", morse, Check10),
      QKV_BIND(u"leerzeichenton", morse, Check11),
      QKV_BIND(u"zwischenablagemorsen", morse, Check8),
      QKV_BIND(u"fenstervor", morse, Check9),
      QKV_BIND(u"tasteneingabe", morse, Check5),
      QKV_BIND(u"spracherkennung", morse, Check6),
      QKV_BIND(u"punktton", morse, Check1),
      QKV_BIND(u"strichton", morse, Check2),
      QKV_BIND(u"leerton", morse, Check3),
      QKV_BIND(u"fenstervormachen", morse, Check4),
      QKV_BIND(u"s1", morse, Option7[0]),
      QKV_BIND(u"s2", morse, Option7[1]),
      QKV_BIND(u"100", morse, Option7[2]),
      QKV_BIND(u"150", morse, Option7[3]),
      QKV_BIND(u"trommel", morse, Option7[4]),
      QKV_BIND(u"extral+r", morse, Option7[5]),
      QKV_BIND(u"exrta", morse, Option7[6]),
      QKV_BIND(u"normal", morse, Option7[7]),
      QKV_BIND(u"vorlesenein", morse, Option1[0]),
      QKV_BIND(u"vorlesenaus", morse, Option1[1]),
      QKV_BIND(u"nurlesen", morse, Option3[0]),
      QKV_BIND(u"briefschreiben", morse, Option3[1]),
      QKV_BIND(u"kvhilfemanuelllesen", morse, Option5[0]),
      QKV_BIND(u"kvhilfeautolesen", morse, Option5[1]),
      QKV_BIND(u"zwischenworte", morse, Label20),
      QKV_BIND(u"zwischenbuchstaben", morse, Label19),
  };
  return group;
}

// Holds the same 26 bindings as SettingsGroupMorse, written with the eight Option7 keys first.
const std::vector<SettingBinding>& SettingsGroupMorseSaveOrder() {
  static const std::vector<SettingBinding> group =
      reorder(SettingsGroupMorse(), {u"s1",
                                     u"s2",
                                     u"100",
                                     u"150",
                                     u"trommel",
                                     u"extral+r",
                                     u"exrta",
                                     u"normal",
                                     u"stereo",
                                     u"leerzeichenton",
                                     u"zwischenablagemorsen",
                                     u"fenstervor",
                                     u"tasteneingabe",
                                     u"spracherkennung",
                                     u"zwischenworte",
                                     u"zwischenbuchstaben",
                                     u"vorlesenein",
                                     u"vorlesenaus",
                                     u"punktton",
                                     u"strichton",
                                     u"leerton",
                                     u"fenstervormachen",
                                     u"nurlesen",
                                     u"briefschreiben",
                                     u"kvhilfemanuelllesen",
                                     u"kvhilfeautolesen"});
  return group;
}

// Option1[2] has no key, so only indexes 0, 1 and 3 are stored.
const std::vector<SettingBinding>& SettingsGroupKeyboard() {
  static const std::vector<SettingBinding> group = {
      QKV_BIND(u"lesen", arabisch1, Option1[0]),
      QKV_BIND(u"morsen", arabisch1, Option1[1]),
      QKV_BIND(u"chat", arabisch1, Option1[3]),
      QKV_BIND(u"fenstert", arabisch1, Check4),
  };
  return group;
}

#undef QKV_BIND

std::filesystem::path settingsFilePath() {
  return platform().folders.programFolder() / "einstellung" / "optionen.txt";
}

// Check boxes store their numeric state, option buttons a boolean word, and text boxes, combo
// boxes and labels their text. Any other kind is a binding error and throws.
Text encodeSetting(Control& control) {
  switch (control.kind()) {
    case ControlKind::CheckBox:
      return textOf(static_cast<CheckBox&>(control).value());
    case ControlKind::OptionButton:
      return booleanWord(static_cast<OptionButton&>(control).value());
    case ControlKind::TextBox:
      return static_cast<TextBox&>(control).text();
    case ControlKind::ComboBox:
      return static_cast<ComboBox&>(control).text();
    case ControlKind::Label:
      return static_cast<Label&>(control).caption();
    default:
      throw std::logic_error("no stored form for " + control.fullName());
  }
}

// A value that cannot be read, or is out of range, leaves a check box or option button as it is.
// The text kinds take whatever came, so a missing key writes an empty text into them.
void applySetting(Control& control, const std::optional<Text>& value) {
  // A value may be long: only a change copies it into the control.
  static const Text kMissing;
  const Text& text = value ? *value : kMissing;
  switch (control.kind()) {
    case ControlKind::CheckBox:
      // Only whole numbers from 0 to 2 are taken: "1" sets the box, while "5" or a word leaves its
      // state.
      if (auto state = readWholeNumber(text); state && *state >= 0 && *state <= 2)
        static_cast<CheckBox&>(control).setValue(static_cast<int>(*state));
      break;
    case ControlKind::OptionButton:
      if (auto selected = readBooleanWord(text))
        static_cast<OptionButton&>(control).setValue(*selected);
      break;
    case ControlKind::TextBox:
      static_cast<TextBox&>(control).setText(text);
      break;
    case ControlKind::ComboBox:
      static_cast<ComboBox&>(control).setText(text);
      break;
    case ControlKind::Label:
      static_cast<Label&>(control).setCaption(text);
      break;
    default:
      throw std::logic_error("no stored form for " + control.fullName());
  }
}

namespace {

// The views point at the bindings' keys, which are string literals, so they stay valid after this
// returns. Their order is the group's.
std::vector<TextView> keysOf(const std::vector<SettingBinding>& group) {
  std::vector<TextView> keys;
  for (const SettingBinding& binding : group) keys.emplace_back(binding.key);
  return keys;
}

// values[i] is read as group[i]'s value, so the reader must give one entry per key, in key order.
// Each control is set in its own guard.
void applySettings(const std::vector<SettingBinding>& group,
                   const std::vector<std::optional<Text>>& values) {
  for (size_t i = 0; i < group.size(); ++i)
    guard([&] { applySetting(group[i].control(), values[i]); });
}

}  // namespace

// All keys of the group are found in one pass over the file before the first is applied: a file
// grown large costs one reading per load, not one per key.
void loadSettingsGroup(const std::vector<SettingBinding>& group, TextView section) {
  applySettings(group, ProfileFile::readKeysFromFile(settingsFilePath(), section, keysOf(group)));
}

void loadSettingsGroup(const std::vector<SettingBinding>& group, TextView section,
                       const ProfileFile& settings) {
  // Takes the keys from an already read ProfileFile instead of opening the settings file.
  applySettings(group, settings.readKeys(section, keysOf(group)));
}

// Searches only SettingsGroupMain, comparing the window name as text, not as a pointer, and keeps
// the group's order. With "hilfe1", automatischmaus then hilfemorsen are applied; a name with no
// bindings applies nothing.
void loadSettingsOf(const char* window, TextView section) {
  std::vector<SettingBinding> own;
  for (const SettingBinding& binding : SettingsGroupMain())
    if (std::string_view(binding.window) == window) own.push_back(binding);
  loadSettingsGroup(own, section);
}

// Writes in the order of the group given, so a save-order group gives that order.
void saveSettingsGroup(const std::vector<SettingBinding>& group, TextView section,
                       ProfileFile& file) {
  for (const SettingBinding& binding : group) {
    // Reaching control() would create a closed window, so bindings of closed windows are passed
    // over and nothing is written for them.
    if (!Runtime::current().isOpen(binding.window)) continue;
    // encodeSetting's throw for a kind it cannot store happens inside guard, as each apply does on
    // load.
    guard([&] { file.write(section, binding.key, encodeSetting(binding.control())); });
  }
}

}  // namespace qkv
