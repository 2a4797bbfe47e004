// The key echo: every key typed into the playback box shows its Morse in the echo display and,
// with "Bei Tasteneingabe Audio-Morse-Code erzeugen." ticked, sounds it.
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morse/key_morse_table.h"
#include "morse/morse_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr double kBeforeEcho = 0.15;
constexpr double kAfterDot = 0.15;
constexpr double kAfterDash = 0.345;
constexpr double kAfterXFirstDash = 0.3;
constexpr double kAfterEcho = 0.345;
// Echoes run inside one another while their waits let further keys in. Beyond this many, a key
// is only shown: at machine typing speed the sounds would cut each other off anyway, and the
// nesting stays bounded.
constexpr int kMaxNestedEchoes = 16;

}  // namespace

void morse::wireKeyEcho() {
  Text14.KeyDown = [this](int& keyCode, int shift) { Text14_KeyDown(keyCode, shift); };
  Check5.Click = [this] { Check5_Click(); };
  Text13.MouseMove = hover([this] {
    Label22.setCaption(
        u"abc .- -... -.-.   : Zeigt den aktuell gedrückten Buchstaben in Morsezeichen an.");
  });
  Check5.MouseMove = hover([this] {
    Label22.setCaption(Check5.value() == 1
                           ? u"Bei Tasteneingabe Audio-Morse-Code erzeugen. Ist aktiv!"
                           : u"Bei Tasteneingabe Audio-Morse-Code erzeugen. Ist nicht aktiv!");
  });
}

// The key is not consumed: it lands in the box at once and runs its change; the echo follows
// from the loop.
void morse::Text14_KeyDown(int keyCode, int shift) {
  queueCall([this, keyCode, shift] { echoKey(keyCode, shift); });
}

void morse::echoKey(int keyCode, int shift) {
  if (echoDepth_ >= kMaxNestedEchoes) {
    showEcho(keyCode, shift);
    return;
  }
  ++echoDepth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{echoDepth_};

  pause(kBeforeEcho);
  if (closed()) return;
  const std::optional<KeyMorse> entry = showEcho(keyCode, shift);
  if (entry && Check5.value() == 1) {
    if (entry->pause > 0) pause(entry->pause);
    bool firstDash = true;
    for (const char16_t* sign = entry->signs; *sign && !closed(); ++sign) {
      const bool dot = *sign == u'.';
      PlayWave(dot ? u"punkt" : u"strich");
      const bool shortDash = !dot && firstDash && entry->shortFirstDash;
      if (!dot) firstDash = false;
      pause(dot ? kAfterDot : shortDash ? kAfterXFirstDash : kAfterDash);
    }
    if (closed()) return;
  }
  pause(kAfterEcho);
}

std::optional<KeyMorse> morse::showEcho(int keyCode, int shift) {
  const std::optional<KeyMorse> entry = KeyMorseTable(keyCode, shift);
  if (entry && entry->shown) Text13.setText(entry->shown);
  return entry;
}

void morse::Check5_Click() {
  Text14.setFocus();
  SettingsSavePrompt();
}

}  // namespace qkv
