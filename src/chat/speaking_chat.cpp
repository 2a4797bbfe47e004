/*
 * Builds the speaking chat's window and its start-up. The constructor lays out every control from
 * Design records made by the small helpers below, then binds each control event to its handler,
 * with one poll, store and speak tick bound for each entry of channels_. Each Channel entry ties a
 * number to its fetched box, address box, stored list, three timers, Morse box and stop button, so
 * one set of handlers serves both channels. Form_Load fills the voice list and the channel and
 * page addresses from the server base. The remaining handlers bring the window back, hide it or
 * close it.
 */
#include "chat/speaking_chat.h"

#include "chat/chat_settings.h"
#include "chat/voice_list.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {
// The colour of the message box and of the four channel and Morse choices.
constexpr Color kDarkYellow = 0x0000C0C0;
// The mouse pointer over the white buttons, the choices made withPointer, Check4, Label2 and the
// voice field.
constexpr const char16_t* kPointer = u"bilder/chat-zeiger.png";
// Hidden state and steps lie below the window, out of sight.
constexpr int kOutOfSight = 6000;
// The panel "Privat" waits below the window until its word is typed.
constexpr int kPanelAway = 3360;

// The frame's white buttons with bold captions and the chat's pointer. Graphical, so that they show
// their own colour: white, and yellow under the pointer.
Design whiteButton(const char16_t* caption, int left, int top, int width, int height, double points,
                   Control* frame) {
  // Points sets the caption size: 12 for the start, stop, [X] and send buttons, and 8.25 for
  // "Fenster Verstecken".
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .backColor = kWhite,
          .font = {.points = points, .bold = true},
          .container = frame,
          .style = kGraphicalButton,
          .mouseIcon = kPointer};
}

// The channel choices and the Morse boxes: bold on dark yellow.
Design darkYellowChoice(const char16_t* caption, int left, int top, Control* frame) {
  // Width and height are fixed at 1095 by 255, so only the position varies. The four choices sit
  // in two columns, at left 115 or 120 and at 1320, on rows 1680 and 1920.
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = 1095,
          .height = 255,
          .backColor = kDarkYellow,
          .font = {.bold = true},
          .container = frame};
}

// Takes the design by value and returns the changed copy, so the helpers nest, as in
// chosen(withPointer(darkYellowChoice(...))).
Design withPointer(Design design) {
  design.mouseIcon = kPointer;
  return design;
}

// Keeps the given position, so Command5 and Command8 keep their place in Frame1 and appear there
// when ChatStart makes a channel's stop button visible.
Design notShown(Design design) {
  design.visible = false;
  return design;
}

// Value 1 ticks the choice; Option1's element 0, Chat 1, starts chosen, so chosenChannel gives
// channel 1 until Option1[1] is ticked.
Design chosen(Design design) {
  design.value = 1;
  return design;
}

// A hidden control gets only a caption and top kOutOfSight, and is also made invisible; the
// caption defaults to empty for the lists and Command25.
Design hidden(const char16_t* caption = u"") {
  return notShown({.caption = caption, .top = kOutOfSight});
}

// An address box of the panel "Privat".
// An address of the panel "Privat", named by what it addresses.
Design addressBox(const char16_t* name, int top, Control* panel) {
  // The three boxes differ only in top (240, 600 and 1080) and in name; Form_Load writes the two
  // channel files and the chat page into them.
  return {.left = 120,
          .top = top,
          .width = 5055,
          .height = 285,
          .accessibleName = name,
          .container = panel};
}

}  // namespace

