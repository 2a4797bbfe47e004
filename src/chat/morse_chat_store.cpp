// The Morse chat's receiving side: the window's start-up, Start and Stop, the poll of the channel
// file, the message store and the follow step that hands the newest message to the player.
#include "chat/morse_chat.h"
#include "frame/settings_window.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

namespace {

constexpr const char16_t* kChatPage = u"/kv/chat3.php";
constexpr const char16_t* kChannelFile = u"/kv/k1/chat3.txt";

// A number the window keeps as a caption or text; nothing for the design texts that are none.
std::optional<long long> numberIn(const Text& text) {
  return readWholeNumber(text);
}

}  // namespace

void chatkv::Form_Load() {
  setPlaybackIntervals();
  for (Timer* timer : {&Timer4, &Timer3, &Timer2}) timer->setEnabled(false);
  const Text base = ChatServerBase();
  Text1.setText(base + kChannelFile);
  page_.load(base + kChatPage);
  form<Form2>().Command12.press();
}

void chatkv::Form_Unload() {
  fetch_.stop();
  page_.drop();
}

// Start reloads the page, so that a message is never posted into a page that went stale. The
// steps that pick the message to play wait for the poll's answer, so that the first Start plays
// the channel's current message at once.
void chatkv::Command39_Click() {
  Picture10.setVisible(false);
  page_.load(ChatServerBase() + kChatPage);
  Timer6.setEnabled(true);
  setPollInterval();
  startAfterPoll_ = true;
  Command35.press();
}

void chatkv::StartSteps() {
  List2.setFocus();
  if (List2.listCount() > 0) List2.setListIndex(0);
  List2.setFocus();
  Text2.setText(List2.text());
  Command39.setVisible(false);
  Frame1.setCaption(u"Start Morsen-Chat scannen..... ");
}

void chatkv::Command38_Click() {
  Timer6.setEnabled(false);
  fetch_.stop();
  startAfterPoll_ = false;
  Command39.setVisible(true);
  Frame1.setCaption(u"Morsen-Chat scannen beendet! ");
}

void chatkv::Command42_Click() {
  Timer6.setEnabled(true);
  setPollInterval();
}

// The poll: the channel file's text becomes Text13 when it arrives. A failed fetch is no message:
// Text13 keeps the last text, so nothing is stored, and the same message is not taken for a new
// one when the server answers again. While a fetch is on its way, a tick does nothing. A chat page
// that the server failed to give is asked for again with the polls.
void chatkv::Command35_Click() {
  page_.keepLoaded();
  if (fetch_.onTheWay()) return;
  Label16.setCaption(u"Morsen-Chat scannen......");
  fetch_.fetch(Text1.text(), kMorseChatAgent, [this](std::optional<Text> received) {
    if (received) Text13.setText(*received);
    Command41.press();
    if (startAfterPoll_) {
      startAfterPoll_ = false;
      StartSteps();
    }
  });
}

void chatkv::Text13_Change() {
  Text14.setText(Text13.text());
  Label16.setCaption(u"Speicher-Liste Eintrag bearbeiten.");
  List2.addItem(Text13.text());
}

// While the follow flag is set, the selection moves on entry by entry to the newest one, whose
// text goes to the player. Each selection runs the store click, which asks for the next step; the
// walk answers those requests in this loop rather than nested in each click, so that a long store
// cannot run out of stack.
void chatkv::Command41_Click() {
  if (Check3.value() != 1) return;
  if (following_) {
    followAgain_ = true;
    return;
  }
  following_ = true;
  do {
    followAgain_ = false;
    List2.setFocus();
    const auto selected = numberIn(Label8.caption());
    if (selected && *selected + 1 >= 0 && *selected + 1 < List2.listCount())
      List2.setListIndex(static_cast<int>(*selected + 1));
  } while (followAgain_ && Check3.value() == 1);
  following_ = false;
  Text2.setText(List2.text());
}

void chatkv::Text2_Change() {
  Text3.setText(textOf(numberIn(Text3.text()).value_or(0) + 1));
  Text4.setText(Text2.text());
  Label16.setCaption(u"Neuer Eintrag in der Speicher-Liste");
  Command15.press();
}

void chatkv::List2_Click() {
  Label8.setCaption(textOf(List2.listIndex()));
  Label7.setCaption(textOf(List2.listCount()));
  Command41.press();
}

void chatkv::List2_DblClick() {
  Command47.press();
  Check3.setValue(0);
  Text2.setText(List2.text());
}

void chatkv::List2_KeyDown(int& keyCode, int) {
  if (keyCode == key::Return) {
    List2.setFocus();
    Check3.setValue(0);
    Text2.setText(List2.text());
  } else if (keyCode == key::Delete) {
    List2.clear();
  }
}

void chatkv::Command28_Click() {
  List2.clear();
  List2.addItem(u"+++");
  Text14.setText(u"");
  Text13.setText(u"");
  List2.setListIndex(0);
  Check3.setValue(1);
}

void chatkv::Check2_Click() {
  if (Check2.value() == 1) {
    Check3.setValue(1);
    Label16.setCaption(u"Automatische abspielen......");
    setCaption(u"Morse-Chat: Automatisch");
    Check2.setCaption(u"Automatisch abspielen.");
    Automatischabspielen1.setChecked(true);
  } else {
    Check3.setValue(0);
    Check2.setCaption(u"Manuell abspielen.");
    Label16.setCaption(u"Manuell abspielen......");
    setCaption(u"Morse-Chat: Manuell.");
    Automatischabspielen1.setChecked(false);
    List2.setFocus();
  }
  SettingsSavePrompt();
}

void chatkv::setPollInterval() {
  if (auto interval = timingBoxInterval(Text11.text())) Timer6.setInterval(*interval);
}

void chatkv::Text11_Change() {
  setPollInterval();
  Frame1.setCaption(u"Intervall: Suchen nach Neue-Mitteilungen... " + Text11.text() +
                    u" Millisekunden.");
}

}  // namespace qkv
