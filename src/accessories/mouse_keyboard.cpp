/*
 * Builds the mouse-keyboard window: the typing field, the mode buttons, the key picture, the mail
 * row and the hidden buttons that code presses, all laid out in twips. Inside the picture box it
 * then adds one transparent hot-spot label per key-map entry. Every event is wired here to a
 * member handler. Hot-spot handlers receive the key's index, which is valid both in MouseKeyMap()
 * and in hotSpots_ because both are filled in the same order. hotSpot looks a spot up by its label
 * name through that shared order.
 */
#include "accessories/mouse_keyboard.h"

#include <stdexcept>
#include <string>

#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr Color kLightGrey = 0x00C0C0C0;
constexpr int kCentred = 2;
// Relative path of the pointer shown over the hot spots, the mail-row label and the read button.
constexpr const char16_t* kKeyPointer = u"bilder/tastenzeiger.png";

const Font kArial9Bold{.name = u"Arial", .points = 9, .bold = true};
const Font kArial975Bold{.name = u"Arial", .points = 9.75, .bold = true};
const Font kArial825Bold{.name = u"Arial", .points = 8.25, .bold = true};

// The mode buttons share one column at left 6230, 1320 wide and 280 high, and the caption doubles
// as tool tip. Morsen sits at top 0 and Sprechen at 285, which leaves 5 twips between them.
Design modeButton(const char16_t* caption, int top) {
  return {.caption = caption,
          .left = 6230,
          .top = top,
          .width = 1320,
          .height = 280,
          .backColor = kLightGrey,
          .font = kArial9Bold,
          .toolTip = caption};
}

// A box of the mail row: one field of the e-mail window as the copy's target.
Design mailTarget(const char16_t* caption, int left, int top, int width, const char16_t* toolTip) {
  // The three boxes sit side by side, each reaching 15 twips into the next: An spans 1680 to 2415
  // while Betreff starts at 2400, and Betreff ends at 3495 while Nachricht starts at 3480.
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 375,
          .backColor = kWhite,
          .font = kArial825Bold,
          .toolTip = toolTip};
}

// A button below the client area that only code presses.
Design internal(const char16_t* caption, int left, int top, bool visible = true) {
  // Tops of 4800 and 5280 lie outside the 4305-twip client area, so these buttons stay out of
  // sight even when visible, and tabStop false keeps them out of the Tab order.
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = 1215,
          .height = 375,
          .visible = visible,
          .tabStop = false};
}

// Place and size come from the key map unchanged, relative to the picture box given as container.
// Transparent lets the key picture show through, style carries the key's alignment, and the
// accessible name is keyName's, which is empty for command keys.
Design hotSpotDesign(const MouseKey& key, Control* picture) {
  return {.caption = key.caption,
          .left = key.left,
          .top = key.top,
          .width = key.width,
          .height = key.height,
          .foreColor = key.captionColor,
          .font = key.font,
          .toolTip = key.toolTip,
          .accessibleName = keyName(key),
          .transparent = true,
          .container = picture,
          .style = key.alignment,
          .mouseIcon = kKeyPointer};
}

}  // namespace

