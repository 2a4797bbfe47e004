// Morse playback: the text of the playback box becomes dots, dashes and blanks through the Morse
// page, then a list of tokens that the window walks one step at a time. Each step is a queued call
// of the loop, so it never runs inside the step before it, and the walk goes on whichever window
// is active.
#include "chat/speaking_chat.h"
#include "frame/shared_procedures.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The page's Morse text to tokens: each pass replaces every occurrence, in this order, so that
// three letter gaps in a row become one word gap.
constexpr std::pair<const char16_t*, const char16_t*> kTokenPasses[] = {
    {u".", u"punkt#"}, {u"-", u"strich#"}, {u" ", u",#"}, {u"#,#,#,", u"#leer"}};

// The loudest word a channel reaches; the volume words are 32767 minus the attenuation.
constexpr int kFullAttenuation = 32767;
constexpr double kMaxVolumeWord = 65535.0;

// The page's first form and one of its elements, or nothing while it is not there.
PageElement* pageElement(Browser& browser, TextView name) {
  Document* document = browser.document();
  PageForm* form = document ? document->form(0) : nullptr;
  return form ? form->element(name) : nullptr;
}

}  // namespace

Control::MouseHandler morse::hover(std::function<void()> handler) {
  return [handler = std::move(handler)](MouseButton, int, double, double) { handler(); };
}

