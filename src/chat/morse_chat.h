#pragma once
// The Morse chat: Morse messages keyed with the mouse, one switch or the keyboard, sent through
// the chat server, collected in a store and played with the window's own player.
//
// The window's files: morse_chat.cpp (the control table), morse_chat_store.cpp (start, polling
// and the message store), morse_chat_entry.cpp (the message box and sending),
// morse_chat_keying.cpp (the Morse key, the sign labels and the one-button key),
// morse_chat_player.cpp (playback), morse_chat_menu.cpp (keys, menus and speed levels) and
// morse_chat_hover.cpp (hover help, colours and pointer aids).

#include <optional>

#include "chat/chat_exchange.h"
#include "chat/chat_page.h"
#include "frame/sound_rhythm.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class chatkv : public Form {
 public:
  static constexpr const char* kName = "chatkv";
  chatkv();

  Frame Frame1;                       // covers the client area; its caption is the status line
  Button Command44;                   // "Ende"
  Button Command51;                   // "Hilfe"
  CheckBox Check5;                    // "< &Farbe": white cell backgrounds
  TextBox Text17;                     // the sign being played
  PictureBox Picture2;                // flashes at each played dot and dash
  Label Label20;                      // cells filled in the current letter
  ControlArray<PictureBox> Picture5;  // (0) the empty cell, (1)..(8) the cells of the letter
  PictureBox Picture4;                // the dot picture (hidden)
  PictureBox Picture3;                // the dash picture (hidden)
  Label Label5;                       // "< Millisekunden"
  TextBox Text8;                      // pause after a dot, milliseconds
  Label Label2;                       // ":Punkt."
  TextBox Text9;                      // pause after a dash
  Label Label3;                       // ":Strich."
  TextBox Text10;                     // pause after a blank
  Label Label4;                       // ":Leerzeichen."
  CheckBox Check4;                    // "Mit Nick-Name senden."
  TextBox Text15;                     // the nick in dots and dashes
  Frame Frame2;                       // "Morsen": the Morse key panel
  CheckBox Check1;                    // "Mit-Ton:"
  PictureBox Picture12;               // red box behind the Morse key
  Button Command33;                   // the Morse key "Morse-Taster"
  Label Label11;                      // " Leerzeichen"
  Label Label12;                      // "  Punkt"
  Label Label13;                      // "Strich "
  Button Command38;                   // "Stop-Morse-Chat" (under Command39)
  Button Command39;                   // "Start-Morse-Chat"
  PictureBox Picture1;                // the maker's web site
  PictureBox Picture10;               // opens the help window
  Button Command13;                   // "Wiederholung"
  Button Command16;                   // "Piepse Stoppen"
  Label Label24;                      // "1-Taster"
  TextBox Text18;                     // how long the one-button key's dash window stays open
  PictureBox Picture11;               // red box about the one-button key
  PictureBox Picture9;                // blue frame of a held one-button key (hidden)
  PictureBox Picture8;                // the one-button key's second picture
  PictureBox Picture7;                // the one-button key
  Label Label9;                       // "Intervall"
  TextBox Text11;                     // poll interval, milliseconds
  Label Label18;                      // "Speicher-Liste:"
  Label Label7;                       // number of stored messages
  Label Label8;                       // index of the store entry selected last (hidden)
  CheckBox Check2;                    // "Automatisch abspielen:"
  ListBox List2;                      // the message store
  Button Command42;                   // "Sammeln"
  Button Command28;                   // "Lösche"
  Label Label19;                      // "Mitteilungen:"
  TextBox Text3;                      // messages handed to the player
  Label Label22;                      // "Geschindigkeit"
  Button Command20;                   // "Stufe &0" .. "Stufe &6"
  Button Command17;
  Button Command18;
  Button Command19;
  Button Command21;
  Button Command22;
  Button Command23;
  Label Label1;              // items in the token list
  Label Label6;              // name of the sign being played
  Button Command24;          // "^"
  ListBox List1;             // the token list
  Button Command32;          // "&Y"
  Label Label15;             // "[Senden >>]"
  Label Label14;             // "Löschen"
  Label Label21;             // "*X": undo
  Label Label17;             // warning line (hidden)
  Label Label23;             // the area of the message display
  TextBox Text12;            // the message box
  TextBox Text16;            // the message in large letters (disabled)
  ProgressBar ProgressBar1;  // send progress (hidden)
  PictureBox Picture6;       // the maker's web site
  Shape Line16;              // flashes at every change of the message box

  // Hidden state of the store, the player and the sending.
  TextBox Text1;     // the channel file's address
  TextBox Text13;    // the text of the last fetch
  TextBox Text14;    // copy of Text13; its change runs the follow step
  CheckBox Check3;   // the follow flag
  TextBox Text2;     // the message handed to the player
  TextBox Text4;     // the player box: each change plays the token it holds
  TextBox Text5;     // the token text of the message
  TextBox Text7;     // walk index: the next item of List1 to select
  Label Label16;     // status label; copied into the caption of Frame1
  ListBox List3;     // keys refused as the whole content of a box
  Button Command35;  // "lade": the poll
  Button Command41;  // "eins runter und star": the follow step
  Button Command15;  // "Start": playback
  Button Command9;   // "3 start": the walk's step
  Button Command8;   // "<Treffer3": the end check
  Button Command29;  // "Letztes treffer"
  Button Command47;  // "leer bild": empty cells
  Button Command48;  // "Ladebalcken": send progress
  Button Command49;  // the one-button key's hold step

  Timer Timer2;   // playback: after a dot
  Timer Timer3;   // playback: after a dash
  Timer Timer4;   // playback: after a blank, the start marker and the nick
  Timer Timer5;   // hold on the Morse key
  Timer Timer6;   // polling
  Timer Timer7;   // clears the cells after a blank
  Timer Timer8;   // one-button key: dash window
  Timer Timer9;   // one-button key: hold
  Timer Timer10;  // ends the flash of Line16

  // The menu bar, its menus and their items.
  MenuItem mnuDatei;  // "&Datei"
  MenuItem StartFenster;
  MenuItem HilfeFenster;
  MenuItem HilfeVorlesen;
  MenuItem HilfeStop;
  MenuItem AllesStoppen;
  MenuItem Beenden;
  MenuItem mnuChat;  // "&Chat"
  MenuItem ChatStart;
  MenuItem ChatStop;
  MenuItem MausEinTaster;
  MenuItem MausMorseTaster;
  MenuItem MausFrei;
  MenuItem Wiederholen;
  MenuItem PiepseStoppen;
  MenuItem mnuFocus;  // "&Focus"
  MenuItem FocusSpeicher;
  MenuItem FocusZeichen;
  MenuItem FocusNick;
  MenuItem FocusPunkt;
  MenuItem FocusStrich;
  MenuItem FocusLeer;
  MenuItem FocusIntervall;
  MenuItem mnuOptionen;  // "&Optionsfelder"
  MenuItem Automatischabspielen1;
  MenuItem NickNamesenden2;
  MenuItem MitTon1;
  MenuItem mnuPlus1;  // " + "
  MenuItem mnuPunkt;
  MenuItem mnuStrich;
  MenuItem mnuLeerzeichen;
  MenuItem mnuSenden;  // "S&enden"
  MenuItem mnuPlus2;
  MenuItem mnuListen;  // "L&isten"
  MenuItem ListeHoch;
  MenuItem ListeRunter;
  MenuItem Sammeln;
  MenuItem LoescheAlles;
  MenuItem mnuGeschwindigkeit;  // "&Geschwindichkeit"
  ControlArray<MenuItem> g;     // g(0) .. g(6): the speed levels

  // Splits Text5 at "#" into the token list behind the start marker.
  void Parsing1();

 private:
  // ---- start, polling and the store ----
  void Form_Load();
  void Form_Unload();
  void Command39_Click();
  void StartSteps();
  void Command38_Click();
  void Command42_Click();
  void Command28_Click();
  void Command35_Click();
  void Text13_Change();
  void Command41_Click();
  void Text2_Change();
  void List2_Click();
  void List2_DblClick();
  void List2_KeyDown(int& keyCode, int shift);
  void Check2_Click();
  void Text11_Change();
  void setPollInterval();
  // ---- the message box and sending ----
  void Text12_Change();
  void Text12_KeyPress(int& keyAscii);
  void Label15_Click();
  void Command48_Click();
  void Text15_Change();
  void Check4_Click();
  void Check1_Click();
  void Text18_Change();
  bool refusedKey(const Text& text);
  void writeField();
  // ---- keying ----
  void Command33_MouseDown(MouseButton button);
  void Timer5_Tick();
  void Label12_Click();
  void Label13_Click();
  void Label11_Click();
  void Label21_Click();
  void Picture7_MouseDown();
  void Picture7_MouseUp();
  void Picture7_Click();
  void Timer8_Tick();
  void Picture8_Click();
  void Timer9_Tick();
  void Command49_Click();
  void insertSign(const char16_t* sign);
  void signSound(const char16_t* sound);
  bool deleteLastSign();
  // ---- playback ----
  void Command15_Click();
  void List1_Click();
  void Text4_Change();
  void Label6_Change();
  void Command9_Click();
  void Command8_Click();
  void Command29_Click();
  void Timer7_Tick();
  void Command47_Click();
  void emptyCells();
  void Command13_Click();
  void Command16_Click();
  void pauseBox_Change(TextBox& box, Timer& timer, const char16_t* name);
  void setPlaybackIntervals();
  void playSign(const char16_t* word, const char16_t* sound, PictureBox& picture, Timer& timer);
  // ---- keys, menus, speed levels ----
  void Form_KeyDown(int& keyCode, int shift);
  void showHelpWindow();
  void speedLevel(int level);
  void Command24_Click();
  void Command32_Click();
  void toggleMenuBox(MenuItem& item, CheckBox& box);
  void wireMenus();
  // ---- hover, colours, pointer aids ----
  void wireHover();
  void Frame1_MouseMove();
  void Frame2_MouseMove();
  void Check5_Click();
  void confineTo(PictureBox& box);
  void releasePointer();
  void openMakerSite();

  ChatFetch fetch_;
  ChatPage page_{kMorseChatAgent};
  Text lastField_;               // the text the chat page's field was last given
  bool startAfterPoll_ = false;  // Start's steps after its poll are waiting for the fetch
  bool sending_ = false;         // a send is between its progress and its last wait
  bool following_ = false;       // the follow step is walking the store
  bool followAgain_ = false;     // a selection during the walk asks for one more step
  bool tooManyOpen_ = false;     // the "Zu viele Zeichen!" box is open
  // The player's sounds, and the sign word, flash and cells that show with them.
  SoundRhythm player_{*this};
};

// The interval a timing box gives, read as the German number format does, whatever the desktop's
// locale: "." groups digits and is ignored, "," is the decimal comma, the value is rounded to whole
// milliseconds with halves to the even neighbour. Nothing for a text that is no number or lies
// outside a timer's 0 to 65535.
std::optional<int> timingBoxInterval(TextView text);

}  // namespace qkv
