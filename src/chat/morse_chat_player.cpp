// The Morse chat's own player: a message becomes a token list behind the start marker "+++", and
// the pause timers walk it token by token, each token sounding, filling a cell and starting the
// timer of its pause. The end of the list leads on to the next stored message in automatic mode.
#include <cmath>

#include "chat/morse_chat.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morse/text_procedures.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

namespace qkv {

namespace {

constexpr int kMostTokens = 1501;

std::optional<long long> numberIn(const Text& text) {
  return readWholeNumber(text);
}

// The parts of a token text: a "#" followed by anything but "#" opens the next part, so a run of
// "#" separates once and a final "#" opens none.
std::vector<Text> tokenParts(const Text& text) {
  std::vector<Text> parts(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'#') {
      parts.back() += text[i];
    } else if (i + 1 < text.size() && text[i + 1] != u'#') {
      parts.emplace_back();
    }
  }
  return parts;
}

}  // namespace

std::optional<int> timingBoxInterval(TextView text) {
  size_t at = 0, end = text.size();
  while (at < end && text[at] == u' ') ++at;
  while (end > at && text[end - 1] == u' ') --end;
  bool negative = false;
  if (at < end && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
  long long whole = 0;
  Text fraction;
  bool digits = false, comma = false;
  for (; at < end; ++at) {
    const char16_t c = text[at];
    if (c >= u'0' && c <= u'9') {
      digits = true;
      if (comma)
        fraction += c;
      else
        whole = std::min<long long>(whole * 10 + (c - u'0'), 1'000'000);
    } else if (c == u'.' && !comma) {
      continue;  // digit grouping
    } else if (c == u',' && !comma) {
      comma = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // To the nearest whole number, a half to the even neighbour.
  if (!fraction.empty()) {
    const bool overHalf = fraction[0] > u'5' || (fraction[0] == u'5' &&
                                                 fraction.find_first_not_of(u'0', 1) != Text::npos);
    const bool half = fraction[0] == u'5' && !overHalf;
    if (overHalf || (half && whole % 2 == 1)) ++whole;
  }
  if (negative) whole = -whole;
  if (whole < 0 || whole > 65535) return std::nullopt;
  return static_cast<int>(whole);
}

void chatkv::setPlaybackIntervals() {
  for (auto [box, timer] : {std::pair{&Text10, &Timer4}, {&Text9, &Timer3}, {&Text8, &Timer2}})
    if (auto interval = timingBoxInterval(box->text())) timer->setInterval(*interval);
}

void chatkv::Command15_Click() {
  Text5.setText(Text2.text());
  Text5.setText(ZeichenErsetzen(
      ZeichenErsetzen(ZeichenErsetzen(Text5.text(), u".", u"p#"), u"-", u"s#"), u" ", u"x#"));
  pause(0);
  Parsing1();
  pause(0.2);
  setPlaybackIntervals();
  pause(0);
  const auto first = numberIn(Text7.text());
  if (first && *first >= 0 && *first < List1.listCount())
    List1.setListIndex(static_cast<int>(*first));
  Text7.setText(textOf(numberIn(Text7.text()).value_or(0) + 1));
  Label1.setCaption(textOf(List1.listCount()));
  if (List1.listCount() > 1) List1.setListIndex(1);
  Command8.press();
}

// A message of too many signs is refused with one box; while it is open, a further one raises
// none.
void chatkv::Parsing1() {
  List1.clear();
  List1.addItem(u"+++");
  const std::vector<Text> parts = tokenParts(Text5.text());
  if (parts.size() > kMostTokens) {
    if (tooManyOpen_) return;
    tooManyOpen_ = true;
    MsgBox(u"Zu viele Zeichen!");
    tooManyOpen_ = false;
    return;
  }
  for (const Text& part : parts) List1.addItem(part);
  Text7.setText(u"0");
}

void chatkv::List1_Click() {
  Text4.setText(u"");
  Text4.setText(List1.text());
  Check3.setValue(0);
}

// The cell fills when the sign is heard.
void chatkv::playSign(const char16_t* word, const char16_t* sound, PictureBox& picture,
                      Timer& timer) {
  Label6.setCaption(word);
  player_.play(sound);
  pause(0);
  const long long cell = numberIn(Label20.caption()).value_or(0) + 1;
  Label20.setCaption(textOf(cell));
  if (cell >= 1 && cell <= 8)
    player_.show([this, cell, filled = picture.picture()] {
      Picture5[static_cast<int>(cell)].setPicture(filled);
    });
  timer.setEnabled(true);
}

void chatkv::Text4_Change() {
  Label6.setCaption(u"");
  const Text token = Text4.text();
  if (token == u"p") {
    playSign(u"Punkt", u"punkt-mm", Picture4, Timer2);
  } else if (token == u"s") {
    playSign(u"Strich", u"strich-mm", Picture3, Timer3);
  } else if (token == u"x") {
    Label6.setCaption(u"");
    pause(0);
    Timer7.setEnabled(true);
    Timer4.setEnabled(true);
  } else if (token == u"+++") {
    pause(0);
    Timer4.setEnabled(true);
  } else if (token == u":x") {
    Label6.setCaption(u"Nick:");
    Frame1.setCaption(u"Das war der Nick-Name:");
    pause(0);
    Timer4.setEnabled(true);
  }
}

// The flash of a played dot or dash comes before its sound, and ends as the sound begins: both
// show on the sounds' own moments.
void chatkv::Label6_Change() {
  const Text word = Label6.caption();
  player_.show([this, word] {
    Text17.setText(word);
    Picture2.setVisible(false);
  });
  if (word != u"Punkt" && word != u"Strich") return;
  player_.show([this] { Picture2.setVisible(true); });
  pause(0.1);
  player_.show([this] { Picture2.setVisible(false); });
}

void chatkv::Command9_Click() {
  setPlaybackIntervals();
  const auto next = numberIn(Text7.text());
  if (next && *next >= 0 && *next < List1.listCount()) List1.setListIndex(static_cast<int>(*next));
  Text7.setText(textOf(next.value_or(0) + 1));
  Label1.setCaption(textOf(List1.listCount()));
  Command8.press();
}

// The message counts as played when its last item is selected; in automatic mode the next stored
// message follows while that item's pause still runs.
void chatkv::Command8_Click() {
  Label7.setCaption(textOf(List2.listCount()));
  if (Label1.caption() != Text7.text()) return;
  Label16.setCaption(u"Letzter Eintrag bearbeitet!");
  if (Check2.value() != 1) return;
  List2.setFocus();
  const auto selected = numberIn(Label8.caption());
  if (selected && *selected + 1 >= 0 && *selected + 1 < List2.listCount())
    List2.setListIndex(static_cast<int>(*selected + 1));
  Command29.press();
}

void chatkv::Command29_Click() {
  List2.setFocus();
  const auto count = numberIn(Label7.caption());
  const auto selected = numberIn(Label8.caption());
  if (count && selected && *count - 1 == *selected) {
    Label16.setCaption(u"Letzter Eintrag in der Speicher Liste");
    Check3.setValue(1);
    for (Timer* timer : {&Timer2, &Timer3, &Timer4}) timer->setEnabled(true);
    List2.setFocus();
  }
  Text2.setText(List2.text());
}

void chatkv::Timer7_Tick() {
  if (auto interval = timingBoxInterval(Text10.text())) Timer7.setInterval(*interval);
  Timer7.setEnabled(false);
  Command47.press();
}

void chatkv::emptyCells() {
  Picture5.forEach([this](int cell, PictureBox& box) {
    if (cell > 0) box.setPicture(Picture5[0].picture());
  });
}

// The cells empty when the blank that ends their letter is heard.
void chatkv::Command47_Click() {
  player_.show([this] { emptyCells(); });
  Label20.setCaption(u"0");
}

// The walk starts from no selection, so that its first step plays the start marker also where a
// stop during the start marker's pause left it selected (selecting the selected item plays none).
void chatkv::Command13_Click() {
  List1.setListIndex(-1);
  Text7.setText(u"0");
  Command9.press();
  setPlaybackIntervals();
  if (List1.listCount() > 0) List1.setListIndex(0);
}

void chatkv::Command16_Click() {
  for (Timer* timer : {&Timer2, &Timer3, &Timer4}) timer->setEnabled(false);
  pause(0.55);
  for (Timer* timer : {&Timer2, &Timer3, &Timer4}) timer->setEnabled(false);
  Text7.setText(textOf(numberIn(Label1.caption()).value_or(0) + 1));
}

void chatkv::pauseBox_Change(TextBox& box, Timer& timer, const char16_t* name) {
  if (auto interval = timingBoxInterval(box.text())) timer.setInterval(*interval);
  Frame1.setCaption(name + box.text() + u" Millisekunden.");
}

}  // namespace qkv
