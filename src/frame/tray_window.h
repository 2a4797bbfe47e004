#pragma once
// The tray window: never seen; it owns the program's icon in the notification area and the
// icon's menu, which opens the program's modes and ends the program.

#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class zeichen : public Form {
 public:
  static constexpr const char* kName = "zeichen";
  zeichen();

  // The icon's menu, in its order; "-" items are separator lines.
  MenuItem mnBar;  // "Menu": the menu bar itself, hidden
  MenuItem HilfeFenster;
  MenuItem StartFenster1;
  MenuItem Strich1;
  MenuItem Zwischenablage;
  MenuItem zwischenab1;
  MenuItem ZWMorsen;
  MenuItem Strich2;
  MenuItem morsemorsen;
  MenuItem DiktierModusMorsen;
  MenuItem KanalMorsen;
  MenuItem MorsenAudio;
  MenuItem Strich3;
  MenuItem emallen;
  MenuItem chatvk;
  MenuItem morsechatm1;
  MenuItem Strich4;
  MenuItem arabischtaste;
  MenuItem Strich5;
  MenuItem mnExit;  // "Ende", element 0 of its array

  // The menu's items in order, separators included.
  std::vector<MenuItem*> menuItems();

 private:
  void Form_Load();
  void Form_QueryUnload(int& cancel, UnloadMode mode);
  void HilfeFenster_Click();
  void StartFenster1_Click();
  void Zwischenablage_Click();
  void zwischenab1_Click();
  void ZWMorsen_Click();
  void morsemorsen_Click();
  void DiktierModusMorsen_Click();
  void KanalMorsen_Click();
  void MorsenAudio_Click();
  void emallen_Click();
  void chatvk_Click();
  void morsechatm1_Click();
  void arabischtaste_Click();
  void mnExit_Click();
  void handMenuToTray();
};

}  // namespace qkv
