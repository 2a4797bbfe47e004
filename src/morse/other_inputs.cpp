// Three more ways to key Morse: the three-button mouse on "3-Maus" with its own sign line that is
// decoded live and spoken, the numeric keypad whose keypad line the Morse line mirrors, and the one
// key whose double click keys a dash.
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morsetools/collected_list.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// The German keyboard's keys for the signs, so that the sign line's key handler sees them.
constexpr KeyStroke kDotKey{190, shift::None, u'.'};
constexpr KeyStroke kDashKey{189, shift::None, u'-'};
const KeyStroke kGapKey = KeyStroke::character(u' ');
const KeyStroke kBackKey = KeyStroke::plain(key::Back);
const KeyStroke kEndKey = KeyStroke::plain(key::End);

constexpr int kSpeechCountdown = 2000;  // after the middle button, until the text is spoken
constexpr int kUndoRepeat = 3000;       // the left button held this long removes a sign
constexpr int kSoon = 10;
constexpr int kOneKeyStep = 100;

// Whether the timer's countdown runs: enabled alone, with no interval, it never fires.
bool counting(Timer& timer) {
  return timer.enabled() && timer.interval() > 0;
}

}  // namespace

void morse::wireOtherInputs() {
  dreitastmaus.MouseDown = [this](MouseButton button, int, double, double) {
    dreitastmaus_MouseDown(button);
  };
  dreitastmaus.MouseUp = [this](MouseButton, int, double, double) { Timer24.setEnabled(false); };
  Text6.KeyDown = [this](int& keyCode, int) { Text6_KeyDown(keyCode); };
  Text9.Change = [this] {
    if (!passingReceived_) Text1Be.setText(Text9.text());
  };
  Text9.KeyDown = [this](int&, int) {
    if (auto morseText = MorsePageCall(Text9.text())) Text6.setText(*morseText);
  };
  dreimauszu.GotFocus = [this] { Text9.setFocus(); };
  Timer21.Tick = [this] { Timer21_Timer(); };
  Timer24.Tick = [this] { Timer24_Timer(); };

  TextM.KeyDown = [this](int& keyCode, int) { TextM_KeyDown(keyCode); };
  TextM.Change = [this] { TextM_Change(); };
  TextMM.Change = [this] { TextMM_Change(); };
  Timer1m.Tick = [this] { Timer1m_Timer(); };
  Timer6.Tick = [this] { Timer6_Timer(); };
  TimerF2.Tick = [this] {
    TextM.setFocus();
    TimerF2.setEnabled(false);
  };
  ruck.Click = [this] { ruck_Click(); };
  versch.Click = [this] { versch_Click(); };
  eintasteLeer.Click = [this] { eintasteLeer_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Label11.DblClick = [this] { Label11_DblClick(); };

  eintaste.Click = [this] { eintaste_Click(); };
  eintasteAUS.Click = [this] { eintasteAUS_Click(); };
  Timer28.Tick = [this] { Timer28_Timer(); };
  Timer29.Tick = [this] { Timer29_Timer(); };
  Timer30.Tick = [this] { Timer30_Timer(); };
  Timer31.Tick = [this] { Timer31_Timer(); };

  focusHelp(dreitastmaus,
            u"Manuelle Eingabe über die Tastatur oder über eine Drei-Tasten-Maus ! "
            u"Linke-Maustaste macht ein Punkt. Rechte-Maustaste ein Strich. Das Leerzeichen wird "
            u"mit der Mittleren-Maustaste gemacht. Zwei Sekunden nach dem Leerzeichenklick wird "
            u"der gemorst Text übersetzt oder Sie beenden den Übersetzungsstart mit der Linken "
            u"oder Rechten-Maustaste. ",
            kWhite);
  focusHelp(Text6,
            u"Morse Code Feld:Zeichen Rückgängig machen 3 Sekunden linke Maustaste gedrückt halten",
            std::nullopt);
  focusHelp(Text9, nullptr, kWhite);
  focusHelp(eintaste,
            u"Mit 1-Taste steuerbar [ Linke-Maus-Taste ] . Einmal Klick macht ein Punkt. "
            u"Doppelklick  macht ein Strich! Leerzeichen folgt automatisch !",
            kWhite);
  // Every focus on the one key, and so every click on it, offers the dash for one more second.
  eintaste.GotFocus = [this, help = eintaste.GotFocus] {
    help();
    Timer28.restart(1000);
  };
}

// ---- The three-button mouse ----

// The countdown to speech runs from the letter gap; a dot or dash in time cancels it, so the next
// gap speaks everything keyed since the last speech in one go.
void morse::dreitastmaus_MouseDown(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      Check1_Click();
      Text6.setFocus();
      sendToSignLine({kDotKey});
      Timer21.setEnabled(false);
      Timer24.restart(kUndoRepeat);
      break;
    case MouseButton::Right:
      Check2_Click();
      Text6.setFocus();
      sendToSignLine({kDashKey});
      Timer21.setEnabled(false);
      break;
    case MouseButton::Middle:
      Check3_Click();
      Text6.setFocus();
      sendToSignLine({kGapKey});
      Timer21.restart(kSpeechCountdown);
      break;
  }
}

// Before the key changes the line: the decoding shows what was keyed up to this key.
void morse::Text6_KeyDown(int keyCode) {
  if (auto text = MorsePageDecodeCall(Text6.text())) Text9.setText(*text);
  if (keyCode != key::Return) return;
  sendToSignLine({kGapKey});
  Timer21.restart(kSpeechCountdown);
}

