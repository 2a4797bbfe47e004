#include "morse/morse_window.h"

#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kYellow = 0x0000FFFF;
constexpr Color kDarkGrey = 0x00404040;
// Working controls lie beyond the client width, out of view but reachable by code.
constexpr int kOutOfView = 10320;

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

Design hiddenBox(int top) {
  return {.left = kOutOfView, .top = top, .width = 1215, .height = 285};
}

Design hiddenControl(int top) {
  return {.left = kOutOfView, .top = top, .width = 375, .height = 375};
}

Design hiddenButton(const char16_t* caption, int top) {
  return {.caption = caption, .left = kOutOfView, .top = top, .width = 1095, .height = 375};
}

// A channel's attenuation: 32767 minus the scroll value is the channel's volume word.
Design volumeScroll(int top) {
  return {.left = kOutOfView,
          .top = top,
          .width = 255,
          .height = 375,
          .value = 10000,
          .min = -32768,
          .max = 32767};
}

Design gapCaption(const char16_t* seconds, int top, Control* panel) {
  return {.caption = seconds,
          .left = 8280,
          .top = top,
          .width = 375,
          .height = 255,
          .font = {.bold = true},
          .container = panel};
}

// An indicator light of the panel that an opto-electronic pick-up reads: white while it plays.
Design light(int left, int top, int width, int height, const char16_t* toolTip, Control* panel) {
  return {.left = left,
          .top = top,
          .width = width,
          .height = height,
          .backColor = kWhite,
          .toolTip = toolTip,
          .container = panel};
}

