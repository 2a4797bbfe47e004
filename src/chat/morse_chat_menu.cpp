// The Morse chat's keyboard map, its menu bar with the shortcuts, the seven speed levels and the
// buttons of the window frame.
#include <array>

#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

namespace {

// Texts copied as they stand into the three timing boxes, plus the window caption for that level.
struct SpeedLevel {
  const char16_t* dot;
  const char16_t* dash;
  const char16_t* blank;
  const char16_t* caption;
};

// Indexed by level 0 to 6, in the same order as the seven level buttons in wireMenus. In every row
// the dash and blank values are three times the dot: 200 gives 600, and 0.1 gives 0.3.
constexpr std::array<SpeedLevel, 7> kSpeedLevels{{
    {u"800", u"2400", u"2400", u"Morse-Chat: Morse-Codes abspielen mit Geschwindigkeits Stufe: 0"},
    {u"500", u"1500", u"1500",
     u"Morse-Chat: [Alt+]Morse-Codes abspielen mit Geschwindigkeits Stufe: 1"},
    {u"200", u"600", u"600",
     u"Morse-Chat: [Alt+2] Morse-Codes abspielen mit Geschwindigkeits Stufe: 2"},
    {u"100", u"300", u"300",
     u"Morse-Chat: [Alt+3] Morse-Codes abspielen mit Geschwindigkeits Stufe: 3"},
    {u"50", u"150", u"150",
     u"Morse-Chat: [Alt+4] Morse-Codes abspielen mit Geschwindigkeits Stufe: 4"},
    {u"10", u"30", u"30",
     u"Morse-Chat: [Alt+5] Morse-Codes abspielen mit Geschwindigkeits Stufe: 5"},
    {u"0.1", u"0.3", u"0.3",
     u"Morse-Chat: [Alt+6] Morse-Codes abspielen mit Geschwindigkeits Stufe: 6"},
}};

// Matched against keyCode after the shortcut table, to key a dot or a dash into the message box.
constexpr int kDotKey = 190, kDashKey = 189;

}  // namespace

// The level must lie in 0 to 6, because kSpeedLevels[level] is not range-checked. The loop in
// wireMenus passes exactly these values.
void chatkv::speedLevel(int level) {
  const SpeedLevel& values = kSpeedLevels[level];
  Text8.setText(values.dot);
  Text9.setText(values.dash);
  Text10.setText(values.blank);
  setCaption(values.caption);
}

// Shows the help window first and then moves it, by 2655 above and 450 to the right of this
// window's top-left corner, in the window's own units.
void chatkv::showHelpWindow() {
  hilfe1& help = form<hilfe1>();
  help.show();
  help.setTop(top() - 2655);
  help.setLeft(left() + 450);
}

// Selects the first entry only when the list has any. The list takes the focus either way.
void chatkv::Command24_Click() {
  if (List1.listCount() > 0) List1.setListIndex(0);
  List1.setFocus();
}

void chatkv::Command32_Click() {
  List1.setFocus();
  // Takes Label1's caption as the count and selects the entry at count minus 1. With caption "26"
  // and 26 entries, index 25 is selected; a caption that is not a number, 0, or larger than the
  // list leaves the selection as it is.
  const auto last = readWholeNumber(Label1.caption());
  if (last && *last - 1 >= 0 && *last - 1 < List1.listCount())
    List1.setListIndex(static_cast<int>(*last - 1));
}

// A menu item with a check mark that mirrors a box: the item turns its mark over and the box
// follows, whose click mirrors it back.
void chatkv::toggleMenuBox(MenuItem& item, CheckBox& box) {
  // The mark is read back after it is turned over, so the box receives the new state.
  item.setChecked(!item.checked());
  box.setValue(item.checked() ? 1 : 0);
}

