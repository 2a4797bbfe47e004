#include "frame/start_window.h"

#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

Form1::Form1()
    : Form(kName, {.clientWidth = 10320,
                   .clientHeight = 7845,
                   .border = BorderStyle::None,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kWhite,
                   .keyPreview = true,
                   .showInTaskbar = false}),
      Frame2(this, "Frame2",
             {.caption = u"Optionen", .left = 10440, .top = 120, .width = 3255, .height = 2895}),
      Check1(this, "Check1", {.caption = u"Fenster in Vordergrund", .container = &Frame2}),
      Check2(this, "Check2", {.caption = u"Q-L Logo", .container = &Frame2}),
      Check3(this, "Check3", {.caption = u"&Desktop", .container = &Frame2}),
      Check4(this, "Check4",
             {.caption = u"Hilfe Text Morsen [F2] !",
              .toolTip = u"Hilfe Text Morsen [F2] !",
              .container = &Frame2}),
      Check5(this, "Check5", {.caption = u"&Text sprechen:", .container = &Frame2}),
      Check6(this, "Check6", {.caption = u"&Befehle:", .container = &Frame2}),
      Check7(this, "Check7",
             {.caption = u"Bildschirm  Pixel:",
              .toolTip = u"Ihre Bildschirm Auflösung ändern ?",
              .container = &Frame2}),
      WebBrowser1(this, "WebBrowser1", {.top = 8400, .width = 1000, .height = 500}) {
  Check1.Click = [] { SettingsSavePrompt(); };
  Check2.Click = [] { SettingsSavePrompt(); };
  Check3.Click = [] { SettingsSavePrompt(); };
  Check4.Click = [this] { Check4_Click(); };
  Check5.Click = [] { SettingsSavePrompt(); };
  Check6.Click = [] { SettingsSavePrompt(); };
}

// The help line as Morse: the help window's own option carries it, and that one prompts.
void Form1::Check4_Click() {
  form<hilfe1>().Check2.setValue(Check4.value() == 1 ? 1 : 0);
}

}  // namespace qkv