void morse::wirePlayback() {
  Command19.Click = [this] { Command19_Click(); };
  Text14.Change = [this] { Text14_Change(); };
  Text14.DblClick = [this] { Text14_DblClick(); };
  Command13.Click = [this] { Command13_Click(); };
  List6.Click = [this] { List6_Click(); };
  List6.DblClick = [this] { Command18_Click(); };
  Text15.Change = [this] { Text15_Change(); };
  Command23.Click = [this] { Command23_Click(); };
  Command18.Click = [this] { Command18_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Timer8.Tick = [this] { Timer8_Timer(); };
  Timer10.Tick = [this] { Timer10_Timer(); };
  Timer9.Tick = [this] { Timer9_Timer(); };
  // The volume timer rests while the volumes it applied still stand; only the program moves
  // these hidden bars, and each move wakes it, so the volumes follow as quickly as before
  // without a hundred wake-ups a second in an idle window.
  VScroll1.Change = [this] { Timer9.setEnabled(true); };
  VScroll2.Change = [this] { Timer9.setEnabled(true); };
  Command19.MouseMove = hover([this] { Command19_MouseMove(); });
  Command18.MouseMove = hover([this] {
    Label22.setCaption(u"Stop. [F3]-Taste: Stoppt die Audio-Morse-Pieps Übersetzung !");
  });
  Command12.MouseMove = hover([this] { Label22.setCaption(u"Fenster schließen,  beenden !"); });
}

// Part of the window's start-up: the Morse page is the last of its four pages, and playback is
// ready before the stored settings are read into the window.
void morse::startPlayback() {
  WebBrowser4.navigate(fromUtf8((platform().folders.programFolder() / "mco").string()));
  Timer8.setEnabled(false);
  Timer9.setInterval(10);
  for (ScrollBar* volume : {&VScroll1, &VScroll2}) {
    volume->setRange(-30000, volume->max());
    volume->setValue(1000);
  }
}

std::optional<Text> morse::MorsePageCall(TextView text) {
  WebBrowser4.form(0).element(u"Text").setValue(text);
  WebBrowser4.form(0).element(u"mors2").click();
  if (!pageElement(WebBrowser4, u"cw")) return std::nullopt;
  return WebBrowser4.form(0).element(u"cw").value();
}

std::optional<Text> morse::MorsePageDecodeCall(TextView morseText) {
  WebBrowser4.form(0).element(u"cw").setValue(morseText);
  WebBrowser4.form(0).element(u"Text1").click();
  if (!pageElement(WebBrowser4, u"Text")) return std::nullopt;
  return WebBrowser4.form(0).element(u"Text").value();
}

// ---- Start, convert, build ----

void morse::Command19_Click() {
  if (Text14.text().empty()) {
    MsgBox(u"Zuerst müssen Sie einen Text in das Textfeld schreiben", mb::OkOnly);
    Text14.setFocus();
    return;
  }
  insertStartBlank();
  if (closed()) return;
  List6.clear();
  Command13.press();
  if (closed()) return;
  Check12.setValue(0);
}

// The blank changes the box, so the text is converted again even when it is played a second
// time. It goes behind a selection: Start never deletes the user's text.
void morse::insertStartBlank() {
  Text14.setSelStart(Text14.selStart() + Text14.selLength());
  startingBlank_ = true;
  Text14.setSelText(u" ");
  startingBlank_ = false;
}

// Every playback text also reaches the manual text and the command field, except that another
// user's chat line leaves the field as it was: a received text must not run the user's commands.
// Start's blank keeps the text's origin.
void morse::Text14_Change() {
  receivedText_ = writingReceived_ || (startingBlank_ && receivedText_);
  const bool received = receivedText_;
  const Text text = Text14.text();
  passingReceived_ = received;
  Text9.setText(text);
  passingReceived_ = false;
  if (closed()) return;
  if (!received) Text1Be.setText(Text9.text());
  if (closed()) return;
  pause(0);
  if (closed()) return;
  if (auto morseText = MorsePageCall(received ? text : Text9.text())) Text6.setText(*morseText);
  if (closed() || Check6.value() != 1) return;
  Text14.setFocus();
  Command13.press();
}

void morse::writeReceivedText(TextView text) {
  writingReceived_ = true;
  Text14.setText(text);
  writingReceived_ = false;
  receivedText_ = true;  // also when the box held this text already
}

void morse::Text14_DblClick() {
  Text9.setText(Text14.text());
}

// Builds the token list from the Morse text in Text6 and starts the walk at its first token. A
// step of an earlier walk that still waits finishes its wait but no longer advances, and what it
// handed over to be heard later is taken back: the new walk's rhythm is its own from its first
// sign.
void morse::Command13_Click() {
  List6.clear();
  ++stepSerial_;
  walk_.withdraw();
  for (const auto& [pattern, replacement] : kTokenPasses)
    Text6.setText(ZeichenErsetzen(Text6.text(), pattern, replacement));
  Text10.setText(Text6.text());
  if (!appendTokens(List6, Text10.text(), u'#', u"Zu viele Worte!") || closed()) return;
  focusTokenList();
  queueNextStep();
}

// ---- The walk ----

void morse::List6_Click() {
  const unsigned step = ++stepSerial_;
  pause(0);
  if (closed() || step != stepSerial_) return;
  Timer10.setEnabled(false);
  blackenIndicators();
  // Emptied first, so that a token equal to the one before still changes the box and plays.
  Text15.setText(u"");
  Text15.setText(List6.text());
  if (closed()) return;
  // The end timers count from the end of the step.
  Timer8.setEnabled(false);
  Timer8.setEnabled(true);
  Timer10.setEnabled(true);
}

void morse::Text15_Change() {
  const unsigned step = stepSerial_;
  pause(0);
  if (closed() || step != stepSerial_) return;
  Button* const steps[] = {&Command22, &Command26, &Command27, &Command28,
                           &Command29, &Command31, &Command32, &Command30};
  steps[SelectedOptionIndex(Option7)]->press();
}

// Advance: the next token plays from the loop once this step and its tail have returned.
void morse::Command23_Click() {
  blackenIndicators();
  focusTokenList();
  queueNextStep();
}

// The walk itself needs no focus. The token list takes it only while the user is in this window
// and not typing into the playback box: dictation software types there key by key, and no key
// may land in the list instead.
void morse::focusTokenList() {
  if (visible() && runtime().activeForm() == this && !Text14.hasFocus()) List6.setFocus();
}

void morse::queueNextStep() {
  const unsigned step = stepSerial_;
  const int next = List6.listIndex() + 1;
  queueCall([this, step, next] {
    if (step == stepSerial_ && next < List6.listCount()) List6.setListIndex(next);
  });
}

// Runs `call` at the next pass of the loop as an event of this window; nothing when the window
// has closed meanwhile, so a late call never creates the window anew.
void morse::queueCall(std::function<void()> call) {
  std::weak_ptr<char> alive = alive_;
  runtime().loop().post([this, alive, call = std::move(call)] {
    if (alive.expired() || closed()) return;
    runtime().fire(call);
  });
}

// ---- Stop and end ----

// The sign or gap that sounds finishes; the step still waiting finds its walk gone and does not
// advance, and nothing handed over to be heard later is heard.
void morse::Command18_Click() {
  List6.clear();
  ++stepSerial_;
  walk_.withdraw();
  Timer8.setEnabled(false);
}

void morse::Command12_Click() {
  Command18.press();
  unload();
}

void morse::Timer8_Timer() {
  Timer8.setEnabled(false);
  if (Check6.value() != 1) {
    Text14.setFocus();
    return;
  }
  if (Check7.value() == 1) PlayWave(u"ende-t");
  Text14.setText(u"");
  if (closed()) return;
  Text14.setFocus();
}

// Only a speaking chat that is open is brought back: creating it would load every setting again
// and drop the user's unsaved changes.
void morse::Timer10_Timer() {
  Timer10.setEnabled(false);
  Check12.setValue(1);
  if (runtime().isOpen<vergleich>()) form<vergleich>().Command25.press();
}

// The volume words of the two channels as gains of the sound output. A bar moved during the
// pause keeps the timer on, so the next tick applies it.
void morse::Timer9_Timer() {
  const int leftBar = VScroll1.value();
  const int rightBar = VScroll2.value();
  pause(0);
  if (closed()) return;
  SetChannelVolumes((kFullAttenuation - leftBar) / kMaxVolumeWord,
                    (kFullAttenuation - rightBar) / kMaxVolumeWord);
  if (VScroll1.value() == leftBar && VScroll2.value() == rightBar) Timer9.setEnabled(false);
}

void morse::Command19_MouseMove() {
  Label22.setCaption(
      u"Start-[F5]-Taste: Übersetzt Ihren geschrieben Text in Audio-Morse-Pieps ! "
      u"Geschwindigkeit und Ton wählbar.");
  Command19.setToolTip(u"Start-[F5], mit [F6] Textfeld danach löschen.");
  const char16_t* const bySpeed[] = {
      u"Morsen mit: Geschwindigkeit 25, Start-[F5], Feld danach Löschen.",
      u"Morsen mit: Geschwindigkeit 50, Start-[F5], mit [F6] Feld danach Löschen.",
      u"Morsen mit: Geschwindigkeit 100, Start-[F5], mit [F6] Feld danach Löschen.",
      u"Morsen mit: Geschwindigkeit 150, Start-[F5], mit [F6] Feld danach Löschen.",
      u"Morsen mit: Geschwindigkeit 250, Start-[F5], mit [F6] Feld danach Löschen."};
  const int style = SelectedOptionIndex(Option7);
  if (style < 5) Command19.setToolTip(bySpeed[style]);
}

}  // namespace qkv
