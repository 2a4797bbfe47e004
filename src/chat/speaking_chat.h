#pragma once
// The speaking chat: lines exchanged through the web server, spoken in the sender's voice.

#include <array>
#include <deque>
#include <optional>

#include "chat/chat_exchange.h"
#include "chat/chat_page.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class vergleich : public Form {
 public:
  static constexpr const char* kName = "vergleich";
  vergleich();

  Button Command12;  // "&Chat-Start"
  CheckBox Check4;   // "URL:"
  PictureBox Picture2;
  Label Label2;  // "URL auf"
  ControlArray<OptionButton> Option1;
  CheckBox Check1;   // "&Morsen 1"
  CheckBox Check2;   // "M&orsen 2"
  ComboBox Combo1;   // the voice field
  TextBox Text7;     // the nick
  Label Label1;      // the chosen channel (hidden)
  CheckBox Check3;   // "Morsen aktiv" (hidden)
  TextBox Text5;     // the message box
  Button Command18;  // "Fenster &Verstecken": the chat goes on behind the start window's panel
  Button Command19;  // "[X]": ends the chat
  Button Command10;  // "&Text senden...        [Enter]"
  Button Command25;  // hidden: brings the chat back after a Morse playback while morsing
  Button Command5;   // "&Stop 1" (hidden until channel 1 starts)
  Button Command8;   // "S&top 2"
  // Channel 1: the fetched text, the channel file's address, the stored line and its timers.
  TextBox Text1;
  TextBox Text2;
  ListBox List1;
  Timer Timer1;  // poll
  Timer Timer2;  // store
  Timer Timer3;  // speak
  // Channel 2 likewise.
  TextBox Text4;
  TextBox Text3;
  ListBox List2;
  Timer Timer4;
  Timer Timer5;
  Timer Timer6;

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
  void ChatStart(Channel& channel);
  void Poll(Channel& channel);
  void Compare(Channel& channel, const Text& received);
  void StoreStep(Channel& channel);
  void SpeakStep(Channel& channel);
  void Stop(Channel& channel);
  void Command21_Click(const Text& line);  // the alert
  void Command27_Click(const Text& line);  // the address offer
  void Command28_Click();                  // opens the offered address
  void Label2_Click();
  void Command10_Click();
  void Form_KeyDown(int& keyCode, int shift);
  void Text5_Change();
  void Text5_KeyPress(int& keyAscii);
  // Sends the message box as the user's chat line; with `confirm` the help line says so.
  void SendLine(bool confirm);
  void Command12_Click();
  void Form_Unload();
  Channel& chosenChannel();

  std::array<Channel, 2> channels_;
  ChatPage page_;  // the page of the channel started last: lines are sent there
  Text serverBase_;
  Text offeredAddress_;        // the last address offered, as it is opened
  bool alertOpen_ = false;     // one alert at a time
  bool addressAsked_ = false;  // one address question at a time

  void Form_Load();
  void Option1_Click(int index);
  void MorseBox_Click(CheckBox& box);
  void Check4_Click();
  void Command25_Click();
  void Command18_Click();
  void Command19_Click();
};

}  // namespace qkv
