#pragma once
// A started program whose start window stands at a known place, for the tests of what its links
// and the tray menu open.

#include <string>
#include <vector>

#include "frame/program.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv::testing {

struct LaunchFixture : ProgramFixture {
  static constexpr int kStartLeft = 1200, kStartTop = 900;

  LaunchFixture() {
    installProgramEnd(rt, [this] {
      quit = true;
      rt.log().record("step", u"end");
    });
    rt.run([] { showStartWindow(); });
    rt.advance(0);  // the speech page finishes loading
    rt.run([] {
      form<Form1>().move(kStartLeft, kStartTop);
      form<Form2>().hide();
    });
  }

  Form1& start() { return rt.form<Form1>(); }

  // The Morse window, open and hidden, with its handlers reporting into `effects` in the order
  // they run.
  morse& spiedMorseWindow() {
    morse& window = rt.form<morse>();
    auto spy = [this](Control::Handler& handler, std::string name) {
      handler = [this, old = handler, name] {
        effects.push_back(name);
        if (old) old();
      };
    };
    spy(window.Check6.Click, "Check6");
    spy(window.Check8.Click, "Check8");
    spy(window.Check9.Click, "Check9");
    spy(window.Check12.Click, "Check12");
    window.Label22.Change = [this, &window, old = window.Label22.Change] {
      effects.push_back("Label22 " + toUtf8(window.Label22.caption()));
      if (old) old();
    };
    spy(window.zurueckmaus2.Click, "A-zu");
    return window;
  }

  std::vector<std::string> effects;
  bool quit = false;
};

}  // namespace qkv::testing
