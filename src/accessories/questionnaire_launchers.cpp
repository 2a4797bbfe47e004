// The questionnaire's launchers: each program label, and its key, opens its window in a set
// layout; label and key differ in some values. The keys act in any control and whatever the
// scan made of the labels, so a disabled label's window is still reached by its key.
#include <functional>

#include "accessories/email_window.h"
#include "accessories/questionnaire.h"
#include "accessories/two_switch_pad.h"
#include "frame/help_window.h"
#include "frame/morse_layouts.h"
#include "frame/start_window.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

using Kind = MorseLayoutStep::Kind;
using F = fragen;

struct Launcher {
  Label fragen::*label;  // none: the key alone
  int key;               // 0: the label alone
  std::function<void()> open;
};

std::function<void()> layout(const MorseLayout& layout, MorseLayoutDifferences differences = {}) {
  return [&layout, differences] { MorseWindowLayout(layout, differences); };
}

std::function<void()> twoSwitchPad(int topOffset, int leftOffset) {
  return [topOffset, leftOffset] {
    form<zweikanal>().show();
    placeBesideStartWindow(form<zweikanal>(), topOffset, leftOffset);
  };
}

const MorseLayoutStep kFixedTop{Kind::FixedTop, 50};

const Launcher kLaunchers[] = {
    {&F::Label8, 0, layout(KeyingLayout, {4830, kFixedTop, Kind::Check12})},
    {nullptr, key::F(5), layout(KeyingLayout)},
    {&F::Label9, 0, layout(AudioLayout, {3630, MorseLayoutStep{Kind::Top, 4200}, Kind::HelpLabel})},
    {nullptr, key::F(6), layout(AudioLayout)},
    {&F::Label12, key::F(7), layout(ClipboardMorseLayout)},
    {&F::Label7, 0, layout(DictationLayout, {3630, kFixedTop, std::nullopt})},
    {nullptr, key::F(8), layout(DictationLayout)},
    {&F::Label11, key::F(9), showClipboardMonitorSpeaking},
    {&F::Label13, key::F(10), showMouseKeyboard},
    {&F::Label10, 0, twoSwitchPad(4505, 6500)},
    {nullptr, key::F(11), twoSwitchPad(4205, 6580)},
    {nullptr, key::F(12), [] { form<kontakte>().show(); }},
};

}  // namespace

void fragen::wireLaunchers() {
  for (const Launcher& launcher : kLaunchers)
    if (launcher.label) (this->*launcher.label).Click = launcher.open;
}

// Esc closes the questionnaire alone; the start window stays as it is.
void fragen::Form_KeyDown(int& keyCode, int) {
  if (WindowHotKeys(*this, keyCode)) return;
  for (const Launcher& launcher : kLaunchers)
    if (launcher.key == keyCode) return launcher.open();
}

}  // namespace qkv
