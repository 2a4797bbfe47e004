#pragma once
// The Morse window of a whole program on the virtual clock, with its Morse page loaded, shown and
// active, and a log that starts empty.

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv::testing {

struct Cue {
  std::string name;
  long ms;  // after the moment the test counts from
  bool operator==(const Cue&) const = default;
};

inline void PrintTo(const Cue& cue, std::ostream* out) {
  *out << cue.name << "@" << cue.ms;
}

struct PlaybackFixture : ProgramWorld {
  PlaybackFixture() {
    std::ofstream(programFolder / "mco") << "<html>";
    player().show();
    rt.advance(0);  // the Morse page finishes loading
    rt.log().clear();
  }
  morse& player() { return rt.form<morse>(); }

  // The box as the user leaves it after typing: the caret behind the text.
  void typeText(TextView text) {
    player().Text14.setText(text);
    player().Text14.setSelStart(static_cast<int>(text.size()));
  }
  // Presses Start and returns the moment the walk counts from.
  double start() {
    const double at = now();
    rt.run([&] { player().Command19.press(); });
    return at;
  }
  // Runs `action` at that moment of virtual time, as the user's input arriving then.
  void at(double seconds, std::function<void()> action) {
    rt.loop().schedule(toMicros(seconds), [this, action] { rt.run(action); });
  }
  // The cues of the log from `from` on, in milliseconds after it.
  std::vector<Cue> cuesSince(double from) {
    std::vector<Cue> cues;
    for (const auto& entry : rt.log().of("sound"))
      if (entry.time >= from)
        cues.push_back({toUtf8(entry.detail), std::lround((entry.time - from) * 1000)});
    return cues;
  }
  std::vector<Text> tokens() { return player().List6.items(); }
};

class PlaybackTest : public ::testing::Test, public PlaybackFixture {};

}  // namespace qkv::testing
