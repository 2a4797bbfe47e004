#include "frame/help_window.h"

#include <utility>

#include "accessories/clipboard_monitor.h"
#include "frame/settings_window.h"
#include "frame/speech_channel.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kLightYellow = 0x00C0FFFF;
constexpr int kNormalWidth = 8595;
constexpr int kLargeWidth = 10500;

// The window opens with its client area at 105,435 twips of the screen.
FormDesign helpWindowDesign() {
  return withClientAt({.caption = u"Hilfe:",
                       .clientWidth = 8520,
                       .clientHeight = 2250,
                       .border = BorderStyle::Sizable,
                       .startPosition = StartPosition::Manual,
                       .backColor = kBlack,
                       .keyPreview = true,
                       .maxButton = false},
                      105, 435);
}

Font tahoma(double points, bool bold) {
  return {.name = u"Tahoma", .points = points, .bold = bold};
}

Design sizeLabel(const char16_t* caption, int width, bool visible) {
  return {.caption = caption,
          .left = 7920,
          .top = 1440,
          .width = width,
          .height = 495,
          .visible = visible,
          .foreColor = kYellow,
          .backColor = kBlack,
          .font = tahoma(18, false)};
}

Design linkLabel(const char16_t* caption, int left, int top, int width) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 255,
          .foreColor = kLightYellow,
          .backColor = kBlack,
          .font = tahoma(9, true),
          .mousePointer = MousePointer::Hand};
}

Design playerImage(int left, int width, const char16_t* toolTip, const char16_t* picture) {
  return {.left = left,
          .top = 1560,
          .width = width,
          .height = 630,
          .toolTip = toolTip,
          .picture = picture};
}

// The working buttons are pressed only by code; hidden, they stay out of the tab order.
Design hidden(const char16_t* caption) {
  return {.caption = caption, .visible = false};
}

}  // namespace

