#include "morse/morse_window.h"

#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kYellow = 0x0000FFFF;

Design playbackButton(const char16_t* caption, int left, const char16_t* toolTip, Control* panel) {
  return {.caption = caption,
          .left = left,
          .top = 240,
          .width = 1095,
          .height = 495,
          .backColor = kYellow,
          .font = {.points = 9.75, .bold = true},
          .toolTip = toolTip,
          .container = panel,
          .style = 1};
}

}  // namespace

morse::morse()
    : Form(kName, {.caption = u"Morsen",
                   .clientWidth = 9735,
                   .clientHeight = 4095,
                   .border = BorderStyle::FixedSingle,
                   .keyPreview = true}),
      Check1(this, "Check1", {.caption = u"Punkt", .value = 1}),
      Check2(this, "Check2", {.caption = u"Strich", .value = 1}),
      Check3(this, "Check3", {.caption = u"Leerzeichen", .value = 1}),
      Check4(this, "Check4", {.caption = u"Fenster in Vordergrund", .value = 1}),
      Check5(this, "Check5", {.caption = u"Bei Tasteneingabe Audio-Morse-Code erzeugen."}),
      Check6(this, "Check6", {.caption = u"Über Spracherkennungs-Software im Diktier-Modus!"}),
      Check8(this, "Check8", {.caption = u"Zwischenablage morsen"}),
      Check9(this, "Check9", {.caption = u"Fenster in Vordergrund", .value = 1}),
      Check10(this, "Check10", {.caption = u"Stereo Morsen", .value = 1}),
      Check11(this, "Check11", {.caption = u"T", .value = 1}),
      Option7(this, "Option7"),
      Option1(this, "Option1"),
      Option3(this, "Option3"),
      Option5(this, "Option5"),
      Label19(this, "Label19", {.caption = u"0.1"}),
      Label20(this, "Label20", {.caption = u"0.01"}),
      Command12(this, "Command12", {.caption = u"X"}),
      Frame8(this, "Frame8",
             {.caption = u"Buchstaben in Audio-Morse-Signale abspielen:",
              .width = 9735,
              .height = 3735}),
      Text14(this, "Text14",
             {.left = 120,
              .top = 720,
              .width = 8535,
              .height = 1550,
              .backColor = kYellow,
              .font = {.points = 12, .bold = true},
              .container = &Frame8,
              .multiLine = true}),
      Command19(this, "Command19", playbackButton(u"Start-[F5]", 120, u"", &Frame8)),
      Command18(this, "Command18", playbackButton(u"Stop [F3]", 2520, u"Stoppt Start", &Frame8)) {
  const char16_t* styles[] = {u"S1.",     u"S2",         u"100.",  u"150.",
                              u"Trommel", u"Extra L+R.", u"Extra", u"Normal."};
  for (int i = 0; i < 8; ++i) Option7.add(i, {.caption = styles[i], .value = i == 7});
  Option1.add(0, {.caption = u"Automatisch vorlesen:", .value = 1});
  Option1.add(1, {.caption = u"Nicht vorlesen: Sammeln für Brief:"});
  Option3.add(0, {.caption = u"Nur lesen", .value = 1});
  Option3.add(1, {.caption = u"Brief schreiben"});
  Option5.add(0, {.caption = u"Hilfe nicht lesen !", .value = 1});
  Option5.add(1, {.caption = u"Hilfe automatisch lesen !"});

  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
  Option1.Click = [this](int index) { Option1_Click(index); };
  Option3.Click = [this](int index) { Option3_Click(index); };
  Command12.Click = [this] { Command12_Click(); };
}

// The window's own settings group is loaded while the window comes up; from then on every load
// and save of the settings includes it.
void morse::Form_Load() {
  form<Form2>().Command9.press();
  form<Form2>().Check2.setValue(1);
}

void morse::Form_Unload() {
  form<Form2>().Check2.setValue(0);
}

void morse::Option1_Click(int) {
  SettingsSavePrompt();
}

// Either choice of reading goes with collecting for the letter.
void morse::Option3_Click(int) {
  Option1[1].setValue(true);
  setHeight(8235);
  SettingsSavePrompt();
}

void morse::Command12_Click() {
  unload();
}

}  // namespace qkv
