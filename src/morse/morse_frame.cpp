// The Morse window's frame: start-up and close, its keys, the topmost switch, the panels that
// open by the window's height, the help label and its mirror into the help line, and the options
// of the audio panel's lower rows.
#include <filesystem>

#include "accessories/clipboard_monitor.h"
#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "morsetools/pointer_aids.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The maker's addresses as keyed Morse: a leading blank, each character's code and a blank.
constexpr const char16_t* kWebAddressMorse =
    u" .-- .-- .-- .-.-.- --.- ..- .. .-.. .-.. . - -....- -.- ...- .-.-.- -.. . ";
constexpr const char16_t* kMailAddressMorse =
    u" .. -. ..-. --- .--.-. --.- ..- .. .-.. .-.. . - -....- -.- ...- .-.-.- -.. . ";

Text pagePath(const char* name) {
  return fromUtf8((platform().folders.programFolder() / name).string());
}

}  // namespace

void morse::wireFrame() {
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int&, UnloadMode) { Form_QueryUnload(); };
  Paint = [this] { Form_Paint(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Check4.Click = [this] { Check4_Click(); };
  Check6.Click = [this] { Check6_Click(); };
  Check7.Click = [this] { Check7_Click(); };
  Check8.Click = [this] { Check8_Click(); };
  Check9.Click = [this] { Check9_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  framauf.Click = [this] { framauf_Click(); };
  Frame4.Click = [this] { Frame4_Click(); };
  Frame4.DblClick = [this] { Frame4_DblClick(); };
  hilfe2.Click = [this] { hilfe2_Click(); };
  hilfeoptionfensterzu.Click = [this] { FrameH.setTop(8880); };
  Label9.Click = [this] { Label9_Click(); };
  Timer25.Tick = [this] { Timer25_Timer(); };
  Option5.Click = [this](int) { Option5_Click(); };
  Option5.MouseDown = [this](int, MouseButton button, int, double, double) {
    if (button == MouseButton::Right) HScroll3.setValue(8000);
  };
  Label22.Change = [this] { Label22_Change(); };
  Label22.Click = [this] { Label22_Click(); };
  // The help label shows any sentence, and some layouts write "RRRRR" into it: where it shows no
  // words, its design caption says what a click on it does.
  Label22.setHelpSentence(Label22.caption());
  Command24.Click = [this] { Command24_Click(); };
  Command25.Click = [this] { Command25_Click(); };
  Alphabet.Click = [this] { Alphabet_Click(); };
  befehlebutt.Click = [this] { befehlebutt_Click(); };
  Label3.Click = [this] { Label3_Click(); };
  mail.Click = [this] { mail_Click(); };
  Label13.Click = [this] { Label13_Click(); };
  Picture1.DblClick = [this] { Picture1.setVisible(false); };
  fensterschlissen.Click = [this] { unload(); };
  wireFocusHelp();
}

// ---- Start-up and close ----

void morse::Form_Load() {
  WebBrowser1.navigate(pagePath("pu"));
  WebBrowser2.navigate(pagePath("st"));
  WebBrowser3.navigate(pagePath("TEXT.HTM"));
  // The Morse page, the end of playback off, the channel volumes from now on.
  startPlayback();
  zu1.setVisible(false);
  SetMouseToMorseKey();
  // The window's own settings group: from now on every load and save of the settings includes it.
  form<Form2>().Command9.press();
  form<Form2>().Check2.setValue(1);
}

// Every way of closing comes here, and none is refused.
void morse::Form_QueryUnload() {
  Command18.press();
  echo_.withdraw();
  form<hilfe1>().Check2.setValue(0);
  form<Form2>().Check2.setValue(0);
}

void morse::Form_Paint() {
  SetTopMost(*this, Check4.value() == 1 ? -1 : 0);
}

// The window sees every key first; the focused control still receives it.
void morse::Form_KeyDown(int& keyCode, int) {
  switch (keyCode) {
    case key::Escape:
      // Reaching a closed clipboard monitor would create it, and a new monitor reads the
      // clipboard aloud: only an open one is ended.
      if (isOpen<Zwischablage>()) form<Zwischablage>().Command1.press();
      unload();
      break;
    case key::F(1):
      Option5[0].setValue(true);
      showHelpWindowBeside();
      break;
    case key::F(2):
      if (Check12.value() == 1)
        form<hilfe1>().pla.press();
      else
        Label22_Click();
      break;
    case key::F(3):
      Command18.press();
      List6.clear();
      if (form<hilfe1>().Check2.value() == 1)
        Command18.press();
      else
        clickSpeechPage(u"stop");
      break;
    case key::F(4):
      Label9_Click();
      break;
    case key::F(5):
      Command19.press();
      break;
    case key::F(6):
      Command19.press();
      Text14.setText(u"");
      break;
    case key::F(7):
      SetMouseToMorseKey();
      break;
    case key::F(11):
      SetMouseToMorseKey();
      ConfineMouseToMorseKey();
      break;
    case key::F(12):
      ReleaseMouseConfinement();
      break;
  }
}

// ---- Panels ----

void morse::Command5_Click() {
  Command6.setVisible(true);
  Command5.setVisible(false);
  setHeight(5910);
  Frame3.setVisible(true);
  Frame2.setVisible(false);
  framauf.setVisible(false);
  Frame6.setVisible(false);
  dreimausposition.press();
  Text6.setFocus();
}

void morse::Command6_Click() {
  Frame3.setVisible(false);
  Command6.setVisible(false);
  Command5.setVisible(true);
  setHeight(4860);
  framauf.setVisible(true);
  SetMouseToMorseKey();
}

// The keypad line starts with one blank, typed into it, which its change copies into the Morse
// line. Only the three-button panel's button closes the keypad panel again.
void morse::framauf_Click() {
  Frame2.setVisible(true);
  TextMM.setFocus();
  TextMM.setText(u"");
  SendKeys(u"{end}{ }");
  setHeight(5910);
  framauf.setVisible(false);
  zu1.setVisible(true);
  Frame2.setVisible(true);
  for (Control* control : std::initializer_list<Control*>{&Frame3, &Command6, &Command5, &Frame6})
    control->setVisible(false);
  // Once the blank is in, the keypad box takes the focus: only there are the keypad's keys read.
  queueCall([this] { TextM.setFocus(); });
}

// The compact window: the Morse line and the mouse key alone. A double click delivers a click
// first, so it always ends in the full window.
void morse::Frame4_Click() {
  setHeight(3870);
  setWidth(1900);
  Frame4.setTop(540);
  Frame4.setLeft(0);
}

void morse::Frame4_DblClick() {
  setHeight(4680);
  setWidth(9930);
  Frame4.setTop(2520);
  Frame4.setLeft(2640);
}

void morse::helpWindowAcrossTop() {
  hilfe1& help = form<hilfe1>();
  help.show();
  help.setTop(0);
  help.setLeft(0);
  help.setWidth(9915);
  help.HLabel1.setWidth(9515);
  setLeft(0);
  setTop(1800);
}

// The small help window across the top of the screen, this window below it, and the help options
// in view.
void morse::hilfe2_Click() {
  helpWindowAcrossTop();
  HScroll3.setValue(8000);
  FrameH.setTop(3240);
  Timer25.setInterval(1000);
  Timer25.setEnabled(true);
}

void morse::Label9_Click() {
  hilfe2_Click();
  Option5[1].setValue(true);
  Timer25.setInterval(1000);
  Timer25.setEnabled(true);
}

// Brings this window back in front of the help window.
void morse::Timer25_Timer() {
  show();
  Timer25.setEnabled(false);
}

// ---- Help label ----

void morse::AnnounceHelpText() {
  if (SelectedOptionIndex(Option5) == 1) form<hilfe1>().pla.press();
}

// With index 1 chosen it speaks twice: the help line as it stood, then the new sentence.
void morse::Option5_Click() {
  AnnounceHelpText();
  Label22.setCaption(u"Hilfe-Text automatisch bei Fokus eines Klickbutton vorlesen ");
  AnnounceHelpText();
  SettingsSavePrompt();
}

void morse::Label22_Change() {
  if (Check12.value() == 1) setHelpLine(Label22.caption());
}

void morse::Label22_Click() {
  if (Check12.value() == 1)
    setHelpLine(Label22.caption());
  else
    SpeechPageCall({Label22.caption()});
}

void morse::showHelpWindowBeside() {
  hilfe1& help = form<hilfe1>();
  help.show();
  help.setTop(top() - 2655);
  help.setLeft(left() + 600);
}

void morse::Command24_Click() {
  showHelpWindowBeside();
}

void morse::Command25_Click() {
  Label22.setCaption(Text14.text());
  form<hilfe1>().pla.press();
  Text14.setFocus();
}

// ---- Options of the audio panel and the bottom row ----

// Hidden and shown again one twip aside, the window is repainted and takes the topmost state.
void morse::Check4_Click() {
  const bool front = Check4.value() == 1;
  hide();
  const int step = front ? 1 : -1;
  move(left() + step, top() + step);
  show();
  Label22.setCaption(front ? u"Fenster immer in Vordergrund" : u"Fenster immer in Hintergrund");
  AnnounceHelpText();
  SettingsSavePrompt();
}

void morse::Check6_Click() {
  if (Check6.value() == 1) Text14.setFocus();
  SettingsSavePrompt();
}

void morse::Check7_Click() {
  PlayWave(u"ende-t");
  SettingsSavePrompt();
}

// Ticked: the clipboard monitor comes into being unseen and plays the clipboard as Morse.
// Unticked: an open monitor ends its watch, which closes this window too; a closed one is left
// closed, because creating it would read the clipboard aloud.
void morse::Check8_Click() {
  if (Check8.value() == 1) {
    Zwischablage& monitor = form<Zwischablage>();
    monitor.setVisible(true);
    monitor.setVisible(false);
    monitor.Check1.setValue(1);
  } else if (isOpen<Zwischablage>()) {
    Zwischablage& monitor = form<Zwischablage>();
    monitor.Check1.setValue(0);
    monitor.Command1.press();
  }
  SettingsSavePrompt();
}

void morse::Check9_Click() {
  Check4.setValue(Check9.value());
  SettingsSavePrompt();
}

// The pages lie in the program folder; they are opened by their full path there.
void morse::openHelpPage(const char* page) {
  URLGoTo(*this, fromUtf8((platform().folders.programFolder() / "hilfe1" / page).string()));
}

void morse::Alphabet_Click() {
  openHelpPage("Morsealphabet.htm");
}

void morse::befehlebutt_Click() {
  openHelpPage("morsebefehle.html");
}

// The addresses go into the Morse line as if keyed, and are decoded and handed on like keyed Morse.
void morse::Label3_Click() {
  Text1.setText(kWebAddressMorse);
}

void morse::mail_Click() {
  Text1.setText(kMailAddressMorse);
}

// The heights that show the audio panel alone were chosen for a frame as thick as the design's;
// where the window system's frame is thinner, the client area is a few pixels taller than the
// panel, and a strip of the keying panel under it would peek out below. The panel then reaches
// down to the window's edge. A window opened further (the letter panel below) keeps the panel at
// its own height.
// The height that leaves the help label's row out (3630) shows the design's frame 30 twips of it,
// and a thinner frame up to 180, the top of its letters cut: the row shows only where more than
// half of it is in view.
void morse::Form_Resize() {
  constexpr int kThinnerFrame = 150;  // twips the design's frame may exceed the window system's
  const int below = clientHeight() - morse_look::kAudioPanelHeight;
  Frame8.setHeight(morse_look::kAudioPanelHeight +
                   (below > 0 && below <= kThinnerFrame ? below : 0));
  const int helpRowInView = clientHeight() - Frame8.top() - Label22.top();
  Label22.setVisible(helpRowInView > Label22.height() / 2);
}

void morse::Label13_Click() {
  Label13.setCaption(textOf(List1.listCount()) + u" Einträge in der Listbox");
}

}  // namespace qkv