// Members are built in their declaration order in the class, which this list follows. hotSpots_
// starts empty and is filled in the body, once Picture1 exists to serve as their container.
arabisch1::arabisch1()
    : Form(kName, {.caption = u"Maus - Tastatur:  Mit Rechts + Links -  Klick !",
                   .left = 4170,
                   .top = 3615,
                   .clientWidth = 7635,
                   .clientHeight = 4305,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::Manual,
                   .backColor = kBlack,
                   .keyPreview = true}),
      Text1(this, "Text1",
            {.left = 0,
             .top = 0,
             .width = 6210,
             .height = 570,
             .backColor = kYellow,
             .font = {.name = u"Arial", .points = 18, .bold = true},
             .toolTip = u"Schreiben Sie mit der Tastatur einfach in das Feld danach drücken Sie "
                        u"auf Enter! Mit [F2]-Taste Text lesen."}),
      Option1(this, "Option1"),
      Picture1(this, "Picture1",
               {.left = 0,
                .top = 600,
                .width = 7575,
                .height = 3015,
                .backColor = kBlack,
                .toolTip = u"Schrift Arabicnews R-L",
                .picture = u"bilder/tastatur.png"}),
      Check4(this, "Check4",
             {.caption = u"Fenster",
              .left = 5760,
              .top = 3120,
              .width = 975,
              .height = 325,
              .backColor = kLightGrey,
              .toolTip = u"Fenster in Vordergrund"}),
      Check1(this, "Check1",
             [] {
               // The lambda is called at once so the helper's design can be adjusted inside the
               // initializer list: value 1 starts the box checked, and its caption doubles as tool
               // tip.
               Design d = whiteOnBlack(u"Nach Text Eingabe, Textfeld automatisch löschen !", 120,
                                       3600, 4215, 255);
               d.value = 1;
               d.toolTip = d.caption;
               return d;
             }()),
      Label68(this, "Label68",
              [] {
                // Centred over the right end of the row, from 5640 to 7575.
                Design d = whiteOnBlack(u"[Sprechen Stoppen]", 5640, 3600, 1935, 255);
                d.font = kArial975Bold;
                d.style = kCentred;
                return d;
              }()),
      Label70(this, "Label70",
              {.left = 0, .top = 3855, .width = 1815, .height = 360, .backColor = kWhite}),
      Label71(this, "Label71",
              {.caption = u"eMail: [F9]",
               .left = 240,
               .top = 3900,
               .width = 1215,
               .height = 255,
               .backColor = kWhite,
               .font = {.name = u"Arial", .points = 12, .bold = true},
               .toolTip = u"Email: Schreiben Sie in das Textfeld eine Adresse danach aktivieren "
                          u"Sie: [An]. Danach klicken Sie auf [Übertragung]!",
               .mouseIcon = kKeyPointer}),
      Check2(this, "Check2",
             mailTarget(u":An.", 1680, 3845, 735,
                        u"An [eMail-Adresse), aktivieren für Text Übertragung")),
      Check3(
          this, "Check3",
          mailTarget(u":Betreff.", 2400, 3840, 1095, u"Betreff, aktivieren für Text Übertragung")),
      Check5(this, "Check5",
             mailTarget(u":Nachricht.", 3480, 3840, 1335,
                        u"Nachricht, aktivieren für Text Übertragung")),
      Command9(this, "Command9",
               {.caption = u"Lesen [F5]",
                .left = 4800,
                .top = 3850,
                .width = 1800,
                .height = 390,
                .backColor = kWhite,
                .font = kArial825Bold,
                .toolTip = u"eMail lesen [F5]-Taste",
                .mouseIcon = kKeyPointer}),
      Command3(this, "Command3",
               {.caption = u"Senden",
                .left = 6240,
                .top = 3850,
                .width = 1335,
                .height = 390,
                .backColor = kWhite,
                .font = {.name = u"Arial", .points = 9.75, .bold = true},
                .toolTip = u"eMail senden"}),
      Command4(this, "Command4", internal(u"start", 120, 4800)),
      Command10(this, "Command10", internal(u"senden", 1440, 4800)),
      Command12(this, "Command12", internal(u"Chat öffnen", 2760, 4800)),
      Command5(this, "Command5", internal(u"< Übertragen", 720, 5280, false)),
      List1(this, "List1",
            {.left = 4080, .top = 4800, .width = 1215, .height = 375, .visible = false}) {
  // The index given to add is what Option1_Click and Option1_DblClick receive: 1 is Morse and 0 is
  // speech, and Sprechen's value 1 makes speech the chosen mode at start.
  Option1.add(1, modeButton(u"Morsen", 0));
  Option1.add(0, [] {
    Design d = modeButton(u"Sprechen", 285);
    d.value = 1;
    return d;
  }());
  // The mail mode lies below the window: only code chooses it.
  Option1.add(2, {.caption = u"eMailt:",
                  .left = 120,
                  .top = 4920,
                  .width = 1215,
                  .height = 255,
                  .tabStop = false});
  // Index 3, the chat mode, is the only mode button in the bottom row, drawn yellow on black; its
  // double click reaches Option1_DblClick with index 3.
  Option1.add(3, {.caption = u"[ Chat ]",
                  .left = 4320,
                  .top = 3600,
                  .width = 1080,
                  .height = 255,
                  .foreColor = kYellow,
                  .backColor = kBlack,
                  .font = kArial975Bold,
                  .toolTip = u"Mit Doppelklick Chat-Fenster öffnen!"});

  // Each hot spot is heap-allocated, so its address stays fixed when the vector grows. Each
  // handler captures the loop index by value, and that index addresses both MouseKeyMap() and
  // hotSpots_ because both keep the map's order.
  const std::vector<MouseKey>& keys = MouseKeyMap();
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    auto& spot = *hotSpots_.emplace_back(
        std::make_unique<Label>(this, keys[i].label, hotSpotDesign(keys[i], &Picture1)));
    // The down event drops its coordinates, while the up event keeps x and y so that a
    // right-button release can be checked against the spot's own bounds.
    spot.MouseDown = [this, i](MouseButton b, int, double, double) { HotSpot_MouseDown(i, b); };
    spot.MouseUp = [this, i](MouseButton b, int, double x, double y) {
      HotSpot_MouseUp(i, b, x, y);
    };
    spot.MouseMove = [this, i](MouseButton, int, double, double) { HotSpot_MouseMove(i); };
    spot.Click = [this, i] { HotSpot_Click(i); };
    spot.DblClick = [this, i] { HotSpot_DblClick(i); };
  }

  Load = [this] { Form_Load(); };
  QueryUnload = [this](int&, UnloadMode) { Form_QueryUnload(); };
  Paint = [this] { Form_Paint(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  Picture1.MouseMove = [this](MouseButton, int, double, double) { Picture1_MouseMove(); };
  Text1.Change = [this] { Text1_Change(); };
  Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Option1.Click = [this](int index) { Option1_Click(index); };
  Option1.DblClick = [this](int index) { Option1_DblClick(index); };
  Option1.MouseMove = [this](int, MouseButton, int, double, double) { Option1_MouseMove(); };
  Command4.Click = [this] { Command4_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Label68.Click = [this] { Label68_Click(); };
  Label68.MouseMove = [this](MouseButton, int, double, double) { Label68_MouseMove(); };
  Check1.Click = [] { SettingsSavePrompt(); };  // although the box is not stored
  Check1.MouseMove = [this](MouseButton, int, double, double) { Check1_MouseMove(); };
  Check4.Click = [this] { Check4_Click(); };
  Check4.MouseMove = [this](MouseButton, int, double, double) { Check4_MouseMove(); };
  Check2.Click = [this] { Check2_Click(); };
  Check3.Click = [this] { Check3_Click(); };
  Check5.Click = [this] { Check5_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command9.MouseMove = [this](MouseButton, int, double, double) { Command9_MouseMove(); };
  // These handlers are static members, so their lambdas capture nothing.
  Check2.MouseMove = [](MouseButton, int, double, double) { Check2_MouseMove(); };
  Check3.MouseMove = [](MouseButton, int, double, double) { Check3_MouseMove(); };
  Check5.MouseMove = [](MouseButton, int, double, double) { Check5_MouseMove(); };
  Command3.MouseMove = [](MouseButton, int, double, double) { Command3_MouseMove(); };
  Label71.Click = [this] { Label71_Click(); };
  Label71.MouseMove = [this](MouseButton, int, double, double) { Label71_MouseMove(); };
}

// A linear search by label name, compared as text; the match's position is also its index in
// hotSpots_. A name absent from the map, such as Label68, which is the stop label rather than a
// key, throws std::out_of_range.
Label& arabisch1::hotSpot(std::string_view label) {
  const std::vector<MouseKey>& keys = MouseKeyMap();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].label == label) return *hotSpots_[i];
  throw std::out_of_range("no hot spot " + std::string(label));
}

}  // namespace qkv
