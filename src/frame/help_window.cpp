#include "frame/help_window.h"

#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

hilfe1::hilfe1()
    : Form(kName, {.caption = u"Hilfe",
                   .clientWidth = 9600,
                   .clientHeight = 1335,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::Manual,
                   .keyPreview = true}),
      HLabel1(this, "HLabel1", {.caption = u" Hilfe Quillet"}),
      Check1(this, "Check1", {.caption = u"&Automatisch Maus lesen"}),
      Check2(this, "Check2", {.caption = u"&Morsen"}),
      pla(this, "pla", {.caption = u"pla", .top = 3000}),
      stop(this, "stop", {.caption = u"stop", .top = 3000}) {
  Load = [this] { Form_Load(); };
  Check1.Click = [] { SettingsSavePrompt(); };
  Check2.Click = [] { SettingsSavePrompt(); };
}

void hilfe1::Form_Load() {
  form<Form2>().Command12.press();
}

void setHelpLine(TextView text) {
  form<hilfe1>().HLabel1.setCaption(text);
}

}  // namespace qkv