// The key map sees every key first. A sign key always lands in the message box; the key itself
// is cancelled, so that a focused message box holds the sign once, except in the boxes that are
// typed into with these keys (the nick and the timing boxes).
void chatkv::Form_KeyDown(int& keyCode, int shift) {
  // One shortcut: a key code, an exact shift state and the menu item it clicks.
  struct Shortcut {
    int code;
    int shift;
    MenuItem* item;
  };
  // The shift state must match exactly. F11, F12, F5 and E each appear twice and are told apart by
  // shift alone.
  const Shortcut shortcuts[] = {
      {key::F(11), shift::None, &StartFenster},
      {key::F(9), shift::None, &AllesStoppen},
      {key::F(5), shift::None, &ChatStart},
      {key::F(6), shift::None, &ChatStop},
      {key::F(12), shift::None, &MausEinTaster},
      {key::F(12), shift::Shift, &MausMorseTaster},
      {key::F(11), shift::Shift, &MausFrei},
      {key::F(7), shift::None, &Wiederholen},
      {key::F(8), shift::None, &PiepseStoppen},
      {'K', shift::Ctrl, &FocusSpeicher},
      {'M', shift::Ctrl, &FocusZeichen},
      {'N', shift::Ctrl, &FocusNick},
      {'P', shift::Ctrl, &FocusPunkt},
      {'S', shift::Ctrl, &FocusStrich},
      {'L', shift::Ctrl, &FocusLeer},
      {'I', shift::Ctrl, &FocusIntervall},
      {'D', shift::Ctrl, &Automatischabspielen1},
      {'E', shift::Ctrl, &NickNamesenden2},
      {'F', shift::Ctrl, &MitTon1},
      {'E', shift::Alt, &mnuSenden},
      {key::F(4), shift::Shift, &Sammeln},
      {key::F(5), shift::Shift, &LoescheAlles},
  };
  // The first match cancels the key and clicks its menu item, and nothing below runs for that key.
  for (const Shortcut& shortcut : shortcuts) {
    if (keyCode == shortcut.code && shift == shortcut.shift) {
      keyCode = 0;
      shortcut.item->userClick();
      return;
    }
  }

  // Only keys outside the table get here. Escape returns at once; the other cases fall through to
  // the sign handling.
  switch (keyCode) {
    case key::Escape:
      unload();
      return;
    case key::F(1):
      showHelpWindow();
      break;
    case key::F(2):
      form<hilfe1>().pla.press();
      break;
    case key::F(3):
      form<hilfe1>().stop.press();
      break;
    case key::Left:
      Command24_Click();
      break;
    case key::Right:
      Command32_Click();
      break;
    default:
      break;
  }
  // The nick and timing boxes are typed into with the sign keys themselves.
  const Control* focused = runtime().focused();
  const bool typedInto = focused == &Text15 || focused == &Text8 || focused == &Text9 ||
                         focused == &Text10 || focused == &Text11 || focused == &Text18;
  const char16_t* sign = keyCode == kDotKey      ? u"."
                         : keyCode == kDashKey   ? u"-"
                         : keyCode == key::Space ? u" "
                                                 : nullptr;
  // The sign is inserted even when a typing box has the focus. In that case the key is left
  // uncancelled, so that box receives it as well.
  if (sign) insertSign(sign);
  // Outside the typing boxes, Back is cancelled together with the sign keys, so the Backspace key
  // never edits the message box. Removing a sign goes through deleteLastSign, as Label21's click
  // does.
  if ((sign || keyCode == key::Back) && !typedInto) keyCode = 0;
}

// Assigns the click handlers. Each call replaces the ones assigned before.
void chatkv::wireMenus() {
  Command44.Click = [this] { unload(); };
  Command51.Click = [this] { showHelpWindow(); };
  Command24.Click = [this] { Command24_Click(); };
  Command32.Click = [this] { Command32_Click(); };
  // Focuses the store list and selects its first entry when it has any.
  Label18.Click = [this] {
    List2.setFocus();
    if (List2.listCount() > 0) List2.setListIndex(0);
  };
  // These captions feed the hover sentences of Label19 and Label1, and Label1's caption also sets
  // the range of Command32_Click.
  Label7.Click = [this] { Label7.setCaption(textOf(List2.listCount())); };
  Label1.Click = [this] { Label1.setCaption(textOf(List1.listCount())); };

  StartFenster.Click = [] { form<Form1>().show(); };
  HilfeFenster.Click = [this] { showHelpWindow(); };
  HilfeVorlesen.Click = [] { form<hilfe1>().pla.press(); };
  HilfeStop.Click = [] { form<hilfe1>().stop.press(); };
  // Presses Command38 and then Command16.
  AllesStoppen.Click = [this] {
    Command38.press();
    Command16.press();
  };
  Beenden.Click = [this] { unload(); };
  ChatStart.Click = [this] { Command39.press(); };
  ChatStop.Click = [this] { Command38.press(); };
  MausEinTaster.Click = [this] { confineTo(Picture11); };
  MausMorseTaster.Click = [this] { confineTo(Picture12); };
  MausFrei.Click = [this] { releasePointer(); };
  Wiederholen.Click = [this] { Command13.press(); };
  PiepseStoppen.Click = [this] { Command16.press(); };
  FocusSpeicher.Click = [this] { List2.setFocus(); };
  FocusZeichen.Click = [this] { List1.setFocus(); };
  FocusNick.Click = [this] { Text15.setFocus(); };
  FocusPunkt.Click = [this] { Text8.setFocus(); };
  FocusStrich.Click = [this] { Text9.setFocus(); };
  FocusLeer.Click = [this] { Text10.setFocus(); };
  FocusIntervall.Click = [this] { Text11.setFocus(); };
  // Each of the three check items mirrors one check box through toggleMenuBox.
  Automatischabspielen1.Click = [this] { toggleMenuBox(Automatischabspielen1, Check2); };
  NickNamesenden2.Click = [this] { toggleMenuBox(NickNamesenden2, Check4); };
  MitTon1.Click = [this] { toggleMenuBox(MitTon1, Check1); };
  mnuPunkt.Click = [this] { Label12_Click(); };
  mnuStrich.Click = [this] { Label13_Click(); };
  mnuLeerzeichen.Click = [this] { Label11_Click(); };
  mnuSenden.Click = [this] { Label15_Click(); };
  ListeHoch.Click = [this] { Command24_Click(); };
  ListeRunter.Click = [this] { Command32_Click(); };
  Sammeln.Click = [this] { Command42.press(); };
  LoescheAlles.Click = [this] { Command28.press(); };

  // Ordered like kSpeedLevels: Command20 is level 0 and Command23 is level 6.
  Button* levelButtons[] = {&Command20, &Command17, &Command18, &Command19,
                            &Command21, &Command22, &Command23};
  for (int level = 0; level <= 6; ++level)
    levelButtons[level]->Click = [this, level] { speedLevel(level); };
  // The array of pointers is copied into the lambda, so it remains usable after this call. The
  // level given must lie in 0 to 6.
  g.Click = [this, levelButtons](int level) { levelButtons[level]->press(); };
}

}  // namespace qkv
