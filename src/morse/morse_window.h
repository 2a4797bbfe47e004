#pragma once
// The Morse window: keying, decoding and Morse playback.

#include <functional>
#include <memory>
#include <optional>

#include "morse/key_morse_table.h"
#include "runtime/browser.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class morse : public Form {
 public:
  static constexpr const char* kName = "morse";
  morse();

  // Feedback beeps and window options.
  CheckBox Check1;
  CheckBox Check2;
  CheckBox Check3;
  CheckBox Check4;
  CheckBox Check6;
  CheckBox Check8;
  CheckBox Check9;
  // Reading and letter, help reading.
  ControlArray<OptionButton> Option1;
  ControlArray<OptionButton> Option3;
  ControlArray<OptionButton> Option5;
  // The audio panel.
  Frame Frame8;

  // ---- Playback, sound styles, indicators and key echo (all in the audio panel) ----
  // Used here, owned by the keying side.
  PictureBox Picture1;  // the indicator panel; also declared by the keying side
  Label Label22;        // the window's help label; also declared by the keying side
  CheckBox Check12;     // help mirror, unticked while playing; also declared by the keying side
  CheckBox Check7;      // "Am  Ende ein -Ton."; also declared by the keying side
  TextBox Text1Be;      // the command field; also declared by the keying side
  TextBox Text6;        // the three-button line: the page's Morse, then the token text; also
                        // declared by the keying side
  TextBox Text9;        // the three-button panel's text: a copy of the playback text; also
                        // declared by the keying side
  // Playback.
  TextBox Text14;       // the playback box
  Button Command19;     // "Start-[F5]"
  Button Command18;     // "Stop [F3]"
  Button Command12;     // "X": stop playing and close
  TextBox Text15;       // the current token
  ListBox List6;        // the token list; its selection is the token playing
  TextBox Text10;       // the token text handed to the splitter (hidden)
  Browser WebBrowser4;  // the Morse page `mco` (hidden)
  Button Command13;     // "manuell": build and start a walk (hidden)
  Button Command23;     // "{down}": advance the walk (hidden)
  Timer Timer8;         // end of playback, 2 s after the last step
  Timer Timer10;        // help line and speaking chat back, 3 s after the last step
  Timer Timer9;         // the channel volumes, every 10 ms
  ScrollBar VScroll1;   // attenuation of the left channel (hidden)
  ScrollBar VScroll2;   // attenuation of the right channel (hidden)
  // Sound styles and indicators.
  ControlArray<OptionButton> Option7;  // the sound style
  CheckBox Check10;                    // "Stereo Morsen"
  CheckBox Check11;                    // "T": a tone between letters in the drum style
  Label Label19;                       // the letter gap, seconds as text
  Label Label20;                       // the word gap, seconds as text
  Label Label15;                       // "Zwischen-A-B-C...:"
  Label Label21;                       // "Worte:"
  ComboBox Combo1;                     // sets the letter gap
  Slider Slider2;                      // sets the word gap
  Label Label17;                       // letter-gap light
  Label Label12;                       // dot light
  Label Label16;                       // dash light
  Label Label18;                       // word-gap light
  Button Command22, Command26, Command27, Command28, Command29, Command30, Command31,
      Command32;     // the steps of the eight styles (hidden)
  Button Command11;  // "Leer pause": the style's word gap (hidden)
  Button Command16;  // "ABC": the style's letter gap (hidden)
  Button Command17;  // "hilfetext": the style's help text (hidden)
  // Key echo.
  TextBox Text13;   // the last echoed key and its pattern
  CheckBox Check5;  // "Bei Tasteneingabe Audio-Morse-Code erzeugen."

  // Writes a text that came from another user (a chat line) into the playback box, where it
  // plays like any text but never reaches the command field.
  void writeReceivedText(TextView text);
  // Text to Morse and Morse to text through the Morse page; nothing while the page is not
  // loaded or lacks an element.
  std::optional<Text> MorsePageCall(TextView text);
  std::optional<Text> MorsePageDecodeCall(TextView morse);

 private:
  void Form_Load();
  void Form_Unload();
  void Option1_Click(int index);
  void Option3_Click(int index);

  // ---- Playback, sound styles, indicators and key echo ----
  void wirePlayback();
  void wireSoundStyles();
  void wireKeyEcho();
  void startPlayback();
  // A mouse-move handler that only writes help.
  static Control::MouseHandler hover(std::function<void()> handler);
  // Playback.
  void Command19_Click();
  void Text14_Change();
  void Text14_DblClick();
  void Command13_Click();
  void List6_Click();
  void Text15_Change();
  void Command23_Click();
  void Command18_Click();
  void Command12_Click();
  void Timer8_Timer();
  void Timer10_Timer();
  void Timer9_Timer();
  void Command19_MouseMove();
  void insertStartBlank();
  void focusTokenList();
  void queueNextStep();
  void queueCall(std::function<void()> call);
  bool closed() const { return discarded(); }
  // Sound styles and indicators.
  void styleStep(int style);
  void playSign(Label& light, TextView sound, double wait, unsigned step);
  void waitGap(Label& light, Label& gap, unsigned step, bool drumTone);
  void useOneSide(ScrollBar& open, ScrollBar& silent);
  void advanceIfCurrent(unsigned step);
  void blackenIndicators();
  void Option7_Click(int index);
  void Option7_MouseMove(int index);
  void Command11_Click();
  void Command16_Click();
  void Command17_Click();
  void Combo1_Click();
  void Check10_Click();
  void Check11_Click();
  void Check10_MouseMove();
  void Check11_MouseMove();
  void indicator_Click(Label& light);
  // Key echo.
  void Text14_KeyDown(int keyCode, int shift);
  void echoKey(int keyCode, int shift);
  std::optional<KeyMorse> showEcho(int keyCode, int shift);
  void Check5_Click();

  // Every step, new walk and stop counts on; a step advances only while it is still the latest.
  unsigned stepSerial_ = 0;
  // Set while Start inserts its blank or a received text is written: the box's origin.
  bool startingBlank_ = false;
  bool writingReceived_ = false;
  bool receivedText_ = false;
  // Echoes running inside one another.
  int echoDepth_ = 0;
  // Lives as long as the window object: queued calls check it before they touch the window.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace qkv
