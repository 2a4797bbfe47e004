// The mouse keyboard's keys: clicks and presses on the hot spots, what they write into the typing
// field or run, the red marking of the command keys and their help texts, and the typing field's
// own events.
#include <string_view>

#include "accessories/mouse_keyboard.h"
#include "frame/help_window.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// What the help line says while the pointer is over a key; the command keys that turn red.
struct KeyHelp {
  std::string_view label;
  const char16_t* text;  // none: the key's caption
  bool marks;
};

const KeyHelp kKeyHelp[] = {
    {"Label26", u"Leer Zeichen", false},
    {"Label40", u"Text löschen - [F8]-Taste.", true},
    {"Label41", u"Löscht eine Stelle vor letztem Zeichen!", false},
    {"Label55", u"Mit Klick zum [Start Fenster].", true},
    {"Label57", u"Exit [Fenster schliessen]", true},
    {"Label67", nullptr, true},
    {"Label69",
     u"URL: Öffnet eine  geschriebene, Lokale oder Internet Adresse in Ihrem Standart Browser!",
     true},
};

const KeyHelp* helpOf(const MouseKey& key) {
  for (const KeyHelp& help : kKeyHelp)
    if (help.label == key.label) return &help;
  return nullptr;
}

bool inside(Control& control, double x, double y) {
  return x >= 0 && y >= 0 && x < control.width() && y < control.height();
}

}  // namespace

// A press key acts as the button goes down; a click key waits for the release. The middle
// button does nothing, and a press that it interrupts is no click either.
void arabisch1::HotSpot_MouseDown(int key, MouseButton button) {
  lastButton_ = button;
  pressed_.reset();
  if (button == MouseButton::Middle) return;
  pressed_ = Pressed{key, button};
  if (MouseKeyMap()[key].kind == KeyKind::Press) RunKey(key, button);
}

// The left button's completed click comes as the label's Click; the right button's is made here,
// from a release over the key that it went down on.
void arabisch1::HotSpot_MouseUp(int key, MouseButton button, double x, double y) {
  const bool completes = pressed_ && pressed_->key == key && pressed_->button == button;
  if (completes) pressed_.reset();
  if (completes && button == MouseButton::Right && MouseKeyMap()[key].kind == KeyKind::Click &&
      inside(*hotSpots_[key], x, y))
    RunKey(key, button);
}

void arabisch1::HotSpot_Click(int key) {
  if (MouseKeyMap()[key].kind == KeyKind::Click) RunKey(key, MouseButton::Left);
}

// The window system reports a quick second click as a double click, without its press: it writes
// again, with the button that went down.
void arabisch1::HotSpot_DblClick(int key) {
  pressed_.reset();
  if (lastButton_ != MouseButton::Middle) RunKey(key, lastButton_);
}

void arabisch1::RunKey(int key, MouseButton button) {
  const MouseKey& k = MouseKeyMap()[key];
  const Text& character = button == MouseButton::Right ? k.rightText : k.leftText;
  switch (k.action) {
    case KeyAction::Write:
      WriteCharacter(character);
      break;
    case KeyAction::FocusAndWrite:
      Text1.setFocus();
      WriteCharacter(character);
      break;
    case KeyAction::DeleteBackwards:
      Text1.setFocus();
      Text1.applyKey(KeyStroke::plain(key::Back));
      break;
    case KeyAction::DeleteForwards:
      Text1.setFocus();
      Text1.applyKey(KeyStroke::plain(key::Delete));
      break;
    case KeyAction::Clear:
      Text1.setText(u"");
      break;
    case KeyAction::OpenAddress:
      URLGoTo(*this, Text1.text());
      break;
    case KeyAction::Enter:
      SendTypedText();
      break;
    case KeyAction::StartWindow:
      form<Form1>().show();
      break;
    case KeyAction::Exit:
      form<Form1>().show();
      unload();
      break;
  }
}

// The character replaces the field's selection or goes in at its caret, wherever the focus is:
// the field keeps both while another control has the focus.
void arabisch1::WriteCharacter(TextView character) {
  Text1.setSelText(character);
}

void arabisch1::HotSpot_MouseMove(int key) {
  const KeyHelp* help = helpOf(MouseKeyMap()[key]);
  if (!help) return;
  Label& spot = *hotSpots_[key];
  if (help->marks) spot.setForeColor(kRed);
  setHelpLine(help->text ? Text(help->text) : spot.caption());
}

// Bare picture between the keys takes the red marking back.
void arabisch1::Picture1_MouseMove() {
  const std::vector<MouseKey>& keys = MouseKeyMap();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const KeyHelp* help = helpOf(keys[i]);
    if (help && help->marks) hotSpots_[i]->setForeColor(kBlack);
  }
}

// The e-mail field follows first, then the help line shows (and may speak) the text so far.
void arabisch1::Text1_Change() {
  Command5.press();
  setHelpLine(Text1.text());
}

void arabisch1::Text1_KeyPress(int& keyAscii) {
  if (keyAscii != key::Return) return;
  SendTypedText();
  keyAscii = 0;  // the field stays one line, and no beep
}

}  // namespace qkv
