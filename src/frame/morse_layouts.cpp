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

namespace {

// Each step reaches the Morse window afresh: an earlier step may have closed it (unticking
// clipboard Morse ends it), and the next one then reaches a new window.
void apply(const MorseLayout& layout, const MorseLayoutStep& step) {
  switch (step.kind) {
    case Kind::Show:
      form<morse>().show();
      break;
    case Kind::Caption:
      form<morse>().setCaption(layout.caption);
      break;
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
    case Kind::Top:
      form<morse>().setTop(form<Form1>().top() + step.value);
      break;
    case Kind::FixedTop:
      form<morse>().setTop(step.value);
      break;
    case Kind::Left:
      form<morse>().setLeft(form<Form1>().left() + step.value);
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

}  // namespace

void MorseWindowLayout(const MorseLayout& layout) {
  for (const MorseLayoutStep& step : layout.steps) guard([&] { apply(layout, step); });
}

}  // namespace qkv
