#pragma once
// The Morse chat: Morse messages exchanged through the web server and played with its own player.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class chatkv : public Form {
 public:
  static constexpr const char* kName = "chatkv";
  chatkv();

  CheckBox Check1;  // "Mit-Ton:"
  CheckBox Check2;  // "Automatisch abspielen:"
  CheckBox Check4;  // "Mit Nick-Name senden."
  TextBox Text15;   // the nick in dots and dashes
  TextBox Text8;    // pause after a dot, milliseconds
  TextBox Text9;    // pause after a dash
  TextBox Text10;   // pause after a letter gap
  TextBox Text18;   // how long a dash stays, one-button key
  TextBox Text11;   // polling interval
  Timer Timer2;     // playback: after a dot
  Timer Timer3;     // playback: after a dash
  Timer Timer4;     // playback: after a letter gap
  Timer Timer6;     // polling
  Timer Timer8;     // one-button key: dash window

 private:
  void Form_Load();
  void Text15_Change();
};

// The interval a timing box gives: its text as whole milliseconds; nothing for a text that is no
// number or too large for a timer.
std::optional<int> timingBoxInterval(TextView text);

}  // namespace qkv
