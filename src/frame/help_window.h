#pragma once
// The help window with the help line that every window writes. Each new sentence is spoken
// through the speech page while "&Automatisch Maus lesen" is ticked, or handed to the Morse window
// for playing while "&Morsen" is ticked; other windows speak or stop it through `pla` and `stop`.

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class hilfe1 : public Form {
 public:
  static constexpr const char* kName = "hilfe1";
  hilfe1();

  Label HLabel1;  // the help line
  Label Label2;   // the help line in large type
  Label Label3;   // "[+]"
  Label Label4;   // "[-]"
  Label Label1;   // the key legend over the player images
  Image Picture1S;
  Image Image1;
  Image Image3;
  Image Image4;
  Image Image5;
  CheckBox Check1;  // "&Automatisch Maus lesen"
  CheckBox Check2;  // "&Morsen"
  Label Label6;     // "[Beschreibung]"
  Label Label8;     // "Zwischenablage überwachen: [F9]"
  Button beende3;
  Button Command1;  // "&B", below the visible area
  Button pla;       // hand the help line over now (hidden)
  Button stop;      // stop speaking or playing (hidden)
  Button hinzu;     // the three steps of the hand-over (hidden)
  Button speicher;
  Button sprech;
  ListBox List1;  // the lines of the hand-over under way
  Browser WebBrowser1;
  Timer Timer1;  // places the window once after the start window's "Hilfe [F1]"

 private:
  void Form_Load();
  void Form_Activate();
  void Form_KeyDown(int& keyCode, int shift);
  void HLabel1_Change();
  void HLabel1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label1_Click();
  void Picture1S_Click();
  void Image1_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Check1_Click();
  void Check2_Click();
  void Label6_Click();
  void beende3_Click();
  void Command1_Click();
  void Command1_GotFocus();
  void pla_Click();
  void stop_Click();
  void hinzu_Click();
  void speicher_Click();
  void sprech_Click();
  void Timer1_Timer();
  void beende3_MouseMove();
  void Check1_MouseMove();
  void Check2_MouseMove();
  void Label3_MouseMove();
  void Label4_MouseMove();
  void Label6_MouseMove();
  void Label8_MouseMove();

  // Speaks the help line, or puts it into the Morse window while "&Morsen" is ticked.
  void handOver();
  void stopSpeaking();
  // Clicks a player element (pause, Weiter, Nochmal, stop) of this window's page and then of the
  // speech page.
  void clickPlayer(TextView element);
  void showLargeView();
  void showNormalView();
  // Puts "Programm Beschreibung:" into the help line and starts the help browser.
  void describeProgram();

  bool written_ = false;              // the last `speicher` wrote hilfe.txt
  bool returningToCommand1_ = false;  // the window is activated with "&B" holding its focus
};

// Writes the shared help and status line.
void setHelpLine(TextView text);

// The keys that the windows of the main program share: Esc closes the window, F1 shows the help
// window, F2 speaks the help line and F3 stops it. False for any other key.
bool WindowHotKeys(Form& window, int keyCode);

// Starts the help browser from the program folder, a new instance each time.
void startHelpBrowser();

}  // namespace qkv
