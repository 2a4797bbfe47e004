/*
 * Turns each named layout into property writes on the Morse window. stepsFor copies a layout's
 * steps with an opener's differences worked in. apply carries out one step on the Morse window as
 * form<morse>() finds it at that moment. MorseWindowLayout runs the steps in order, each inside
 * guard, and compares the shown window before and after each step. When a step has closed or
 * replaced the window, the earlier steps run again on the new one before going on.
 */
#include "frame/morse_layouts.h"

#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

using Kind = MorseLayoutStep::Kind;

const MorseLayout KeyingLayout{u"Morsen + Sprechen",
                               {{Kind::Show},
                                {Kind::Caption},
                                {Kind::Frame, 0},
                                {Kind::Height, 4785},
                                {Kind::Check6, 0},
                                {Kind::Check9, 0},
                                {Kind::Check8, 0},
                                {Kind::Top, 3000},
                                {Kind::Left, 300},
                                {Kind::Key},
                                {Kind::Check12, 1}}};

// A trace of the recovery: with clipboard Morse ticked, the Check8 step (index 5) unticks it and
// ends the window. Show, Caption, Frame, Height and Check9 then run again on the new window, and
// the loop goes on with Lights.
const MorseLayout AudioLayout{u"Morsen-Audio",
                              {{Kind::Show},
                               {Kind::Caption},
                               {Kind::Frame, 1},
                               {Kind::Height, 4095},
                               {Kind::Check9, 0},
                               {Kind::Check8, 0},
                               {Kind::Lights},
                               {Kind::Check6, 0},
                               {Kind::Focus},
                               {Kind::Top, 3300},
                               {Kind::Left, 300},
                               {Kind::HelpLabel}}};

const MorseLayout TrayAudioLayout{u"Morsen Audio",
                                  {{Kind::Show},
                                   {Kind::Caption},
                                   {Kind::Frame, 1},
                                   {Kind::Height, 3630},
                                   {Kind::Check9, 0},
                                   {Kind::Check8, 0},
                                   {Kind::Lights},
                                   {Kind::Check6, 0},
                                   {Kind::Focus}}};

const MorseLayout MouseKeyboardLayout{u"Mit Maus Morsen: ",
                                      {{Kind::Show},
                                       {Kind::Caption},
                                       {Kind::Frame, 1},
                                       {Kind::Height, 1110},
                                       {Kind::FixedTop, 100},
                                       {Kind::FixedLeft, 10},
                                       {Kind::Lights},
                                       {Kind::Check6, 0},
                                       {Kind::Focus}}};

// Clipboard Morse and the front switch stay as they are: dictating into a clipboard session
// keeps it running.
const MorseLayout DictationLayout{u"Morsen Audio: Im Diktier Modus Morsen !",
                                  {{Kind::Show},
                                   {Kind::Caption},
                                   {Kind::Frame, 1},
                                   {Kind::Height, 4095},
                                   {Kind::Lights},
                                   {Kind::Focus},
                                   {Kind::Check6, 1},
                                   {Kind::Top, 3300},
                                   {Kind::Left, 300}}};

const MorseLayout ClipboardMorseLayout{u"Zwischenablage Morsen ",
                                       {{Kind::Show},
                                        {Kind::Caption},
                                        {Kind::Frame, 1},
                                        {Kind::Height, 3630},
                                        {Kind::Check9, 1},
                                        {Kind::Check8, 1},
                                        {Kind::Lights},
                                        {Kind::Check6, 0},
                                        {Kind::Focus}}};

const MorseLayout ChatLayout{u"Chat 1 Morsen ",
                             {{Kind::Show},
                              {Kind::Caption},
                              {Kind::Frame, 1},
                              {Kind::Height, 1140},
                              {Kind::FixedTop, 50},
                              {Kind::FixedLeft, 50},
                              {Kind::Lights},
                              {Kind::Check6, 1}}};

