// The key echo: every key typed into the playback box shows its Morse in the echo display and,
// with "Bei Tasteneingabe Audio-Morse-Code erzeugen." ticked, sounds it.
//
// An echo waits before its key shows, after each sign and at its end. A key typed during those
// waits is echoed inside the running echo, which goes on with its own rest once the inner one is
// over, as waits nested in one another run. The echoes keep those waits on the loop's clock
// instead of inside a pause: every key still takes its echo's waits and sounds, but none of them
// holds a handler open, so the keys land in the box however fast they come and however many
// echoes wait their turn, and a playback that a key started (F5) walks on meanwhile.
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

}  // namespace

void morse::wireKeyEcho() {
  Text14.KeyDown = [this](int& keyCode, int shift) { Text14_KeyDown(keyCode, shift); };
  Check5.Click = [this] { Check5_Click(); };
  Text13.setHelpSentence(
      u"abc .- -... -.-.   : Zeigt den aktuell gedrückten Buchstaben in Morsezeichen an.");
  Text13.MouseMove = hover([this] { Label22.setCaption(Text13.helpSentence()); });
  Check5.MouseMove = hover([this] {
    Label22.setCaption(Check5.value() == 1
                           ? u"Bei Tasteneingabe Audio-Morse-Code erzeugen. Ist aktiv!"
                           : u"Bei Tasteneingabe Audio-Morse-Code erzeugen. Ist nicht aktiv!");
  });
}

// The key is not consumed: it lands in the box and runs its change while its echo's first wait
// runs.
void morse::Text14_KeyDown(int keyCode, int shift) {
  echoKey(keyCode, shift);
}

void morse::echoKey(int keyCode, int shift) {
  EventLoop& loop = runtime().loop();
  echoes_.push_back({keyCode, shift, loop.due() + toMicros(kBeforeEcho)});
  wakeEchoesAt(echoes_.back().waitEnds);
}

void morse::wakeEchoesAt(Micros when) {
  EventLoop& loop = runtime().loop();
  loop.cancel(echoWake_);
  std::weak_ptr<char> alive = alive_;
  echoWake_ = loop.schedule(when, [this, alive] {
    if (alive.expired() || closed()) return;
    echoWake_ = 0;
    runtime().fire(std::function<void()>([this] { goOnWithEchoes(); }));
  });
}

// The newest echo goes on when its wait is over; one that is done gives way to the echo it ran
// inside. That one's wait may have ended long before: it goes on from the moment the echo it
// ran inside ended, as a wait does whose end passed while the waits nested in it ran. Each goes
// on from the moment the loop's work is due, so its sound and display come on that schedule.
void morse::goOnWithEchoes() {
  EventLoop& loop = runtime().loop();
  while (!echoes_.empty() && !closed()) {
    const Micros due = loop.due();
    if (echoes_.back().waitEnds > due) return wakeEchoesAt(echoes_.back().waitEnds);
    if (!echoes_.back().beats) {
      auto beats = planEcho(echoes_.back().keyCode, echoes_.back().shift);
      if (closed()) return;
      echoes_.back().beats = std::move(beats);
    }
    RunningEcho& echo = echoes_.back();
    if (echo.next == echo.beats->size()) {
      echoes_.pop_back();
      continue;
    }
    const EchoBeat beat = (*echo.beats)[echo.next++];
    if (beat.sound) echo_.play(beat.sound);
    echo.waitEnds = due + toMicros(beat.wait);
  }
}

// Shows the key; its signs sound, each followed by its wait, while the echo's box is ticked. The
// waits before and after the signs run for every key, also for one without an entry.
std::vector<morse::EchoBeat> morse::planEcho(int keyCode, int shift) {
  std::vector<EchoBeat> beats;
  const std::optional<KeyMorse> entry = showEcho(keyCode, shift);
  if (entry && Check5.value() == 1) {
    if (entry->pause > 0) beats.push_back({nullptr, entry->pause});
    bool firstDash = true;
    for (const char16_t* sign = entry->signs; *sign; ++sign) {
      const bool dot = *sign == u'.';
      const bool shortDash = !dot && firstDash && entry->shortFirstDash;
      if (!dot) firstDash = false;
      beats.push_back({dot ? u"punkt" : u"strich", dot         ? kAfterDot
                                                   : shortDash ? kAfterXFirstDash
                                                               : kAfterDash});
    }
  }
  beats.push_back({nullptr, kAfterEcho});
  return beats;
}

// Shown as the echo's first sign is heard.
std::optional<KeyMorse> morse::showEcho(int keyCode, int shift) {
  const std::optional<KeyMorse> entry = KeyMorseTable(keyCode, shift);
  if (entry && entry->shown) echo_.show([this, shown = entry->shown] { Text13.setText(shown); });
  return entry;
}

void morse::Check5_Click() {
  Text14.setFocus();
  SettingsSavePrompt();
}

}  // namespace qkv
