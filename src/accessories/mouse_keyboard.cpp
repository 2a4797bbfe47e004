#include "accessories/mouse_keyboard.h"

#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

arabisch1::arabisch1()
    : Form(kName, {.caption = u"Maus - Tastatur:  Mit Rechts + Links -  Klick !",
                   .left = 4170,
                   .top = 3615,
                   .clientWidth = 7635,
                   .clientHeight = 4305,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::Manual,
                   .backColor = kBlack}),
      Text1(this, "Text1",
            {.left = 0,
             .top = 0,
             .width = 6210,
             .height = 570,
             .backColor = 0x0000FFFF,
             .font = {.name = u"Arial", .points = 18, .bold = true},
             .toolTip = u"Schreiben Sie mit der Tastatur einfach in das Feld danach drücken Sie "
                        u"auf Enter! Mit [F2]-Taste Text lesen."}),
      Option1(this, "Option1"),
      Check4(this, "Check4", {.caption = u"Fenster"}) {
  Option1.add(0, {.caption = u"Sprechen", .value = 1});
  Option1.add(1, {.caption = u"Morsen"});
  Option1.add(2, {.caption = u"eMailt:"});
  Option1.add(3, {.caption = u"[ Chat ]"});

  Load = [this] { Form_Load(); };
  QueryUnload = [this](int&, UnloadMode) { Form_QueryUnload(); };
  Option1.Click = [](int) { SettingsSavePrompt(); };
  Check4.Click = [this] { Check4_Click(); };
}

// The keyboard's settings group is part of every load and save while the keyboard is open.
void arabisch1::Form_Load() {
  form<Form2>().Check3.setValue(1);
  form<Form2>().Command12.press();
}

void arabisch1::Form_QueryUnload() {
  form<Form2>().Check3.setValue(0);
}

// The window steps one twip aside and back into view, so a loaded change shows the keyboard.
void arabisch1::Check4_Click() {
  hide();
  const int step = Check4.value() == 1 ? 1 : -1;
  move(left() + step, top() + step);
  show();
  SettingsSavePrompt();
}

}  // namespace qkv
