// The speaking chat's two channels: Chat-Start, the poll every 2 seconds, the store step and the
// speak step that speaks (or hands to the Morse window) each new line once.
#include "chat/chat_address.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/shared_procedures.h"
#include "frame/speech_channel.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
constexpr int kPollInterval = 2000;
constexpr int kStoreInterval = 1000;
// A new line is spoken this long after it was stored.
constexpr int kSpeakDelay = 1000;
// Channel 1's line that calls for attention.
constexpr const char16_t* kAlertLine = u"achtung::";

}  // namespace

vergleich::Channel& vergleich::chosenChannel() {
  return Option1[1].value() == 1 ? channels_[1] : channels_[0];
}

void vergleich::Command12_Click() {
  ChatStart(chosenChannel());
}

Text vergleich::chatPageOf(const Channel& channel) const {
  return serverBase_ + (channel.number == 1 ? u"/kv/chat1.php" : u"/kv/chat2.php");
}

void vergleich::ChatStart(Channel& channel) {
  if (channel.number == 1)
    form<Form1>().Label16.setCaption(u"Lese Chat 1:");
  else
    setHelpLine(u"Lese Chat 2:");
  form<hilfe1>().pla.press();
  page_.load(chatPageOf(channel));
  pageChannel_ = &channel;
  channel.stop.setVisible(true);
  channel.poll.setEnabled(true);
  channel.poll.setInterval(kPollInterval);
  setHelpLine(channel.number == 1 ? u"Chat 1,  OK!!" : u"Chat 2,  OK!!");
  form<hilfe1>().pla.press();
}

// The rest of the poll runs when the channel file's text arrives; while a fetch is on its way the
// tick does nothing. A chat page that the server failed to give is asked for again with the polls.
void vergleich::Poll(Channel& channel) {
  page_.keepLoaded();
  if (channel.fetch.onTheWay()) return;
  const Text before = channel.fetched.text();
  channel.fetched.setText(u"");
  channel.fetch.fetch(channel.address.text(), kSpeakingChatAgent,
                      [this, &channel, before](std::optional<Text> received) {
                        if (!received) {
                          // No answer is no chat text: nothing is compared or spoken.
                          channel.fetched.setText(before);
                          return;
                        }
                        Compare(channel, *received);
                      });
}

void vergleich::Compare(Channel& channel, const Text& received) {
  channel.fetched.setText(received);
  ConfirmLateLine(channel, received);
  if (FindListEntry(channel.stored, received, false) >= 0) {
    channel.store.setEnabled(false);
    channel.pending.reset();
    return;
  }
  channel.pending = received;
  if (channel.morseBox.value() == 1) {
    // Played as Morse, the line is stored a second later.
    channel.store.restart(kStoreInterval);
    return;
  }
  // The line is stored before the address question opens: the polls go on while it is open, and
  // a newer line in the meantime must not take its place.
  StoreStep(channel);
  if (channel.number == 1 && Check4.value() == 1) {
    Picture2.setVisible(true);
    Command27_Click(received);
  }
}

// A pending new line becomes the stored line, goes into hilfe.txt and is spoken a second later;
// while it waits for the next poll the store timer writes it again every second.
void vergleich::StoreStep(Channel& channel) {
  if (channel.pending) {
    channel.stored.clear();
    channel.stored.addItem(*channel.pending);
    channel.toSpeak.push_back(*channel.pending);
    channel.pending.reset();
    if (channel.toSpeak.size() == 1) channel.speak.restart(kSpeakDelay);
  }
  writeHelpFile(channel.stored.items());
  channel.store.restart(kStoreInterval);
}

// Each stored line once: spoken in its voice, or played as Morse while the channel's Morse box is
// ticked. Channel 1's alert line is spoken after its alert, once per alert: while an alert is open
// the polls that find the line again say nothing.
void vergleich::SpeakStep(Channel& channel) {
  channel.speak.setEnabled(false);
  if (channel.toSpeak.empty()) return;
  const Text line = channel.toSpeak.front();
  channel.toSpeak.pop_front();
  if (!channel.toSpeak.empty()) channel.speak.restart(kSpeakDelay);
  if (channel.number == 1 && line == kAlertLine) {
    if (alertOpen_) return;
    Command21_Click();
    if (discarded()) return;  // closed while the alert was open: nothing more is said
  }
  if (channel.morseBox.value() == 1) {
    morse& player = form<morse>();
    player.writeReceivedText(line);
    player.setCaption(channel.number == 1 ? u"Chat 1 Morsen " : u"Chat 2 Morsen ");
    return;
  }
  SpeechPageCall({line}, u"Hilfex");
}

// The exact line "achtung::" calls for attention, one alert at a time. The line stays stored while
// the alert is open, so the polls meanwhile find nothing new; once its box is closed the line is
// forgotten, so the next poll alerts again for as long as the channel holds it.
void vergleich::Command21_Click() {
  alertOpen_ = true;
  PlayWave(u"Gast");
  pause(3.0);
  PlayWave(u"Gast");
  MsgBox(u"Achtung eine Mitteilung:!", mb::OkOnly);
  alertOpen_ = false;
  if (discarded()) return;
  if (List1.items() == std::vector<Text>{kAlertLine}) List1.clear();
}

// A line of "KVURL" offers the web address in its voice field; only a web address is offered.
void vergleich::Command27_Click(const Text& line) {
  if (line.find(u"KVURL") == Text::npos || addressAsked_) return;
  const std::optional<Text> field = ChatLineVoiceField(line);
  const std::optional<Text> address = field ? SharedWebAddress(*field) : std::nullopt;
  if (!address) return;
  offeredAddress_ = *address;
  addressAsked_ = true;
  PlayWave(u"Gast");
  const int answer = MsgBox(u"Wollen Sie die URL:[ " + *field + u" ] öffnen?", mb::YesNoCancel,
                            u"Web Adresse in Ihrem Standart-Browser öffnen?");
  addressAsked_ = false;
  if (answer == mb::Yes) Command28_Click();
}

void vergleich::Command28_Click() {
  if (!offeredAddress_.empty()) URLGoTo(*this, offeredAddress_);
}

void vergleich::Label2_Click() {
  if (Check4.value() == 1) Command28_Click();
}

void vergleich::Stop(Channel& channel) {
  channel.poll.setEnabled(false);
  channel.store.setEnabled(false);
  channel.speak.setEnabled(false);
  channel.fetch.stop();
  channel.pending.reset();
  channel.toSpeak.clear();
  channel.stop.setVisible(false);
}

void vergleich::Form_Unload() {
  for (Channel& channel : channels_) Stop(channel);
  page_.drop();
}

}  // namespace qkv