Design styleButton(const char16_t* caption, int left, int top, int width, int height, bool bold,
                   const char16_t* toolTip, Control* panel, double points = 9.75, int value = 0) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .value = value,
          .font = {.points = points, .bold = bold},
          .toolTip = toolTip,
          .container = panel};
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
      Check6(this, "Check6", {.caption = u"Über Spracherkennungs-Software im Diktier-Modus!"}),
      Check8(this, "Check8", {.caption = u"Zwischenablage morsen"}),
      Check9(this, "Check9", {.caption = u"Fenster in Vordergrund", .value = 1}),
      Option1(this, "Option1"),
      Option3(this, "Option3"),
      Option5(this, "Option5"),
      Frame8(this, "Frame8",
             {.caption = u"Buchstaben in Audio-Morse-Signale abspielen:",
              .width = 9735,
              .height = 3735}),
      // ---- Playback, sound styles, indicators and key echo ----
      Picture1(this, "Picture1",
               {.left = 8280,
                .top = 120,
                .width = 1455,
                .height = 495,
                .backColor = kBlack,
                .toolTip = u"Fototransistor Abnahmefeld ",
                .container = &Frame8}),
      Label22(this, "Label22",
              {.caption = u"Hilfe-Text mit Klick sprechen!",
               .left = 120,
               .top = 3240,
               .width = 9495,
               .height = 375,
               .container = &Frame8}),
      Check12(this, "Check12",
              {.left = 9120,
               .top = 2880,
               .width = 255,
               .height = 255,
               .visible = false,
               .value = 1,
               .container = &Frame8}),
      Check7(this, "Check7",
             {.caption = u"Am  Ende ein -Ton.",
              .left = 5040,
              .top = 2880,
              .width = 2055,
              .height = 255,
              .value = 1,
              .container = &Frame8}),
      Text1Be(this, "Text1Be", {.caption = u"Befehle", .top = 2520, .width = 2655, .height = 375}),
      Text6(this, "Text6", hiddenBox(6000)),
      Text9(this, "Text9", hiddenBox(6400)),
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
      Command18(this, "Command18", playbackButton(u"Stop [F3]", 2520, u"Stoppt Start", &Frame8)),
      Command12(this, "Command12",
                {.caption = u"X",
                 .left = 9360,
                 .top = 2880,
                 .width = 300,
                 .height = 300,
                 .backColor = kWhite,
                 .font = {.bold = true},
                 .toolTip = u"Beenden",
                 .container = &Frame8}),
      Text15(this, "Text15",
             {.caption = u"Code",
              .left = 1320,
              .top = 180,
              .width = 1095,
              .height = 285,
              .font = {.bold = true},
              .container = &Frame8,
              .locked = true}),
      List6(this, "List6",
            {.left = 8760,
             .top = 720,
             .width = 975,
             .height = 1620,
             .foreColor = kYellow,
             .backColor = kBlack,
             .font = {.bold = true},
             .container = &Frame8}),
      Text10(this, "Text10", hiddenBox(6800)),
      WebBrowser4(this, "WebBrowser4", hiddenControl(7200)),
      Command13(this, "Command13", hiddenButton(u"manuell", 7600)),
      Command23(this, "Command23", hiddenButton(u"{down}", 8000)),
      Timer8(this, "Timer8", {.enabled = false, .interval = 2000}),
      Timer10(this, "Timer10", {.enabled = false, .interval = 3000}),
      Timer9(this, "Timer9"),
      VScroll1(this, "VScroll1", volumeScroll(8400)),
      VScroll2(this, "VScroll2", volumeScroll(8800)),
      Option7(this, "Option7"),
      Check10(this, "Check10",
              {.caption = u"Stereo Morsen",
               .left = 6600,
               .top = 120,
               .width = 1455,
               .height = 255,
               .value = 1,
               .container = &Frame8}),
      Check11(this, "Check11",
              {.caption = u"T",
               .left = 7080,
               .top = 480,
               .width = 255,
               .height = 195,
               .value = 1,
               .container = &Frame8}),
      Label19(this, "Label19", gapCaption(u"0.1", 2550, &Frame8)),
      Label20(this, "Label20", gapCaption(u"0.01", 2280, &Frame8)),
      Label15(this, "Label15",
              {.caption = u"Zwischen-A-B-C...:",
               .left = 6960,
               .top = 2550,
               .width = 1215,
               .height = 255,
               .toolTip = u"Pause zwischen den Buchstaben:",
               .container = &Frame8}),
      Label21(this, "Label21",
              {.caption = u"Worte:",
               .left = 6960,
               .top = 2280,
               .width = 495,
               .height = 255,
               .toolTip = u"Pause zwischen den Worte",
               .container = &Frame8}),
      Combo1(this, "Combo1",
             {.caption = u"Zeit [,]",
              .left = 8760,
              .top = 2450,
              .width = 975,
              .height = 315,
              .foreColor = kYellow,
              .backColor = kDarkGrey,
              .font = {.bold = true},
              .container = &Frame8,
              .items = {u"0.00", u"0.01", u"0.02", u"0.03", u"0.04", u"0.05", u"0.06",
                        u"0.07", u"0.08", u"0.09", u"0.1",  u"0.12", u"0.15", u"0.2",
                        u"0.22", u"0.25", u"0.3",  u"0.32", u"0.35", u"0.4",  u"0.42",
                        u"0.45", u"0.5",  u"0.55", u"0.60"}}),
      Slider2(this, "Slider2",
              {.left = 7440,
               .top = 2280,
               .width = 855,
               .height = 240,
               .toolTip = u"Pause zwischen den Worte",
               .container = &Frame8,
               .max = 9}),
      Label17(this, "Label17", light(0, 0, 255, 435, u"Neuer Buchstaben", &Picture1)),
      Label12(this, "Label12", light(360, 0, 375, 225, u"Punkt", &Picture1)),
      Label16(this, "Label16", light(360, 240, 855, 225, u"Strich", &Picture1)),
      Label18(this, "Label18", light(1200, 0, 255, 495, u"Neues Wort Leerzeichen", &Picture1)),
      Command22(this, "Command22", hiddenButton(u"25+", 9200)),
      Command26(this, "Command26", hiddenButton(u"50+", 9600)),
      Command27(this, "Command27", hiddenButton(u"100+", 10000)),
      Command28(this, "Command28", hiddenButton(u"150+", 10400)),
      Command29(this, "Command29", hiddenButton(u"Trommel", 10800)),
      Command30(this, "Command30", hiddenButton(u"normal", 11200)),
      Command31(this, "Command31", hiddenButton(u"Extra L+R", 11600)),
      Command32(this, "Command32", hiddenButton(u"Extra2", 12000)),
      Command11(this, "Command11", hiddenButton(u"Leer pause", 12400)),
      Command16(this, "Command16", hiddenButton(u"ABC", 12800)),
      Command17(this, "Command17", hiddenButton(u"hilfetext", 13200)),
      Text13(this, "Text13",
             {.caption = u"abc .- -... -.-. ",
              .left = 120,
              .top = 2280,
              .width = 1815,
              .height = 495,
              .foreColor = kYellow,
              .backColor = kBlack,
              .font = {.points = 16.5},
              .container = &Frame8}),
      Check5(this, "Check5",
             {.caption = u"Bei Tasteneingabe Audio-Morse-Code erzeugen.",
              .left = 2040,
              .top = 2550,
              .width = 4785,
              .height = 240,
              .font = {.points = 9.75},
              .toolTip = u"Bei Tasteneingabe Audio-Morse-Code erzeugen.",
              .container = &Frame8}) {
  Option1.add(0, {.caption = u"Automatisch vorlesen:", .value = 1});
  Option1.add(1, {.caption = u"Nicht vorlesen: Sammeln für Brief:"});
  Option3.add(0, {.caption = u"Nur lesen", .value = 1});
  Option3.add(1, {.caption = u"Brief schreiben"});
  Option5.add(0, {.caption = u"Hilfe nicht lesen !", .value = 1});
  Option5.add(1, {.caption = u"Hilfe automatisch lesen !"});
  // The sound styles: caption, place, font and tooltip; "Normal." is chosen.
  Option7.add(0, styleButton(u"S1.", 5280, 120, 735, 240, true, u"Stufe 1", &Frame8));
  Option7.add(1, styleButton(u"S2", 5880, 120, 735, 240, true, u"Stufe 2", &Frame8));
  Option7.add(2, styleButton(u"100.", 5280, 480, 735, 240, false, u"Ja", &Frame8));
  Option7.add(3, styleButton(u"150.", 6000, 480, 855, 240, true, u"Geschwindigkeit Einstellung  ",
                             &Frame8));
  Option7.add(4, styleButton(u"Trommel", 7320, 480, 1095, 240, false, u"Ja", &Frame8, 8.25));
  Option7.add(5, styleButton(u"Extra L+R.", 3840, 480, 1215, 240, false, u"Ja", &Frame8));
  Option7.add(6, styleButton(u"Extra", 4200, 120, 855, 225, false,
                             u"Optionsfelder geschwindichkeit und Ton!", &Frame8));
  Option7.add(7, styleButton(u"Normal.", 1275, 500, 1215, 240, true, u"Ja", &Frame8, 9.75, 1));

  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
  Option1.Click = [this](int index) { Option1_Click(index); };
  Option3.Click = [this](int index) { Option3_Click(index); };
  wirePlayback();
  wireSoundStyles();
  wireKeyEcho();
}

// The window's own settings group is loaded while the window comes up; from then on every load
// and save of the settings includes it.
void morse::Form_Load() {
  startPlayback();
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

}  // namespace qkv
