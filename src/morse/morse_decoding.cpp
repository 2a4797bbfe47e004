// Decoding the Morse line: the decode pass, the removal of markers and blanks, and the
// translation that hands the decoded line on.
#include "morse/morse_decoding.h"

#include "morse/text_procedures.h"
#include "morsetools/collected_list.h"

namespace qkv {

// Every replacement but those of steps 6 and 22 ends with the marker "+", which keeps a decoded
// letter from being read as part of the next code.
const std::array<MorseDecodeStep, 52> MorseDecodeTable{{
    {u" ..--.... ", u"_+"},
    {u"-..-.", u"/+"},
    {u"-....-", u"-+"},
    {u" -----.-. ", u"#+"},
    {u" ........ ", u"HH+"},
    {u" .-..--..", nullptr, nullptr, &morse::leee},
    {u" ..--.. ", u"?+"},
    {u" .-.-.-", u" .+"},
    {u" --.--", u", +"},
    {u".--.-.", u"@+"},
    {u" -...- ", u"=+"},
    {u".----", u"1+"},
    {u"..---", u"2+"},
    {u"...-- ", u"3+"},
    {u"....- ", u"4+"},
    {u"..... ", u"5+"},
    {u"-.... ", u"6+"},
    {u"--... ", u"7+"},
    {u"---.. ", u"8+"},
    {u"----. ", u"9+"},
    {u"----- ", u"0+"},
    // From here on every code stands between blanks of its own on either side.
    {nullptr, nullptr, &morse::Text2, &morse::Text3},
    {u" -..- ", u"x+"},
    {u"...- ", u"v+"},
    {u".-.. ", u"l+"},
    {u" .--. ", u"p+"},
    {u" ---. ", u"ö+"},
    {u" ---- ", u"ch+"},
    {u" -...", u"b+"},
    {u" -.-.", u"c+"},
    {u" -.-- ", u"y+"},
    {u"..-. ", u"f+"},
    {u"....", u"h+"},
    {u" --.- ", u"q+"},
    {u".---", u"j+"},
    {u" ..-- ", u"ü+"},
    {u".-.- ", u"ä+"},
    {u"-.-", u"k+"},
    {u"--..", u"z+"},
    {u" --. ", u"g+"},
    {u" --- ", u"o+"},
    {u".-.", u"r+"},
    {u" ... ", u"s+"},
    {u" .-- ", u"w+"},
    {u"..-", u"u+"},
    {u"-..", u"d+"},
    {u"-- ", u"m+"},
    {u" -. ", u"n+"},
    {u" .- ", u"a+"},
    {u" .. ", u"i+"},
    {u" - ", u"t+"},
    {u" . ", u"e+"},
}};

void morse::wireDecoding() {
  Command1.Click = [this] { Command1_Click(); };
  ersetzplus.Click = [this] { ersetzplus_Click(); };
  go.Click = [this] { go_Click(); };
  Label2.Change = [this] { Label2_Change(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
}

// Each step reads the line afresh and writes it back, so every step sees the work of the last.
void morse::Command1_Click() {
  for (const MorseDecodeStep& step : MorseDecodeTable) {
    const Text pattern = step.patternBox ? (this->*step.patternBox).text() : Text(step.pattern);
    const Text replacement =
        step.replacementBox ? (this->*step.replacementBox).text() : Text(step.replacement);
    Text1.setText(ZeichenErsetzen(Text1.text(), pattern, replacement));
  }
}

void morse::ersetzplus_Click() {
  Text1.setText(ZeichenErsetzen(Text1.text(), Text4.text(), Text5.text()));
  Text1.setText(ZeichenErsetzen(Text1.text(), u" ", u""));
}

void morse::go_Click() {
  Command1.press();
  ersetzplus.press();
}

void morse::Label2_Change() {
  Text1Be.setText(Label2.caption());
}

// A command word may act inside the write of Label2; whatever it did, the list text is rebuilt,
// the list read or collected and the Morse line cleared after it. A word that closed the window
// ends the translation: the window stays closed.
void morse::Timer2_Timer() {
  Timer2.setEnabled(false);
  go.press();
  const Text decoded = Text1.text();
  List1.addItem(decoded);
  Label2.setCaption(decoded);
  if (closed()) return;
  Label4_Click();
  ReadOrCollectTranslation();
  leer.press();
  emptyKeypadLine();
  Timer2.setEnabled(false);
  // The reset focused the Morse line, but keypad keys are read only in the keypad box: while its
  // panel is open, the box has the focus again for the next letter.
  if (Frame2.visible() && !framauf.visible()) TextM.setFocus();
}

}  // namespace qkv
