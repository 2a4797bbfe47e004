/*
 * Holds the mouse keyboard's key table and names its keys for screen readers. Small builders turn
 * a place in twips and a key's texts into a MouseKey with the right kind and action. makeMap lists
 * every key in the order they lie on the picture, and MouseKeyMap builds that list once and hands
 * the same vector to every caller, who index it by position. keyName reads the same entries, so
 * changing a key's texts, action or caption also changes the name a screen reader hears.
 */
#include "accessories/mouse_key_map.h"

namespace qkv {

namespace {

constexpr Color kLightGrey = 0x00C0C0C0;
constexpr int kCentred = 2;

const Font kScreen975{.points = 9.75};
const Font kScreen975Bold{.points = 9.75, .bold = true};
const Font kScreen12{.points = 12};
const Font kScreen12Bold{.points = 12, .bold = true};
const Font kScreen825Bold{.bold = true};
const Font kArial9{.name = u"Arial", .points = 9};
const Font kArial9Bold{.name = u"Arial", .points = 9, .bold = true};
const Font kArial975Bold{.name = u"Arial", .points = 9.75, .bold = true};
const Font kArial12Bold{.name = u"Arial", .points = 12, .bold = true};

// Left, top, width and height in twips inside the key picture's box, in the same order as
// MouseKey's own place fields.
struct Place {
  int left, top, width, height;
};

// A click key that writes one character with either button; the picture shows it.
MouseKey click(const char* label, Place p, const char16_t* text) {
  // Both buttons get the same text, so keyName never joins two characters for such a key, and the
  // caption stays empty because the picture shows the key.
  return {label, p.left, p.top, p.width, p.height, KeyKind::Click, KeyAction::Write, text, text};
}

// A click key whose character is written over the picture.
MouseKey captioned(const char* label, Place p, const char16_t* text, const char16_t* caption,
                   const Font& font = {}, int alignment = 0) {
  // Starts from the plain click key and overwrites only caption, font and alignment; with the
  // defaults the caption is left-aligned in the default font.
  MouseKey key = click(label, p, text);
  key.caption = caption;
  key.font = font;
  key.alignment = alignment;
  return key;
}

// Takes the key by value and returns the changed copy, so it can wrap any builder's result, as it
// does for the "5" key.
MouseKey withToolTip(MouseKey key, const char16_t* toolTip) {
  key.toolTip = toolTip;
  return key;
}

// A press key: the left button writes the first character, the right button the second.
MouseKey press(const char* label, Place p, const char16_t* left, const char16_t* right,
               const char16_t* caption = u"", const Font& font = {}, Color colour = kBlack) {
  // The braces follow MouseKey's fields up to font, so alignment and toolTip keep their defaults;
  // captionColor is set afterwards because it lies after them.
  MouseKey key{label, p.left, p.top,   p.width, p.height, KeyKind::Press, KeyAction::Write,
               left,  right,  caption, font};
  key.captionColor = colour;
  return key;
}

// A click key that runs a command.
MouseKey command(const char* label, Place p, KeyAction action, const char16_t* caption,
                 const Font& font, const char16_t* toolTip = u"", int alignment = 0) {
  // Both write texts are empty and the kind is Click, so a command acts once per completed click.
  return {label, p.left, p.top,   p.width, p.height,  KeyKind::Click, action,
          u"",   u"",    caption, font,    alignment, toolTip};
}

// The order is the stacking order. For example, Label60 covers x 6600 to 7215 and y 960 to 1335,
// and so lies over the lower part of Label13, which covers x 6840 to 7215 and y 600 to 1095.
std::vector<MouseKey> makeMap() {
  return {
      // Row 1
      click("Label59", {0, 0, 255, 495}, u"`"),
      click("Label1", {480, 120, 255, 375}, u"1"),
      press("Label28", {840, 0, 255, 495}, u"2", u"@"),
      captioned("Label61", {1200, 50, 200, 375}, u"@", u"@"),
      press("Label29", {1440, 0, 495, 495}, u"3", u"#"),
      press("Label30", {2040, 0, 375, 495}, u"4", u"$"),
      withToolTip(press("Label31", {2520, 0, 495, 495}, u"5", u"%"), u"Rechter Maus klick [%]"),
      press("Label32", {3120, 0, 375, 495}, u"6", u"^"),
      press("Label33", {3600, 0, 495, 495}, u"7", u"&"),
      click("Label34", {4200, 0, 375, 495}, u"8"),
      press("Label35", {4680, 0, 375, 495}, u"9", u")"),
      press("Label36", {5160, 0, 375, 495}, u"0", u"("),
      click("Label37", {5640, 0, 375, 495}, u"-"),
      click("Label38", {6120, 0, 375, 495}, u"="),
      click("Label65", {6560, 0, 255, 495}, u"_"),
      captioned("Label39", {6840, 120, 255, 375}, u"+", u" +", kScreen12Bold),
      captioned("Label58", {7200, 0, 300, 495}, u"*", u"        *", kArial12Bold),
      // Row 2
      command("Label41", {50, 720, 495, 375}, KeyAction::DeleteBackwards, u"*del", kScreen975Bold),
      click("Label14", {720, 600, 375, 495}, u"q"),
      click("Label2", {1200, 600, 495, 495}, u"w"),
      click("Label3", {1800, 600, 375, 495}, u"e"),
      click("Label4", {2280, 600, 495, 495}, u"r"),
      click("Label5", {2880, 600, 375, 495}, u"t"),
      click("Label6", {3360, 600, 495, 495}, u"y"),
      click("Label7", {3960, 600, 375, 495}, u"u"),
      click("Label8", {4440, 600, 375, 495}, u"i"),
      click("Label9", {4920, 600, 495, 495}, u"o"),
      click("Label10", {5480, 600, 375, 495}, u"p"),
      press("Label11", {5880, 600, 375, 495}, u"[", u">"),
      press("Label12", {6390, 600, 375, 495}, u"]", u"<"),
      click("Label13", {6840, 600, 375, 495}, u"\\"),
      captioned("Label27", {7340, 720, 255, 375}, u"€", u"€", kArial9),
      press("Label60", {6600, 960, 615, 375}, u":", u".", u"  :", kArial12Bold),
      // Row 3
      command("Label40", {50, 1320, 735, 375}, KeyAction::Clear, u"DeL*.*", kScreen975Bold,
              u"Text loeschen  [F8]-Taste"),
      click("Label15", {840, 1200, 495, 495}, u"a"),
      click("Label16", {1440, 1200, 495, 495}, u"s"),
      press("Label17", {2040, 1200, 375, 495}, u"d", u"]"),
      press("Label18", {2520, 1200, 495, 495}, u"f", u"["),
      click("Label19", {3120, 1200, 375, 495}, u"g"),
      click("Label20", {3600, 1200, 495, 495}, u"h"),
      click("Label21", {4200, 1200, 375, 495}, u"j"),
      click("Label22", {4680, 1200, 375, 495}, u"k"),
      click("Label23", {5160, 1200, 375, 495}, u"l"),
      press("Label24", {5640, 1200, 375, 495}, u";", u":"),
      press("Label25", {6120, 1200, 615, 255}, u"'", u"\"", u"\"", {}, kLightGrey),
      command("Label69", {6120, 1440, 615, 255}, KeyAction::OpenAddress, u"URL:", kArial9Bold,
              u"URL: öffnen (Gelbes-Textfeld).", kCentred),
      press("Label66", {6840, 1320, 615, 375}, u":", u".", u"  :    .", kArial12Bold),
      // Row 4
      command("Label42", {50, 1920, 495, 255}, KeyAction::DeleteForwards, u"del*", kScreen975Bold),
      press("Label43", {720, 1800, 375, 495}, u"z", u"~"),
      press("Label44", {1200, 1800, 495, 495}, u"x", u"°"),
      press("Label45", {1800, 1800, 375, 495}, u"c", u"}"),
      press("Label46", {2280, 1800, 495, 495}, u"v", u"{"),
      click("Label47", {2880, 1800, 375, 495}, u"b"),
      click("Label48", {3360, 1800, 495, 495}, u"n"),
      click("Label49", {3960, 1800, 375, 495}, u"m"),
      click("Label50", {4440, 1800, 375, 495}, u","),
      click("Label51", {4920, 1800, 375, 495}, u"."),
      click("Label52", {5520, 1800, 375, 495}, u"/"),
      command("Label67", {6000, 1800, 1455, 495}, KeyAction::Enter,
              u"Sprechen                Enter", kArial975Bold, u"Text sprechen", kCentred),
      // Row 5
      captioned("Label54", {0, 2520, 375, 375}, u"?", u"   ?", kScreen975),
      captioned("Label53", {480, 2520, 375, 375}, u"!", u"  !", kScreen12),
      command("Label55", {960, 2450, 855, 375}, KeyAction::StartWindow, u"Start Fenster",
              kScreen825Bold, u"Start Fenster", kCentred),
      captioned("Label26", {2040, 2400, 2535, 495}, u" ", u"Leerzeichen ", kScreen975Bold,
                kCentred),
      // "ä" alone brings the focus back to the typing field first.
      {"Label62", 4680, 2400, 255, 495, KeyKind::Click, KeyAction::FocusAndWrite, u"ä", u"ä"},
      click("Label63", {5040, 2400, 255, 495}, u"ö"),
      click("Label64", {5400, 2400, 255, 495}, u"ü"),
      command("Label57", {6960, 2520, 495, 375}, KeyAction::Exit, u" Exit", kScreen975Bold,
              u"Exit [Fenster schliessen]"),
  };
}

// True for empty text or text of spaces only, so a caption like "   ?" counts as shown.
bool blank(const Text& text) {
  return text.find_first_not_of(u' ') == Text::npos;
}

}  // namespace

// A function-local static is built on the first call and initialized only once; the reference
// lives until the program ends, so positions taken from it stay valid as hot-spot indices.
const std::vector<MouseKey>& MouseKeyMap() {
  static const std::vector<MouseKey> keys = makeMap();
  return keys;
}

Text keyName(const MouseKey& key) {
  // Command keys get empty text. Where the two buttons differ, as on Label25 with "'" and "\"",
  // the result is "' \"" before the caption is looked at.
  if (key.action != KeyAction::Write && key.action != KeyAction::FocusAndWrite) return {};
  // A caption over such a key shows one of its two characters, or both far apart.
  if (key.leftText != key.rightText) return key.leftText + u" " + key.rightText;
  // Label26 writes " " with both buttons, so its caption "Leerzeichen " is returned with its
  // trailing space; the "1" key has an empty caption and falls through to "1".
  if (!blank(key.caption)) return key.caption;
  return key.leftText;
}

}  // namespace qkv
