// The start window's typed-command box: every text is lowered, and with "&Befehle:" ticked a
// short word opens a mode, a chat or the help window. Enter answers the assistant's phrases,
// speaks the text or hands it to the desktop's opener.

#include <functional>

#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "frame/start_window.h"
#include "morsetools/command_field.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kEnter = 13;
// The assistant stays this long after its answer before it leaves again.
constexpr double kAssistantStays = 10.2;

}  // namespace

void Form1::wireTypedCommands() {
  Text1.Change = [this] { Text1_Change(); };
  Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Text1.DblClick = [this] { Text1_DblClick(); };
  Text1.GotFocus = [this] {
    Text1.setForeColor(kBlack);
    Text1.setBackColor(kYellow);
  };
  Text1.LostFocus = [this] {
    Text1.setForeColor(kYellow);
    Text1.setBackColor(kBlack);
  };
  Text1.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(Text(u"URL:  ") + Text1.text() +
                       u" Mit Doppelklick oder Enter-Taste öffnen!");
  };
}

// The wait lets the next keys in: their changes run nested here, so each outer change tests the
// text that stands in the box when its wait ends. A change that lowers the text leaves the rest
// to the change that the lowering runs: waiting and testing once more on its way out would only
// test again, half a second later, the text that the changes nested in it have tested already,
// and that second wait, which can begin only once every key typed meanwhile is done, would make
// each typed capital cost half a second on its own: faster than two capitals a second the box
// would fall behind the typing for good.
void Form1::Text1_Change() {
  const Text lower = lowerCase(Text1.text());
  if (lower != Text1.text()) {
    Text1.setText(lower);
    return;
  }
  Text1.setSelStart(static_cast<int>(Text1.text().size()));
  pause(0.5);
  if (Check6.value() != 1) return;
  runProgramCommands();
}

void Form1::runProgramCommands() {
  auto emptyBox = [this] { Text1.setText(u""); };
  // A mode link's word: the link's click, then an empty box.
  auto link = [this, emptyBox](Label& label) {
    return [this, emptyBox, &label] {
      runtime().fire(label.Click);
      emptyBox();
    };
  };
  const std::pair<const char16_t*, std::function<void()>> commands[] = {
      {u"chat",
       [this, emptyBox] {
         PlayWave(u"oxa-komm");
         placeSpeakingChat();
         form<vergleich>().Command12.press();
         Picture11.setVisible(true);
         emptyBox();
         Label16.setCaption(u"Starte Chat!!");
         Text3.setFocus();
       }},
      {u"mchat",
       [this] {
         Label16.setCaption(u"Starte Morse-Chat!!");
         form<chatkv>().show();
       }},
      {u"dmm", link(Label19)},
      {u"kv", link(Label18)},
      {u"ma", link(Label1)},
      {u"2km", link(Label8)},
      {u"zas", link(Label2)},
      {u"zam", link(Label6)},
      {u"mt", link(Label9)},
      {u"es", link(Label12)},
      {u"hf", link(Label3)},
      {u"dve",
       [this, emptyBox] {
         Check3.setValue(0);
         ShowDesktop();
         Label16.setCaption(u"Desktop verstecken: Der Desktop ist sichtbar ! ");
         emptyBox();
         Text1.setFocus();
       }},
      {u"dv",
       [this, emptyBox] {
         Check3.setValue(1);
         Check3_Click();
         emptyBox();
         Text1.setFocus();
       }},
      {u"exit", [this] { exitProgram(); }},
  };
  for (const auto& [word, action] : commands)
    if (Text1.text() == word) action();
}

void Form1::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != kEnter) return;
  if (answerAssistantPhrase()) return;
  keyAscii = 0;
  if (Check5.value() == 1) {
    SpeechPageCall({Text1.text()}, u"Hilfex");
    Text1.setText(u"");
    Text1.setFocus();
  } else {
    URLGoTo(*this, Text1.text());
  }
}

// The assistant answers three phrases; two of them it leaves again after a while.
bool Form1::answerAssistantPhrase() {
  struct Phrase {
    const char16_t* words;
    const char16_t* answer;
    bool leaves;
  };
  static const Phrase phrases[] = {
      {u"oxa komm", u"Ok bin da!!", false},
      {u"oxa gut", u"Dann ist es OK!", true},
      {u"oxa hallo", u"Hallo wie geht es Dir", true},
  };
  const Text text = Text1.text();
  for (const Phrase& phrase : phrases) {
    if (text != phrase.words) continue;
    PlayWave(u"oxa-komm");
    Picture11.setVisible(true);
    Text1.setText(u"");
    speakStatus(phrase.answer);
    if (phrase.leaves) {
      pause(kAssistantStays);
      PlayWave(u"oxa-go");
      Picture11.setVisible(false);
    }
    return true;
  }
  return false;
}

void Form1::Text1_DblClick() {
  URLGoTo(*this, Text1.text());
}

}  // namespace qkv