hilfe1::hilfe1()
    : Form(kName, helpWindowDesign()),
      HLabel1(this, "HLabel1",
              {.caption = u" Hilfe Quillet",
               .left = 120,
               .top = 120,
               .width = 8265,
               .height = 1335,
               .foreColor = kBlack,
               .backColor = kYellow,
               .font = tahoma(12, true)}),
      Label2(this, "Label2",
             {.left = 120,
              .top = 120,
              .width = 10200,
              .height = 1335,
              .foreColor = kYellow,
              .backColor = kBlack,
              .font = tahoma(18, false)}),
      Label3(this, "Label3", sizeLabel(u"[+]", 495, true)),
      Label4(this, "Label4", sizeLabel(u"[-]", 615, false)),
      Label1(this, "Label1",
             {.caption = u"F2       F3           F4          F5              F6 ",
              .left = 270,
              .top = 1455,
              .width = 3375,
              .height = 255,
              .foreColor = kWhite,
              .backColor = kBlack,
              .font = tahoma(8.25, true)}),
      Picture1S(this, "Picture1S",
                {.left = 120,
                 .top = 1575,
                 .width = 675,
                 .height = 720,
                 .accessibleName = u"Vorlesen",
                 .picture = u"bilder/sprecher.png",
                 .mousePointer = MousePointer::Hand}),
      Image1(this, "Image1", playerImage(600, 555, u"Stop Sprache", u"bilder/hilfe-stop.png")),
      Image3(this, "Image3", playerImage(1200, 705, u"Pause Sprache", u"bilder/hilfe-pause.png")),
      Image4(this, "Image4",
             playerImage(1920, 705, u"Weiter sprechen", u"bilder/hilfe-weiter.png")),
      Image5(this, "Image5",
             playerImage(2640, 930, u"Nochmal sprechen", u"bilder/hilfe-nochmal.png")),
      Check1(this, "Check1",
             {.caption = u"&Automatisch Maus lesen",
              .left = 3720,
              .top = 1560,
              .width = 2535,
              .height = 255,
              .tabIndex = 2,
              .foreColor = kLightYellow,
              .backColor = kBlack}),
      Check2(this, "Check2",
             {.caption = u"&Morsen",
              .left = 3720,
              .top = 1920,
              .width = 975,
              .height = 255,
              .tabIndex = 3,
              .toolTip = u"Hilfe Text Morsen"}),
      Label6(this, "Label6", linkLabel(u"[Beschreibung]", 6240, 1560, 1455)),
      Label8(this, "Label8", linkLabel(u"Zwischenablage überwachen: [F9]", 4920, 1920, 3255)),
      beende3(this, "beende3",
              {.caption = u"&X",
               .left = 8160,
               .top = 1920,
               .width = 255,
               .height = 255,
               .tabIndex = 0,
               .backColor = kRed,
               .toolTip = u"Beende",
               .style = 1}),
      Command1(this, "Command1",
               {.caption = u"&B",
                .left = 240,
                .top = 3720,
                .width = 1335,
                .height = 375,
                .tabStopUnseen = true,
                .tabIndex = 1}),
      pla(this, "pla", hidden(u"pla")),
      stop(this, "stop", hidden(u"stop")),
      hinzu(this, "hinzu", hidden(u"hinzu")),
      speicher(this, "speicher", hidden(u"speicher")),
      sprech(this, "sprech", hidden(u"sprech")),
      List1(this, "List1", {.visible = false}),
      WebBrowser1(this, "WebBrowser1",
                  {.left = 1440, .top = 4200, .width = 2415, .height = 615, .visible = false}),
      Timer1(this, "Timer1") {
  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  HLabel1.Change = [this] { HLabel1_Change(); };
  HLabel1.Click = [this] { HLabel1_Click(); };
  Label2.Click = [this] { Label2_Click(); };
  Label3.Click = [this] { Label3_Click(); };
  Label4.Click = [this] { Label4_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  Picture1S.Click = [this] { Picture1S_Click(); };
  Image1.Click = [this] { Image1_Click(); };
  Image3.Click = [this] { Image3_Click(); };
  Image4.Click = [this] { Image4_Click(); };
  Image5.Click = [this] { Image5_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  Check2.Click = [this] { Check2_Click(); };
  Label6.Click = [this] { Label6_Click(); };
  Label8.Click = [] { form<Zwischablage>().show(); };
  beende3.Click = [this] { beende3_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command1.GotFocus = [this] { Command1_GotFocus(); };
  pla.Click = [this] { pla_Click(); };
  stop.Click = [this] { stop_Click(); };
  hinzu.Click = [this] { hinzu_Click(); };
  speicher.Click = [this] { speicher_Click(); };
  sprech.Click = [this] { sprech_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  // The controls whose captions are only signs are called by their help-line sentences.
  beende3.setHelpSentence(u"Hilfe Fenster schließen!!");
  Label3.setHelpSentence(u"Schrift größer machen!");
  Label4.setHelpSentence(u"Schrift kleiner machen!");
  Command1.setHelpSentence(u"Programm Beschreibung:");
  Label1.setHelpSentence(
      u"Tasten: [F2] Hilfetext sprechen oder morsen, [F3] Stopp, [F4] Pause, [F5] Weiter "
      u"sprechen, [F6] Nochmal sprechen.");
  beende3.MouseMove = [this](MouseButton, int, double, double) { beende3_MouseMove(); };
  Check1.MouseMove = [this](MouseButton, int, double, double) { Check1_MouseMove(); };
  Check2.MouseMove = [this](MouseButton, int, double, double) { Check2_MouseMove(); };
  Label3.MouseMove = [this](MouseButton, int, double, double) { Label3_MouseMove(); };
  Label4.MouseMove = [this](MouseButton, int, double, double) { Label4_MouseMove(); };
  Label6.MouseMove = [this](MouseButton, int, double, double) { Label6_MouseMove(); };
  Label8.MouseMove = [this](MouseButton, int, double, double) { Label8_MouseMove(); };
}

// The settings load ticks the check boxes as stored, so a stored "&Automatisch Maus lesen" speaks
// the help line the window starts with.
void hilfe1::Form_Load() {
  WebBrowser1.navigate(fromUtf8((platform().folders.programFolder() / "blank.htm").string()));
  Label2.setVisible(false);
  form<Form2>().Command12.press();
}

// The window gets back the focus it had; "&B" holding it again is no move onto it.
void hilfe1::Form_Activate() {
  returningToCommand1_ = activeControl() == &Command1;
}

void hilfe1::Form_KeyDown(int& keyCode, int shift) {
  if (shift == shift::Alt) {
    // The access key gives "&B" the focus and then clicks it; as the focus alone starts the help
    // browser, the click is left out then, so that one key press opens one help browser.
    if (keyCode == key::Letter('B') && !Command1.hasFocus()) {
      keyCode = 0;
      Command1.setFocus();
    }
    return;
  }
  switch (keyCode) {
    case key::Escape:
      unload();
      break;
    case key::F(2):
      if (Check2.value() == 1)
        form<morse>().Command19.press();
      else
        handOver();
      break;
    case key::F(3):
      stopSpeaking();
      break;
    case key::F(4):
      clickPlayer(u"pause");
      break;
    case key::F(5):
      clickPlayer(u"Weiter");
      break;
    case key::F(6):
      clickPlayer(u"Nochmal");
      break;
    case key::F(8):
      Check1.setValue(0);
      break;
    case key::F(9):
      form<Zwischablage>().show();
      break;
    case key::F(11):
      Check1.setValue(1);
      break;
    default:
      break;
  }
}

// "&Morsen" first, so that with both boxes ticked the Morse window gets the line twice and
// nothing is spoken.
void hilfe1::HLabel1_Change() {
  Label2.setCaption(HLabel1.caption());
  if (Check2.value() == 1) handOver();
  if (Check1.value() == 1) handOver();
}

void hilfe1::HLabel1_Click() {
  showLargeView();
}

void hilfe1::Label2_Click() {
  showNormalView();
}

void hilfe1::Label3_Click() {
  showLargeView();
}

void hilfe1::Label4_Click() {
  showNormalView();
}

void hilfe1::Label1_Click() {
  setHelpLine(Label1.helpSentence());
}

void hilfe1::Picture1S_Click() {
  handOver();
}

void hilfe1::Image1_Click() {
  stopSpeaking();
}

void hilfe1::Image3_Click() {
  clickPlayer(u"pause");
}

void hilfe1::Image4_Click() {
  clickPlayer(u"Weiter");
}

void hilfe1::Image5_Click() {
  clickPlayer(u"Nochmal");
}

void hilfe1::Check1_Click() {
  if (Check1.value() == 1) handOver();
  SettingsSavePrompt();
}

void hilfe1::Check2_Click() {
  SettingsSavePrompt();
}

void hilfe1::Label6_Click() {
  startHelpBrowser();
}

// Hidden, the window keeps its help line and goes on speaking new sentences.
void hilfe1::beende3_Click() {
  hide();
}

// "&B" lies below the visible area: the user reaches it with Alt+B or by tabbing onto it.
void hilfe1::Command1_Click() {
  describeProgram();
}

// Only a move of the focus onto "&B" starts the help browser, not a return to the window while
// "&B" still holds its focus.
void hilfe1::Command1_GotFocus() {
  if (std::exchange(returningToCommand1_, false)) return;
  describeProgram();
}

void hilfe1::pla_Click() {
  handOver();
}

void hilfe1::stop_Click() {
  stopSpeaking();
}

void hilfe1::hinzu_Click() {
  List1.addItem(HLabel1.caption());
}

void hilfe1::speicher_Click() {
  written_ = writeHelpFile(List1.items());
  List1.clear();
}

// The Morse window only receives the line; F2 or its own start button plays it. The speech page
// is clicked only for a file this hand-over wrote, so a failed write never speaks an older text.
void hilfe1::sprech_Click() {
  const bool written = written_;
  written_ = false;
  if (Check2.value() == 1) {
    auto& player = form<morse>();
    player.show();
    player.setHeight(1110);
    player.setTop(50);
    player.Text14.setText(HLabel1.caption());
    player.setCaption(u"Hilfe Text Morsen ");
    player.Frame8.setVisible(true);
  } else if (written) {
    clickSpeechPage(u"Hilfe");
  }
}

void hilfe1::Timer1_Timer() {
  Timer1.setEnabled(false);
  setTop(50);
  setLeft(form<Form1>().left() + 900);
}

void hilfe1::beende3_MouseMove() {
  setHelpLine(beende3.helpSentence());
}

void hilfe1::Check1_MouseMove() {
  setHelpLine(u"Automatisch Hilfetexte sprechen [Alt+A]-Taste.");
}

void hilfe1::Check2_MouseMove() {
  setHelpLine(Check2.value() == 1
                  ? u"Hilfe Texte morsen [Alt+M]-Taste.. Aktiv! Mit [F5]-Taste Text morsen!"
                  : u"Hilfetexte morsen [Alt+M]-Taste.. Nicht Aktiv!");
}

void hilfe1::Label3_MouseMove() {
  setHelpLine(Label3.helpSentence());
}

void hilfe1::Label4_MouseMove() {
  setHelpLine(Label4.helpSentence());
}

void hilfe1::Label6_MouseMove() {
  setHelpLine(u"Programm Beschreibung: [Alt+B]-Taste.");
}

void hilfe1::Label8_MouseMove() {
  setHelpLine(
      u"Zwischenablage überwachen: [F9]. Das Programm Fenster spricht Ihnen über den Avatar "
      u"[Sprecherin] automatisch alle neue Texte die sich in der Zwischenablage befinden vor. ");
}

// An empty line has nothing to say: it is neither written nor spoken nor played. Emptying the
// line is still a change, so the same sentence written again afterwards is handed over.
void hilfe1::handOver() {
  if (HLabel1.caption().empty()) return;
  hinzu.press();
  speicher.press();
  sprech.press();
}

// While "&Morsen" is ticked the Morse window plays, and only its stop is pressed.
void hilfe1::stopSpeaking() {
  if (Check2.value() == 1) {
    form<morse>().Command18.press();
    return;
  }
  clickPlayer(u"stop");
}

void hilfe1::clickPlayer(TextView element) {
  WebBrowser1.form(0).element(element).click();
  clickSpeechPage(element);
}

void hilfe1::showLargeView() {
  Label2.setCaption(HLabel1.caption());
  HLabel1.setVisible(false);
  Label2.setVisible(true);
  Label4.setVisible(true);
  Label3.setVisible(false);
  setWidth(kLargeWidth);
}

void hilfe1::showNormalView() {
  Label2.setCaption(HLabel1.caption());
  HLabel1.setVisible(true);
  Label2.setVisible(false);
  Label3.setVisible(true);
  Label4.setVisible(false);
  setWidth(kNormalWidth);
}

void hilfe1::describeProgram() {
  setHelpLine(Command1.helpSentence());
  startHelpBrowser();
}

void setHelpLine(TextView text) {
  form<hilfe1>().HLabel1.setCaption(text);
}

bool WindowHotKeys(Form& window, int keyCode) {
  switch (keyCode) {
    case key::Escape:
      window.unload();
      return true;
    case key::F(1):
      form<hilfe1>().show();
      return true;
    case key::F(2):
      form<hilfe1>().pla.press();
      return true;
    case key::F(3):
      form<hilfe1>().stop.press();
      return true;
    default:
      return false;
  }
}

// By its full path: the program never depends on the current folder to find its own files.
void startHelpBrowser() {
  platform().shell.startProgram(platform().folders.programFolder() / "Wegweiser", {});
}

}  // namespace qkv
