#include "chat/morse_chat.h"

#include "frame/settings_window.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

chatkv::chatkv()
    : Form(kName, {.caption = u"Morse-Chat",
                   .clientWidth = 9000,
                   .clientHeight = 6000,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .keyPreview = true}),
      Check1(this, "Check1", {.caption = u"Mit-Ton:", .value = 1}),
      Check2(this, "Check2", {.caption = u"Automatisch abspielen:", .value = 1}),
      Check4(this, "Check4", {.caption = u"Mit Nick-Name senden."}),
      Text15(this, "Text15", {.caption = u"-. .. -.-. -.- "}),
      Text8(this, "Text8", {.caption = u"500"}),
      Text9(this, "Text9", {.caption = u"1500"}),
      Text10(this, "Text10", {.caption = u"1500"}),
      Text18(this, "Text18", {.caption = u"1000"}),
      Text11(this, "Text11", {.caption = u"3000"}),
      Timer2(this, "Timer2", {.enabled = false}),
      Timer3(this, "Timer3", {.enabled = false}),
      Timer4(this, "Timer4", {.enabled = false}),
      Timer6(this, "Timer6", {.enabled = false}),
      Timer8(this, "Timer8", {.enabled = false}) {
  Load = [this] { Form_Load(); };
  Check1.Click = [] { SettingsSavePrompt(); };
  Check2.Click = [] { SettingsSavePrompt(); };
  Check4.Click = [] { SettingsSavePrompt(); };
  Text15.Change = [this] { Text15_Change(); };
  // A timing box sets its timer's interval; an empty text or no number leaves it. Typing into the
  // box prompts for saving, a loaded value does not.
  auto timing = [](TextBox& box, Timer& timer) {
    box.Change = [&box, &timer] {
      if (auto interval = timingBoxInterval(box.text())) timer.setInterval(*interval);
    };
    box.KeyPress = [](int&) { SettingsSavePrompt(); };
  };
  timing(Text8, Timer2);
  timing(Text9, Timer3);
  timing(Text10, Timer4);
  timing(Text18, Timer8);
  timing(Text11, Timer6);
}

std::optional<int> timingBoxInterval(TextView text) {
  const auto number = readWholeNumber(text);
  if (!number || *number < 0 || *number > 65535) return std::nullopt;
  return static_cast<int>(*number);
}

void chatkv::Form_Load() {
  for (auto [box, timer] : {std::pair{&Text10, &Timer4}, {&Text9, &Timer3}, {&Text8, &Timer2}}) {
    if (auto interval = timingBoxInterval(box->text())) timer->setInterval(*interval);
    timer->setEnabled(false);
  }
  form<Form2>().Command12.press();
}

// The Morse nick takes dots, dashes and blanks only.
void chatkv::Text15_Change() {
  const Text lower = [&] {
    Text t = Text15.text();
    for (char16_t& c : t)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    return t;
  }();
  Text15.setText(lower);
  Text15.setSelStart(static_cast<int>(Text15.text().size()));
  for (char16_t c : Text15.text()) {
    if ((c >= u'a' && c <= u'z') || c == u'ä' || c == u'ö' || c == u'ü' || c == u'ß') {
      MsgBox(u"Bitte keine Buchstaben eingeben: Nur Punkte oder Striche!");
      SendKeys(u"{BS}");
      break;
    }
  }
  SettingsSavePrompt();
}

}  // namespace qkv
