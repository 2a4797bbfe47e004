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
  // The options panel; it lies outside the window until opened.
  Frame Frame2;
  CheckBox Check4;  // "Hilfe Text Morsen [F2] !"
  CheckBox Check7;  // "Bildschirm  Pixel:": 800 x 600 for this run
  Label Label22;    // recorded screen width in pixels
  Label Label25;
  Label Label24;    // recorded screen height in pixels
  Button Command7;  // "&Einstellungs-Fenster"
  Label Label13;    // "eMail lesen"
  // The two options of the typed-command box, above it.
  CheckBox Check5;   // "&Text sprechen:"
  CheckBox Check6;   // "&Befehle:"
  Button Command16;  // "&Hilfe Beschreibung [Alt+H]": the help browser
  // The player buttons under the avatar.
  PictureBox Picture2;  // play
  PictureBox Picture3;  // stop
  PictureBox Picture5;  // again
  PictureBox Picture4;  // pause
  PictureBox Picture6;  // resume
  // The mini chat panel with its player strip.
  PictureBox Picture11;
  TextBox Text3;         // the chat line
  Label Label28;         // "[Chat]"
  Label Label30;         // "[&x]": ends the chat
  Label Label27;         // the maker's name
  PictureBox Picture12;  // shown while the mouse is over "[Chat]"
  PictureBox Picture13;
  Label Label32;
  Label Label33;
  Label Label34;
  Label Label35;
  TextBox Text1;  // typed commands, addresses and text to speak
  // Outside the window, reached by the keyboard alone: the drive search, buttons that give the
  // links their access keys, and the clipboard reader.
  Frame Frame5;      // "Laufwerk-Dateien-Suchen"
  ComboBox Drive1;   // the mounted file systems, as a drop-down list
  Button Command8;   // "Suchen"
  PathList Dir1;     // the folder searched
  Button Command10;  // "&option": opens the options panel on focus
  Button Command11;  // "&optionzu": closes it on focus
  Button Command3;   // "[ &Sprechender-Chat ]"
  Button Command6;   // "[ &Morse-Chat ]"
  Button Command9;   // "chat zu &x"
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
  // The options panel, the hot keys and the access-key buttons, in start_options.cpp.
  void wireOptions();
  void Label4_Click();
  void Label26_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Command7_Click();
  void Command16_Click();
  void Command9_GotFocus();
  void Command9_Click();
  void Frame2_MouseMove();
  void Command8_Click();
  void prepareTypingBox(CheckBox& option);
  // The typed-command box, in typed_commands.cpp.
  void wireTypedCommands();
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  void Text1_DblClick();
  bool answerAssistantPhrase();
  void runProgramCommands();
  // The mini chat panel, in mini_chat.cpp.
  void wireMiniChat();
  void Label29_Click();
  void Label28_Click();
  void Label30_Click();
  void Label27_Click();
  void Picture11_DblClick();
  void Text3_Change();
  void Text3_KeyPress(int& keyAscii);
  void placeSpeakingChat();
  void speakStatus(TextView sentence);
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
  // The focus that Alt+X gives `Command9` has closed the chat; the click that follows does not.
  bool chatClosedOnFocus_ = false;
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
// The page of aids for the handicapped, from the program folder wherever the program was started.
void showAidsPage(Form& owner);

}  // namespace qkv