// Members are built in declaration order, so each container (Frame1, Picture2, Frame2) exists
// before the controls placed in it, and channels_ comes after every control it refers to. All six
// timers start with interval 0.
vergleich::vergleich()
    : Form(kName, {.caption = u"KV-Chat:",
                   .clientWidth = 5475,
                   .clientHeight = 3150,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kBlack,
                   .keyPreview = true}),
      Frame1(this, "Frame1",
             {.left = 120,
              .top = 0,
              .width = 5295,
              .height = 3075,
              .foreColor = kWhite,
              .backColor = kBlack}),
      Command12(this, "Command12", whiteButton(u"&Chat-Start", 120, 240, 2055, 375, 12, &Frame1)),
      Command5(this, "Command5",
               notShown(whiteButton(u"&Stop 1", 2280, 240, 855, 375, 12, &Frame1))),
      Command8(this, "Command8",
               notShown(whiteButton(u"S&top 2", 3240, 240, 855, 375, 12, &Frame1))),
      Check4(this, "Check4",
             {.caption = u"URL:",
              .left = 4440,
              .top = 240,
              .width = 735,
              .height = 255,
              .value = 1,
              .foreColor = kWhite,
              .backColor = kBlack,
              .font = {.bold = true},
              .toolTip = u"URL: Web Adresse in Ihrem Standart-Browser öffnen aktiv ",
              .captionLeft = true,
              .mouseIcon = kPointer}),
      Picture2(this, "Picture2",
               {.left = 4320,
                .top = 480,
                .width = 855,
                .height = 255,
                .visible = false,
                .backColor = kBlack,
                .container = &Frame1}),
      Label2(this, "Label2",
             {.caption = u"URL auf",
              .width = 855,
              .height = 255,
              .foreColor = kYellow,
              .backColor = kBlack,
              .container = &Picture2,
              .mouseIcon = kPointer}),
      Text5(this, "Text5",
            {.left = 120,
             .top = 720,
             .width = 5055,
             .height = 915,
             .backColor = kDarkYellow,
             .font = {.points = 12, .bold = true},
             .accessibleName = u"Nachricht",
             .container = &Frame1,
             .multiLine = true}),
      Option1(this, "Option1"),
      Command18(this, "Command18",
                whiteButton(u"Fenster &Verstecken", 2640, 1680, 1935, 480, 8.25, &Frame1)),
      Command19(this, "Command19", whiteButton(u"[X]", 4680, 1680, 495, 480, 12, &Frame1)),
      Check1(this, "Check1", darkYellowChoice(u"&Morsen 1", 115, 1920, &Frame1)),
      Check2(this, "Check2", darkYellowChoice(u"M&orsen 2", 1320, 1920, &Frame1)),
      Command10(this, "Command10",
                whiteButton(u"&Text senden...        [Enter]", 120, 2220, 5055, 400, 12, &Frame1)),
      Combo1(this, "Combo1",
             {.left = 120,
              .top = 2640,
              .width = 3015,
              .height = 315,
              .backColor = kYellow,
              .toolTip = u"Ihre Stimme oder eine URL",
              .container = &Frame1,
              .mouseIcon = kPointer}),
      Text7(this, "Text7",
            {.caption = u"Nick",
             .left = 3240,
             .top = 2640,
             .width = 1335,
             .height = 285,
             .backColor = kYellow,
             .toolTip = u"ENTER=Test",
             .accessibleName = u"Nick-Name",
             .container = &Frame1}),
      Picture1(this, "Picture1",
               {.left = 4680,
                .top = 2640,
                .width = 495,
                .height = 495,
                .backColor = kBlack,
                .accessibleName = u"Kanal",
                .container = &Frame1,
                .picture = u"bilder/icon.png"}),
      Label1(this, "Label1", hidden(u"Chat 1")),
      Check3(this, "Check3", hidden(u"Morsen aktiv")),
      Browser(this, "Browser", notShown({.left = 5700, .width = 2055, .height = 1500})),
      Frame2(this, "Frame2",
             {.caption = u"Privat",
              .left = 120,
              .top = kPanelAway,
              .width = 5295,
              .height = 1695,
              .foreColor = kWhite,
              .backColor = kRed}),
      Text2(this, "Text2", addressBox(u"Adresse Chat 1", 240, &Frame2)),
      Text3(this, "Text3", addressBox(u"Adresse Chat 2", 600, &Frame2)),
      Text6(this, "Text6", addressBox(u"Adresse der Chat-Seite", 1080, &Frame2)),
      Command30(this, "Command30",
                {.caption = u"Lade",
                 .left = 120,
                 .top = 1440,
                 .width = 1095,
                 .height = 225,
                 .container = &Frame2}),
      Text1(this, "Text1", hidden(u"Kanal Adresse:")),
      List1(this, "List1", hidden()),
      Timer1(this, "Timer1", {.interval = 0}),
      Timer2(this, "Timer2", {.interval = 0}),
      Timer3(this, "Timer3", {.interval = 0}),
      Text4(this, "Text4", hidden(u"Text4")),
      List2(this, "List2", hidden()),
      Timer4(this, "Timer4", {.interval = 0}),
      Timer5(this, "Timer5", {.interval = 0}),
      Timer6(this, "Timer6", {.interval = 0}),
      Command23(this, "Command23", hidden(u"auf")),
      Command25(this, "Command25", hidden()),
      channels_{
          Channel{1, Text1, Text2, List1, Timer1, Timer2, Timer3, Check1, Command5, {}, {}, {}},
          Channel{2, Text4, Text3, List2, Timer4, Timer5, Timer6, Check2, Command8, {}, {}, {}}} {
  // Option1 is built empty in the initialiser list; its two elements are added here, with index 0
  // for Chat 1 and index 1 for Chat 2, the index that Option1.Click passes on.
  Option1.add(0, chosen(withPointer(darkYellowChoice(u"Chat &1 ", 120, 1680, &Frame1))));
  Option1.add(1, withPointer(darkYellowChoice(u"Chat &2 ", 1320, 1680, &Frame1)));

  // Handlers are bound only after every member exists, since each lambda captures this.
  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Command12.Click = [this] { Command12_Click(); };
  // Each stop button stops its own channels_ entry: Command5 the first and Command8 the second,
  // the same buttons each Channel holds as stop.
  Command5.Click = [this] { Stop(channels_[0]); };
  Command8.Click = [this] { Stop(channels_[1]); };
  // The lambdas capture the channel by reference; channels_ is a std::array member, so its entries
  // stay in place for the form's lifetime.
  for (Channel& channel : channels_) {
    channel.poll.Tick = [this, &channel] { Poll(channel); };
    channel.store.Tick = [this, &channel] { StoreStep(channel); };
    channel.speak.Tick = [this, &channel] { SpeakStep(channel); };
  }
  Label2.Click = [this] { Label2_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Text5.Change = [this] { Text5_Change(); };
  Text5.KeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
  Option1.Click = [this](int index) { Option1_Click(index); };
  // Both Morse boxes share one handler.
  Check1.Click = [this] { MorseBox_Click(); };
  Check2.Click = [this] { MorseBox_Click(); };
  Check3.Click = [this] { Check3_Click(); };
  Check4.Click = [this] { Check4_Click(); };
  Combo1.Click = [this] { Combo1_Click(); };
  // Changing the voice or the nick only prompts to save the settings.
  Combo1.Change = [] { SettingsSavePrompt(); };
  Text7.Change = [] { SettingsSavePrompt(); };
  Text7.KeyPress = [this](int& keyAscii) { Text7_KeyPress(keyAscii); };
  Picture1.Click = [this] { Picture1_Click(); };
  Command23.Click = [this] { Command23_Click(); };
  Command25.Click = [this] { Command25_Click(); };
  Command18.Click = [this] { Command18_Click(); };
  Command19.Click = [this] { Command19_Click(); };
  Frame2.DblClick = [this] { Frame2_DblClick(); };
  Command30.Click = [this] { Command30_Click(); };
  wireHoverHelp();
}

// The browser first shows the sp folder under the program folder. For a server base B, channel 1
// then reads B/kv/k1/c1.txt, channel 2 reads B/kv/k1/c2.txt, and "Lade" loads B/kv/chat2.php.
void vergleich::Form_Load() {
  Browser.navigate(fromUtf8((platform().folders.programFolder() / "sp").string()));
  for (const Text& voice : VoiceList()) Combo1.addItem(voice);
  serverBase_ = ChatServerBase();
  Text2.setText(serverBase_ + u"/kv/k1/c1.txt");
  Text3.setText(serverBase_ + u"/kv/k1/c2.txt");
  Text6.setText(serverBase_ + u"/kv/chat2.php");
  privateWord_ = ChatPrivateWord();
  form<Form2>().Command12.press();
}

// While the chat's lines are played as Morse, the chat comes back beside the start window with
// its message box ready for the answer.
void vergleich::Command25_Click() {
  // Check3 is set while either Morse box is ticked; otherwise the window stays where it is.
  if (Check3.value() != 1) return;
  show();
  Text5.setFocus();
  // The position follows Form1's current top and left: with Form1 at top 1000 and left 500, the
  // chat lands at top 5205 and left 5000.
  setTop(form<Form1>().top() + 4205);
  setLeft(form<Form1>().left() + 4500);
}

void vergleich::Command18_Click() {
  PlayWave(u"oxa-go");
  hide();
  setHelpLine(
      u"OK habe das Chat-Fenster versteckt! Sie können in das kleine Gelbe-Textfeld unterhalb "
      u"meiner, ...... Ihre Chat Mitteilungen schreiben. Mit der [Enter]-Taste dann senden.");
  // Typing then moves to the start window: its Picture11 is shown and its Text3 gets the focus,
  // the box the help line points to.
  form<Form1>().Picture11.setVisible(true);
  form<Form1>().Text3.setFocus();
}

// Each Morse box runs its click as it is unticked, so the chat ends speaking.
void vergleich::Command19_Click() {
  Check1.setValue(0);
  Check2.setValue(0);
  Check3.setValue(0);
  // Unloading runs Form_Unload through the Unload binding, which stops both channels and drops the
  // page.
  unload();
}

}  // namespace qkv
