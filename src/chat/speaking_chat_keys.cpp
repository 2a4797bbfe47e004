// The speaking chat's hot keys: Esc closes it, F1 to F3 reach the help line, F5 to F8 the Morse
// window's layouts and the clipboard Morse, F9 to F12 the accessory windows.
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "accessories/two_switch_pad.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/morse_layouts.h"
#include "frame/start_window.h"
#include "runtime/keys.h"
#include "runtime/runtime.h"

namespace qkv {

void vergleich::Form_KeyDown(int& keyCode, int) {
  // Esc closes: the channels stop; the Morse boxes stay as they are.
  if (WindowHotKeys(*this, keyCode)) return;
  switch (keyCode) {
    case key::F(5):
      MorseWindowLayout(KeyingLayout);
      break;
    case key::F(6):
      MorseWindowLayout(AudioLayout);
      break;
    case key::F(7):
      form<Form1>().Label6.userClick();
      break;
    case key::F(8):
      MorseWindowLayout(DictationLayout);
      break;
    case key::F(9):
      showClipboardMonitorSpeaking();
      break;
    case key::F(10):
      // The mouse keyboard set to chat: its Enter sends to this chat, which it starts and places.
      form<arabisch1>().show();
      form<arabisch1>().Option1[3].setValue(true);
      showMouseKeyboard();
      form<arabisch1>().Command12.press();
      break;
    case key::F(11):
      form<zweikanal>().show();
      placeBesideStartWindow(form<zweikanal>(), 4205, 6580);
      break;
    case key::F(12):
      form<kontakte>().show();
      break;
    default:
      break;
  }
}

}  // namespace qkv
