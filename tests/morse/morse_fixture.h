#pragma once
// The Morse window open in a whole program on the virtual clock: the start window's speech page
// loaded, the window shown with an empty Morse line, the log cleared. Times are seconds from the
// start of each test.

#include <fstream>
#include <sstream>

#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv::testing {

struct MorseWorld : ProgramWorld {
  MorseWorld() {
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    rt.run([&] { window().show(); });
    rt.advance(0);
    emptyLine();
    start = now();
    rt.log().clear();
  }

  morse& window() { return rt.form<morse>(); }

  // The Morse line as each translation leaves it: one blank, the caret behind it, no countdown.
  void emptyLine() {
    rt.run([&] {
      window().Text1.setText(u" ");
      window().Text1.setSelStart(1);
      window().Timer2.setEnabled(false);
    });
  }

  // Runs the loop until `seconds` after the start of the test.
  void at(double seconds) { rt.advance(start + seconds - now()); }
  // A press on the mouse key at that time.
  void pressAt(double seconds, MouseButton button) {
    rt.loop().schedule(toMicros(start + seconds), [this, button] {
      rt.run([&] { rt.fire(window().mausLR.MouseDown, button, 0, 1.0, 1.0); });
    });
  }
  void press(Control& control) {
    rt.run([&] { control.userClick(); });
  }

  // The entries of a channel with their times from the start of the test.
  std::vector<std::pair<double, std::string>> timed(const std::string& channel) {
    std::vector<std::pair<double, std::string>> out;
    for (const auto& entry : rt.log().of(channel))
      out.emplace_back(std::round((entry.time - start) * 1000) / 1000, toUtf8(entry.detail));
    return out;
  }
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    if (!in) return "(none)";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  double start = 0;
};

struct MorseFixture : ::testing::Test, MorseWorld {};

}  // namespace qkv::testing
