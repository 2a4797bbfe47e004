#include "chat/speaking_chat.h"

#include "chat/voice_list.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
constexpr Color kDarkYellow = 0x0000C0C0;

// The window's white buttons with bold captions.
Design whiteButton(const char16_t* caption, int left, int top, int width, int height,
                   double points) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .backColor = kWhite,
          .font = {.points = points, .bold = true}};
}
}  // namespace

vergleich::vergleich()
    : Form(kName, {.caption = u"KV-Chat:",
                   .clientWidth = 5295,
                   .clientHeight = 3135,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .keyPreview = true}),
      Command12(this, "Command12",
                {.caption = u"&Chat-Start",
                 .left = 120,
                 .top = 240,
                 .width = 2055,
                 .height = 375,
                 .backColor = kWhite}),
      Check4(this, "Check4",
             {.caption = u"URL:",
              .left = 4440,
              .top = 240,
              .width = 735,
              .height = 255,
              .value = 1,
              .foreColor = kWhite,
              .backColor = kBlack,
              .toolTip = u"URL: Web Adresse in Ihrem Standart-Browser öffnen "
                         u"aktiv "}),
      Picture2(this, "Picture2",
               {.left = 4320,
                .top = 480,
                .width = 855,
                .height = 255,
                .visible = false,
                .backColor = kBlack}),
      Label2(this, "Label2",
             {.caption = u"URL auf",
              .width = 855,
              .height = 255,
              .foreColor = kYellow,
              .backColor = kBlack,
              .container = &Picture2}),
      Option1(this, "Option1"),
      Check1(this, "Check1",
             {.caption = u"&Morsen 1",
              .left = 115,
              .top = 1920,
              .width = 1095,
              .height = 255,
              .backColor = kDarkYellow}),
      Check2(this, "Check2",
             {.caption = u"M&orsen 2",
              .left = 1320,
              .top = 1920,
              .width = 1095,
              .height = 255,
              .backColor = kDarkYellow}),
      Combo1(this, "Combo1",
             {.left = 120,
              .top = 2640,
              .width = 3015,
              .height = 315,
              .backColor = kYellow,
              .toolTip = u"Ihre Stimme oder eine URL"}),
      Text7(this, "Text7",
            {.caption = u"Nick",
             .left = 3240,
             .top = 2640,
             .width = 1335,
             .height = 285,
             .backColor = kYellow,
             .toolTip = u"ENTER=Test"}),
      Label1(this, "Label1", {.caption = u"Chat 1", .top = 6000, .visible = false}),
      Check3(this, "Check3", {.caption = u"Morsen aktiv", .top = 6000, .visible = false}),
      Text5(this, "Text5",
            {.left = 120,
             .top = 720,
             .width = 5055,
             .height = 855,
             .backColor = kYellow,
             .font = {.points = 9.75, .bold = true},
             .accessibleName = u"Nachricht",
             .multiLine = true}),
      Command18(this, "Command18",
                whiteButton(u"Fenster &Verstecken", 2640, 1680, 1935, 480, 8.25)),
      Command19(this, "Command19", whiteButton(u"[X]", 4680, 1680, 495, 480, 12)),
      Command10(this, "Command10",
                whiteButton(u"&Text senden...        [Enter]", 120, 2220, 5055, 400, 12)),
      Command25(this, "Command25", {.top = 6000, .visible = false}),
      Command5(this, "Command5",
               {.caption = u"&Stop 1",
                .left = 2280,
                .top = 240,
                .width = 975,
                .height = 375,
                .visible = false,
                .backColor = kWhite}),
      Command8(this, "Command8",
               {.caption = u"S&top 2",
                .left = 3360,
                .top = 240,
                .width = 975,
                .height = 375,
                .visible = false,
                .backColor = kWhite}),
      Text1(this, "Text1", {.caption = u"Kanal Adresse:", .top = 6000, .visible = false}),
      Text2(this, "Text2", {.top = 6000, .visible = false}),
      List1(this, "List1", {.top = 6000, .visible = false}),
      Timer1(this, "Timer1", {.interval = 0}),
      Timer2(this, "Timer2", {.interval = 0}),
      Timer3(this, "Timer3", {.interval = 0}),
      Text4(this, "Text4", {.caption = u"Text4", .top = 6000, .visible = false}),
      Text3(this, "Text3", {.top = 6000, .visible = false}),
      List2(this, "List2", {.top = 6000, .visible = false}),
      Timer4(this, "Timer4", {.interval = 0}),
      Timer5(this, "Timer5", {.interval = 0}),
      Timer6(this, "Timer6", {.interval = 0}),
      channels_{
          Channel{1, Text1, Text2, List1, Timer1, Timer2, Timer3, Check1, Command5, {}, {}, {}},
          Channel{2, Text4, Text3, List2, Timer4, Timer5, Timer6, Check2, Command8, {}, {}, {}}} {
  Option1.add(0, {.caption = u"Chat &1 ",
                  .left = 120,
                  .top = 1680,
                  .width = 1095,
                  .height = 255,
                  .value = 1,
                  .backColor = kDarkYellow});
  Option1.add(1, {.caption = u"Chat &2 ",
                  .left = 1320,
                  .top = 1680,
                  .width = 1095,
                  .height = 255,
                  .backColor = kDarkYellow});

  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
  Command12.Click = [this] { Command12_Click(); };
  Label2.Click = [this] { Label2_Click(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Command10.Click = [this] { Command10_Click(); };
  Text5.Change = [this] { Text5_Change(); };
  Text5.KeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
  Command5.Click = [this] { Stop(channels_[0]); };
  Command8.Click = [this] { Stop(channels_[1]); };
  for (Channel& channel : channels_) {
    channel.poll.Tick = [this, &channel] { Poll(channel); };
    channel.store.Tick = [this, &channel] { StoreStep(channel); };
    channel.speak.Tick = [this, &channel] { SpeakStep(channel); };
  }
  Option1.Click = [this](int index) { Option1_Click(index); };
  Check1.Click = [this] { MorseBox_Click(Check1); };
  Check2.Click = [this] { MorseBox_Click(Check2); };
  Check4.Click = [this] { Check4_Click(); };
  Command25.Click = [this] { Command25_Click(); };
  Command18.Click = [this] { Command18_Click(); };
  Command19.Click = [this] { Command19_Click(); };
  Combo1.Change = [] { SettingsSavePrompt(); };
  Text7.Change = [] { SettingsSavePrompt(); };
}

void vergleich::Form_Load() {
  for (const Text& voice : VoiceList()) Combo1.addItem(voice);
  serverBase_ = ChatServerBase();
  Text2.setText(serverBase_ + u"/kv/k1/c1.txt");
  Text3.setText(serverBase_ + u"/kv/k1/c2.txt");
  form<Form2>().Command12.press();
}

void vergleich::Option1_Click(int index) {
  Check3.setValue(0);
  Label1.setCaption(index == 0 ? u" Chat 1 " : u" Chat 2 ");
  if (Check1.value() == 1 || Check2.value() == 1) Check3.setValue(1);
  Command12.press();
  SettingsSavePrompt();
}

// Either Morse box plays the lines as Morse instead of speaking them in a voice.
void vergleich::MorseBox_Click(CheckBox& box) {
  const bool morsing = Check1.value() == 1 || Check2.value() == 1;
  Check3.setValue(morsing ? 1 : 0);
  if (box.value() == 1) Combo1.setText(u"");
  if (!morsing) {
    // The Morse window's "X" only where there is a Morse window: making one just to close it
    // would move the pointer and reload every setting.
    if (isOpen<morse>()) form<morse>().Command12.press();
    Combo1.setText(u"#Standart Stimme#");
  }
  SettingsSavePrompt();
}

void vergleich::Check4_Click() {
  Picture2.setVisible(Check4.value() == 1);
  SettingsSavePrompt();
}

}  // namespace qkv

namespace qkv {

// While the chat's lines are played as Morse, the chat comes back beside the start window with
// its message box ready for the answer.
void vergleich::Command25_Click() {
  if (Check3.value() != 1) return;
  show();
  Text5.setFocus();
  setTop(form<Form1>().top() + 4205);
  setLeft(form<Form1>().left() + 4500);
}

}  // namespace qkv

namespace qkv {

void vergleich::Command18_Click() {
  PlayWave(u"oxa-go");
  hide();
  setHelpLine(
      u"OK habe das Chat-Fenster versteckt! Sie können in das kleine Gelbe-Textfeld unterhalb "
      u"meiner, ...... Ihre Chat Mitteilungen schreiben. Mit der [Enter]-Taste dann senden.");
  form<Form1>().Picture11.setVisible(true);
  form<Form1>().Text3.setFocus();
}

// Each Morse box runs its click as it is unticked, so the chat ends speaking.
void vergleich::Command19_Click() {
  Check1.setValue(0);
  Check2.setValue(0);
  Check3.setValue(0);
  unload();
}

}  // namespace qkv