void morse::Timer21_Timer() {
  SpeechPageCallQuoted(Text9.text());
  Timer21.setEnabled(false);
  Text6.setText(u"");
  RouteMorsedText();
}

void morse::Timer24_Timer() {
  Text6.setFocus();
  sendToSignLine({kBackKey});
}

// The signs go to the sign line whatever has the focus by then (a save prompt may have raised the
// settings window); a window closed meanwhile receives nothing.
void morse::sendToSignLine(std::initializer_list<KeyStroke> keys) {
  queueCall([this, keys = std::vector<KeyStroke>(keys)] {
    for (const KeyStroke& stroke : keys) {
      int code = stroke.code;
      if (code != 0) runtime().fire(Text6.KeyDown, code, stroke.shift);
      if (closed()) return;
      const bool swallowed = stroke.code != 0 && code == 0;
      if (!swallowed) Text6.applyKey(stroke);
    }
  });
}

// ---- The keypad ----

// The keys the keypad box acts on never edit it: they key, and the box stays one blank.
void morse::TextM_KeyDown(int& keyCode) {
  switch (keyCode) {
    case key::End:
      ruck.press();
      break;
    case key::PageDown:
      Timer6.restart(kSoon);
      break;
    case key::Delete:
      keypadSign(u'.');
      break;
    case key::Insert:
      keypadSign(u'-');
      break;
    case key::Return:
      versch.press();
      break;
    default:
      return;
  }
  keyCode = 0;
}

// Any other change is a digit typed with NumLock on.
void morse::TextM_Change() {
  if (resettingKeypadBox_) return;
  resettingKeypadBox_ = true;
  TextM.setText(u" ");
  resettingKeypadBox_ = false;
  MsgBox(u"Achtung: klicken Sie zuerst auf die Taste-[Num] rechts auf ihrer Tastatur!", mb::OkOnly);
}

// Like the mouse key's signs, each keypad sign waits 10 milliseconds in a list of its own, so
// every key gives exactly one sign and the clipboard, which is the user's, is never touched.
void morse::keypadSign(char16_t sign) {
  keypadSigns_ += sign;
  Timer1m.restart(kSoon);
}

void morse::Timer1m_Timer() {
  Timer1m.setEnabled(false);
  editKeypadLine({});
}

void morse::Timer6_Timer() {
  editKeypadLine({kGapKey});
  Timer6.setEnabled(false);
}

void morse::TextMM_Change() {
  if (!keypadLineQuiet_) Text1.setText(TextMM.text());
}

void morse::ruck_Click() {
  editKeypadLine({kBackKey});
}

// The keypad's Enter ends the letter keyed last as the gap key does, so that the translation
// reads it as a letter: a sign or gap keyed just before, still waiting its 10 milliseconds, goes
// in first. The keypad line is then translated at once; the translation's reset empties it.
void morse::versch_Click() {
  if (counting(Timer1m)) Timer1m_Timer();
  if (counting(Timer6)) Timer6_Timer();
  if (!TextMM.text().ends_with(u' ')) editKeypadLine({kGapKey});
  Text1.setText(TextMM.text());
  Timer2_Timer();
  TimerF2.restart(2500);
  TextM.setFocus();
}

void morse::eintasteLeer_Click() {
  editKeypadLine({kBackKey, kGapKey});
}

void morse::Command4_Click() {
  TextM.setFocus();
  TextM.setText(u" ");
}

void morse::Label11_DblClick() {
  editKeypadLine({kDashKey});
}

// Signs still waiting go in first, so that an undo or a gap right behind them comes after them.
void morse::editKeypadLine(const std::vector<KeyStroke>& keys) {
  TextMM.applyKey(kEndKey);
  for (char16_t sign : std::exchange(keypadSigns_, Text()))
    TextMM.applyKey(KeyStroke::character(sign));
  for (const KeyStroke& stroke : keys) TextMM.applyKey(stroke);
  TextM.setFocus();
}

// Without this the next keypad key would bring the translated signs back into the Morse line.
void morse::emptyKeypadLine() {
  keypadLineQuiet_ = true;
  TextMM.setText(u" ");
  keypadLineQuiet_ = false;
}

// ---- The one key ----

void morse::eintaste_Click() {
  eintasteAUS.setVisible(true);
  punkt1.press();
  eintaste.setVisible(false);
  Timer31.setInterval(kOneKeyStep);
}

// The dot of the first click becomes a dash; a dot still waiting for the Morse line changes there.
void morse::eintasteAUS_Click() {
  eintasteAUS.setVisible(false);
  Text1.setFocus();
  if (!keyedSigns_.empty())
    keyedSigns_.back() = u'-';
  else
    sendToMorseLine({kBackKey, KeyStroke::character(u'-')});
  Timer29.restart(kOneKeyStep);
  Timer30.restart(kOneKeyStep);
}

void morse::Timer28_Timer() {
  eintaste.setVisible(true);
  eintasteAUS.setVisible(true);
}

void morse::Timer29_Timer() {
  eintaste.setVisible(false);
  Timer29.setEnabled(false);
}

void morse::Timer30_Timer() {
  eintaste.setVisible(true);
  PlayWave(u"pipOk");
  Timer30.setEnabled(false);
}

void morse::Timer31_Timer() {
  HScroll1.setValue(4500);
  HScroll2.setValue(3000);
  Timer31.setEnabled(false);
}

}  // namespace qkv