namespace {

// Each step reaches the Morse window afresh: an earlier step may have closed it (unticking
// clipboard Morse ends it), and the next one then reaches a new window.
void apply(const MorseLayout& layout, const MorseLayoutStep& step) {
  // Each case writes one property. Only Frame, Height, the four check boxes and the four placing
  // kinds use the step's value.
  switch (step.kind) {
    case Kind::Show:
      form<morse>().show();
      break;
    case Kind::Caption:
      form<morse>().setCaption(layout.caption);
      break;
    // Any non-zero value shows the panel, so 1 and 2 act alike.
    case Kind::Frame:
      form<morse>().Frame8.setVisible(step.value != 0);
      break;
    case Kind::Height:
      form<morse>().setHeight(step.value);
      break;
    case Kind::Check6:
      form<morse>().Check6.setValue(step.value);
      break;
    case Kind::Check8:
      form<morse>().Check8.setValue(step.value);
      break;
    case Kind::Check9:
      form<morse>().Check9.setValue(step.value);
      break;
    case Kind::Lights:
      form<morse>().Picture1.setVisible(true);
      break;
    case Kind::Focus:
      form<morse>().Text14.setFocus();
      break;
    // Relative placing reads the start window's current top: AudioLayout's 3300 puts the Morse
    // window 3300 below it.
    case Kind::Top:
      form<morse>().setTop(form<Form1>().top() + step.value);
      break;
    // Fixed placing ignores the start window: MouseKeyboardLayout always lands at top 100 and left
    // 10.
    case Kind::FixedTop:
      form<morse>().setTop(step.value);
      break;
    case Kind::Left:
      form<morse>().setLeft(form<Form1>().left() + step.value);
      break;
    case Kind::FixedLeft:
      form<morse>().setLeft(step.value);
      break;
    case Kind::HelpLabel:
      form<morse>().Label22.setCaption(u"RRRRR");
      break;
    case Kind::Key:
      form<morse>().zurueckmaus2.press();
      break;
    case Kind::Check12:
      form<morse>().Check12.setValue(step.value);
      break;
  }
}

// The layout as this opener writes it.
std::vector<MorseLayoutStep> stepsFor(const MorseLayout& layout,
                                      const MorseLayoutDifferences& differences) {
  // The steps are copied by value, so the shared layouts themselves never change.
  std::vector<MorseLayoutStep> steps;
  for (MorseLayoutStep step : layout.steps) {
    // An empty leftOut compares unequal to every kind. A set one drops each step of that kind, not
    // only the first.
    if (differences.leftOut == step.kind) continue;
    // A height difference adds no Height step to a layout that has none.
    if (step.kind == Kind::Height && differences.height) step.value = *differences.height;
    // The whole step is replaced, kind included: a top of {Top, 200} turns MouseKeyboardLayout's
    // FixedTop 100 into the start window's top plus 200. A layout with neither kind, such as
    // TrayAudioLayout, ignores the difference.
    if ((step.kind == Kind::Top || step.kind == Kind::FixedTop) && differences.top)
      step = *differences.top;
    steps.push_back(step);
  }
  return steps;
}

// The shown Morse window, or none.
const morse* shownMorseWindow() {
  // Asking isOpen first keeps this check from creating a Morse window. An open but hidden window
  // also counts as none.
  if (!isOpen<morse>()) return nullptr;
  morse& window = form<morse>();
  return window.visible() ? &window : nullptr;
}

}  // namespace

void MorseWindowLayout(const MorseLayout& layout, const MorseLayoutDifferences& differences) {
  const std::vector<MorseLayoutStep> steps = stepsFor(layout, differences);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Only a window that was shown before the step can count as closed. While none is shown, as
    // before the Show step, no recovery runs.
    const morse* before = shownMorseWindow();
    guard([&] { apply(layout, steps[i]); });
    // Comparing addresses also catches a step that closed the window and left a new one open in
    // its place.
    const bool closed = before && (!isOpen<morse>() || &form<morse>() != before);
    if (!closed) continue;
    // The window that the step closed comes back as the layout has it so far. The closing step
    // is not written again: a new window that turns clipboard Morse on by itself would only be
    // closed once more.
    for (std::size_t j = 0; j < i; ++j) guard([&] { apply(layout, steps[j]); });
    // The direct show covers a replay that did not show the window, such as one whose Show step
    // was left out. It also covers a first step that closed the window, where nothing is replayed.
    if (!shownMorseWindow()) guard([] { form<morse>().show(); });
  }
}

}  // namespace qkv
