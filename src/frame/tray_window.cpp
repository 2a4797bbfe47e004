#include "frame/tray_window.h"

#include "accessories/clipboard_monitor.h"
#include "accessories/two_switch_pad.h"
#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/morse_layouts.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

Design item(const char16_t* caption, Control* menu) {
  return {.caption = caption, .container = menu};
}

}  // namespace

zeichen::zeichen()
    : Form(kName, {.caption = u"Quillet-KV",
                   .clientWidth = 4710,
                   .clientHeight = 3225,
                   .border = BorderStyle::FixedDialog,
                   .startPosition = StartPosition::CenterScreen,
                   .showInTaskbar = false}),
      mnBar(this, "mnBar", {.caption = u"Menu"}),
      HilfeFenster(this, "HilfeFenster", item(u"Hilfe-Fenster:", &mnBar)),
      StartFenster1(this, "StartFenster1", item(u"Start Fenster:", &mnBar)),
      Strich1(this, "Strich1", item(u"-", &mnBar)),
      Zwischenablage(this, "Zwischenablage", item(u"Zwischenablage überwachen:", &mnBar)),
      zwischenab1(this, "zwischenab1", item(u"Zwischen-Ablage-Sprechen:", &mnBar)),
      ZWMorsen(this, "ZWMorsen", item(u"Zwischen-Ablage-Morsen:", &mnBar)),
      Strich2(this, "Strich2", item(u"-", &mnBar)),
      morsemorsen(this, "morsemorsen", item(u"Morsen+Sprechen:", &mnBar)),
      DiktierModusMorsen(this, "DiktierModusMorsen", item(u"Im Diktier Modus Morsen:", &mnBar)),
      KanalMorsen(this, "KanalMorsen", item(u"2 Kanal-Morsen:", &mnBar)),
      MorsenAudio(this, "MorsenAudio", item(u"Morsen-Audio:", &mnBar)),
      Strich3(this, "Strich3", item(u"-", &mnBar)),
      emallen(this, "emallen", item(u"eMail schreiben:", &mnBar)),
      chatvk(this, "chatvk", item(u"Sprechender-Chat:", &mnBar)),
      morsechatm1(this, "morsechatm1", item(u"Morse-Chat:", &mnBar)),
      Strich4(this, "Strich4", item(u"-", &mnBar)),
      arabischtaste(this, "arabischtaste", item(u"Maus Tastatur:", &mnBar)),
      Strich5(this, "Strich5", item(u"-", &mnBar)),
      mnExit(this, "mnExit", item(u"Ende", &mnBar), 0) {
  Load = [this] { Form_Load(); };
  QueryUnload = [this](int& cancel, UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  HilfeFenster.Click = [this] { HilfeFenster_Click(); };
  StartFenster1.Click = [this] { StartFenster1_Click(); };
  Zwischenablage.Click = [this] { Zwischenablage_Click(); };
  zwischenab1.Click = [this] { zwischenab1_Click(); };
  ZWMorsen.Click = [this] { ZWMorsen_Click(); };
  morsemorsen.Click = [this] { morsemorsen_Click(); };
  DiktierModusMorsen.Click = [this] { DiktierModusMorsen_Click(); };
  KanalMorsen.Click = [this] { KanalMorsen_Click(); };
  MorsenAudio.Click = [this] { MorsenAudio_Click(); };
  emallen.Click = [this] { emallen_Click(); };
  chatvk.Click = [this] { chatvk_Click(); };
  morsechatm1.Click = [this] { morsechatm1_Click(); };
  arabischtaste.Click = [this] { arabischtaste_Click(); };
  mnExit.Click = [this] { mnExit_Click(); };
}

std::vector<MenuItem*> zeichen::menuItems() {
  return {&HilfeFenster,   &StartFenster1, &Strich1,
          &Zwischenablage, &zwischenab1,   &ZWMorsen,
          &Strich2,        &morsemorsen,   &DiktierModusMorsen,
          &KanalMorsen,    &MorsenAudio,   &Strich3,
          &emallen,        &chatvk,        &morsechatm1,
          &Strich4,        &arabischtaste, &Strich5,
          &mnExit};
}

// ---- Load and close ----

void zeichen::Form_Load() {
  hide();
  mnBar.setVisible(false);  // the menu lives on as the icon's menu
  Tray& tray = platform().tray;
  // A double click on the icon brings the start window back, created anew if it was closed. A
  // single click does nothing.
  tray.doubleClicked = [] { Runtime::current().run([] { showStartWindow(); }); };
  handMenuToTray();
  tray.add(u"Quillet-KV");
}

namespace {

// Runs a menu item's click as the user's choice, as long as the tray window is there.
void chooseMenuItem(const std::string& name, int index) {
  Runtime& runtime = Runtime::current();
  runtime.run([&] {
    if (!runtime.isOpen<zeichen>()) return;
    if (Control* item = runtime.form<zeichen>().control(name, index)) item->userClick();
  });
}

}  // namespace

// The menu as the tray shows it.
void zeichen::handMenuToTray() {
  std::vector<TrayMenuEntry> entries;
  for (MenuItem* menuItem : menuItems())
    entries.push_back(
        {menuItem->caption(), menuItem->visible(),
         [name = menuItem->name(), index = menuItem->index()] { chooseMenuItem(name, index); }});
  platform().tray.setMenu(std::move(entries));
}

// Only the program itself, or the desktop session ending, takes the icon away. The Morse
// window's letter-gap beep is switched off only while that window is open: reaching a closed one
// would create it just for this.
void zeichen::Form_QueryUnload(int& cancel, UnloadMode mode) {
  if (isOpen<morse>()) form<morse>().Check3.setValue(0);
  hide();
  if (mode == UnloadMode::Code || mode == UnloadMode::AppWindows)
    platform().tray.remove();
  else
    cancel = 1;
}

// ---- The menu ----

void zeichen::HilfeFenster_Click() {
  form<hilfe1>().show();
}

void zeichen::StartFenster1_Click() {
  showStartWindow();
}

void zeichen::Zwischenablage_Click() {
  form<Zwischablage>().show();
}

void zeichen::zwischenab1_Click() {
  showClipboardMonitorSpeaking();
}

void zeichen::ZWMorsen_Click() {
  MorseWindowLayout(ClipboardMorseLayout);
}

void zeichen::morsemorsen_Click() {
  MorseWindowLayout(KeyingLayout);
}

// A little lower than the start window's link puts it.
void zeichen::DiktierModusMorsen_Click() {
  MorseWindowLayout(DictationLayout, {.top = MorseLayoutStep{MorseLayoutStep::Kind::Top, 3500}});
}

void zeichen::KanalMorsen_Click() {
  form<zweikanal>().show();
  placeBesideStartWindow(form<zweikanal>(), 4505, 6500);
}

void zeichen::MorsenAudio_Click() {
  MorseWindowLayout(TrayAudioLayout);
}

void zeichen::emallen_Click() {
  showEmailWindow();
}

void zeichen::chatvk_Click() {
  form<vergleich>().show();
}

void zeichen::morsechatm1_Click() {
  form<chatkv>().show();
}

void zeichen::arabischtaste_Click() {
  showMouseKeyboard();
}

// The end through the tray: the start window's exit without its end, then the clipboard watch,
// the icon and this window, then the program.
void zeichen::mnExit_Click() {
  // A start window closed before is not created again just to close it.
  guard([] {
    if (isOpen<Form1>()) form<Form1>().Check3.setValue(0);
  });
  guard([] {
    if (isOpen<Form1>()) form<Form1>().closeForExit();
  });
  guard([] {
    if (isOpen<Zwischablage>()) form<Zwischablage>().Command1.press();
  });
  guard([] { platform().tray.remove(); });
  guard([this] { unload(); });
  endProgram();
}

}  // namespace qkv
