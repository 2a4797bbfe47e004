#pragma once
// The speaking chat: lines exchanged through the web server, spoken in the sender's voice.

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "chat/chat_exchange.h"
#include "chat/chat_page.h"
#include "runtime/browser.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class vergleich : public Form {
 public:
  static constexpr const char* kName = "vergleich";
  vergleich();

  Frame Frame1;      // the black frame that holds the visible controls but "URL:"
  Button Command12;  // "&Chat-Start"
  Button Command5;   // "&Stop 1" (hidden until channel 1 starts)
  Button Command8;   // "S&top 2"
  CheckBox Check4;   // "URL:"
  PictureBox Picture2;
  Label Label2;   // "URL auf"
  TextBox Text5;  // the message box
  ControlArray<OptionButton> Option1;
  Button Command18;     // "Fenster &Verstecken": the chat goes on behind the start window's panel
  Button Command19;     // "[X]": ends the chat
  CheckBox Check1;      // "&Morsen 1"
  CheckBox Check2;      // "M&orsen 2"
  Button Command10;     // "&Text senden...        [Enter]"
  ComboBox Combo1;      // the voice field
  TextBox Text7;        // the nick; Enter speaks a test line in the chosen voice
  PictureBox Picture1;  // tells which channel is chosen
  // Hidden state.
  Label Label1;          // the chosen channel
  CheckBox Check3;       // "Morsen aktiv": either Morse box ticked
  qkv::Browser Browser;  // holds the speech page until a chat page is loaded
  // The panel "Privat", out of view below the window until its word is typed.
  Frame Frame2;
  TextBox Text2;     // channel 1's file
  TextBox Text3;     // channel 2's file
  TextBox Text6;     // the chat page that "Lade" loads
  Button Command30;  // "Lade"
  // Channel 1: the fetched text, the stored line and its timers.
  TextBox Text1;
  ListBox List1;
  Timer Timer1;  // poll
  Timer Timer2;  // store
  Timer Timer3;  // speak
  // Channel 2 likewise.
  TextBox Text4;
  ListBox List2;
  Timer Timer4;
  Timer Timer5;
  Timer Timer6;
  Button Command23;  // hidden: lays the Morse window out for the chat
  Button Command25;  // hidden: brings the chat back after a Morse playback while morsing

 private:
  // One channel's controls and its pending fetch and line.
  struct Channel {
    int number;
    TextBox& fetched;
    TextBox& address;
    ListBox& stored;
    Timer& poll;
    Timer& store;
    Timer& speak;
    CheckBox& morseBox;
    Button& stop;
    ChatFetch fetch;
    std::optional<Text> pending;  // a new line not stored yet
    std::deque<Text> toSpeak;     // stored lines not spoken yet, each spoken once
  };

  // Start-up and the end.
  void Form_Load();
  void Form_Unload();
  void Form_KeyDown(int& keyCode, int shift);

  // The channels.
  void Command12_Click();
  Channel& chosenChannel();
  void ChatStart(Channel& channel);
  Text chatPageOf(const Channel& channel) const;  // the page that writes the channel's file
  void Poll(Channel& channel);
  void Compare(Channel& channel, const Text& received);
  void StoreStep(Channel& channel);
  void SpeakStep(Channel& channel);
  void Stop(Channel& channel);
  void Command21_Click();                  // the alert
  void Command27_Click(const Text& line);  // the address offer
  void Command28_Click();                  // opens the offered address
  void Label2_Click();

  // Sending.
  void Command10_Click();
  void Text5_Change();
  void Text5_KeyPress(int& keyAscii);
  // Sends the message box as the user's chat line; with `confirm` the help line says so.
  void SendLine(bool confirm);
  // The line that a failed submission left in the box, when a poll shows that it arrived.
  void ConfirmLateLine(Channel& channel, const Text& received);

  // The options.
  void Option1_Click(int index);
  void MorseBox_Click();
  void Check3_Click();
  void Check4_Click();
  void Combo1_Click();
  void Text7_KeyPress(int& keyAscii);
  void Picture1_Click();
  void Command23_Click();
  void Command25_Click();
  void Command18_Click();
  void Command19_Click();

  // The panel "Privat".
  void ShowPanelOnItsWord();
  void Frame2_DblClick();
  void Command30_Click();

  // Hover help.
  void wireHoverHelp();
  void hover(Control& control, std::function<void()> help);
  // The sentence into the help line, the button turned yellow.
  void hoverButton(Button& button, TextView sentence);
  // The line a voice test speaks: voice, nick and message.
  Text voiceTestLine();

  // A line whose submission got no answer: the server may have stored it all the same.
  struct UnconfirmedLine {
    Text line;         // as the channel file holds it when it arrived
    Text message;      // what went back into the box
    Channel* channel;  // whose file it goes into
  };

  std::array<Channel, 2> channels_;
  ChatPage page_;                   // the page of the channel started last: lines are sent there
  Channel* pageChannel_ = nullptr;  // the channel of that page; none for another page
  std::optional<UnconfirmedLine> unconfirmed_;
  Text serverBase_;
  Text privateWord_;           // typed into the message box, it shows the panel "Privat"
  Text offeredAddress_;        // the last address offered, as it is opened
  bool alertOpen_ = false;     // one alert at a time
  bool addressAsked_ = false;  // one address question at a time
  bool sending_ = false;       // a send waits for its page
};

}  // namespace qkv
