#pragma once
// The start window: the program's first window. Creating it starts the program: the window
// shape, the speech page, the tray icon, the recorded screen size and the stored options. Every
// exit of the program starts here too.

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class Form1 : public Form {
 public:
  static constexpr const char* kName = "Form1";
  Form1();

  PictureBox Picture1;  // the background picture that carries the visible controls
  PictureBox Picture7;  // the logo behind the avatar: declared first, so the avatar lies in front
  Frame Frame1;         // the avatar area
  Browser WebBrowser1;  // holds the speech page
  Label Label7;         // caption line under the avatar
  Label Label16;        // the status line
  Label Label21;        // hint area for typed commands
  CheckBox Check1;      // "Fenster in Vordergrund"
  CheckBox Check2;      // "Q-L Logo"
  CheckBox Check3;      // "&Desktop"
  PictureBox Picture10;
  Label Label5;   // "Exit"
  Label Label23;  // "[X]"
  // The mode links.
  Label Label18;        // "Morsen+Sprechen       [F5]"
  Label Label1;         // "Morsen-Audio               [F6]"
  Label Label6;         // "Zwischen-Ablage-Morsen [F7]"
  Label Label19;        // "Diktier Modus Morsen [F8]"
  Label Label2;         // "Zwischen-Ablage-Sprechen[F9]"
  Label Label9;         // "Maus Tastatur          [F10]"
  Label Label8;         // "2 Kanal-Morsen          [F11]"
  Label Label12;        // "eMail-Schreiben      [F12] "
  Label Label10;        // "[ Handicap ? ]"
  Label Label31;        // "[ Morse-Chat ]"
  Label Label3;         // "Hilfe [F1]"
  Label Label17;        // "[ Hilfsmittel ]"
  Label Label14;        // "Quillet": the maker's home page
  PictureBox Picture9;  // hides the start window into the tray
  Label Label4;         // "[Option]": opens the options panel
  Label Label26;        // "[Option-schließen]"
  Label Label29;        // "[ Sprechender-Chat ]"
  Button Command1;      // "Exit" outside the window: the exit that the tray's "Ende" repeats
  Label Label20;        // drag handle
  // The options panel.
  Frame Frame2;
  CheckBox Check4;
  CheckBox Check5;
  CheckBox Check6;
  CheckBox Check7;
  Label Label13;  // "eMail lesen"
  Label Label22;  // recorded screen width in pixels
  Label Label25;
  Label Label24;  // recorded screen height in pixels
  // The player buttons under the avatar.
  PictureBox Picture2;  // play
  PictureBox Picture3;  // stop
  PictureBox Picture5;  // again
  PictureBox Picture4;  // pause
  PictureBox Picture6;  // resume
  // The mini chat panel with its player strip.
  PictureBox Picture11;
  PictureBox Picture13;
  Label Label32;
  Label Label33;
  Label Label34;
  Label Label35;
  // Outside the window: the typed-command box and the clipboard reader.
  TextBox Text1;
  Button speichern1;
  Button Command4;  // "LESEN"
  ListBox List1;
  TextBox Text2;

  // The exit's steps short of ending the program: the desktop shows again and the window closes,
  // giving the screen back its mode.
  void closeForExit();
  // Sets the screen to the given size for this run.
  void ChangeScreenResolution(int width, int height);

 private:
  void Form_Load();
  void Form_Paint();
  void Form_KeyDown(int& keyCode, int shift);
  void Form_QueryUnload(UnloadMode mode);
  void Form_Unload();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check3_MouseDown(MouseButton button);
  void Check3_MouseMove();
  void Check4_Click();
  void Label16_Click();
  void Label16_Change();
  void speichern1_Click();
  void Command4_Click();
  void Command1_Click();
  // The mode links, in start_links.cpp.
  void wireLinks();
  void Label18_Click();
  void Label1_Click();
  void Label6_Click();
  void Label19_Click();
  void Label2_Click();
  void Label9_Click();
  void Label8_Click();
  void Label12_Click();
  void Label10_Click();
  void Label31_Click();
  void Label3_Click();
  void Label17_Click();
  void Label14_Click();
  void Label13_Click();
  void Picture9_Click();
  void Picture1_MouseMove();
  void exitProgram();
  void HideDesktop();
  void ShowDesktop();
  void playerButton(Control& button, const char16_t* element, Label& nameLabel);

  bool closedByUser_ = false;
};

// How a new start window comes up: created, started and shown.
void showStartWindow();

// Openers that the start window's links and the tray menu share.
// Top, then left, each the start window's present value plus the offset in twips.
void placeBesideStartWindow(Form& window, int topOffset, int leftOffset);
// The clipboard monitor, speaking every copied text.
void showClipboardMonitorSpeaking();
// The mouse keyboard with the focus in its typing field.
void showMouseKeyboard();
void showEmailWindow();

}  // namespace qkv
