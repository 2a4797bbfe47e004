#pragma once
// The Morse window of a whole program on the virtual clock, with its Morse page loaded, shown and
// active, and a log that starts empty.

#include <algorithm>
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
    // In the order they are heard: a cue of the program's schedule is heard a little after the
    // work that asked for it, a key's answer at once.
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue& a, const Cue& b) { return a.ms < b.ms; });
    return cues;
  }
  std::vector<Text> tokens() { return player().List6.items(); }
  // The lights of the indicator panel that are on: "." dot, "-" dash, "," letter gap, "w" word
  // gap.
  std::string lights() {
    std::string on;
    for (auto [name, light] : {std::pair{'.', &player().Label12},
                               {'-', &player().Label16},
                               {',', &player().Label17},
                               {'w', &player().Label18}})
      if (light->backColor() == kWhite) on += name;
    return on;
  }
  // As the running program's sound output does, cues of the program's schedule are heard 75 ms
  // after they were due.
  static constexpr long kLeadMs = 75;
  void hearScheduleLater() { fakes.sound.setScheduleLead(std::chrono::milliseconds(kLeadMs)); }
  // Looks at `look` at each of these moments, in ms after `from`.
  std::vector<std::pair<long, std::string>> sample(double from, const std::vector<long>& moments,
                                                   std::function<std::string()> look) {
    auto seen = std::make_shared<std::vector<std::pair<long, std::string>>>();
    for (const long ms : moments)
      at(from + ms / 1000.0, [seen, ms, look] { seen->push_back({ms, look()}); });
    rt.advance(moments.empty() ? 0 : moments.back() / 1000.0 + 0.01);
    return *seen;
  }
};

class PlaybackTest : public ::testing::Test, public PlaybackFixture {};

}  // namespace qkv::testing
