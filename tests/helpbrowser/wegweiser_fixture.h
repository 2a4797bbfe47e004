#pragma once
// The help browser on the virtual clock: every outside service faked, its pages on a program
// folder of its own with the speech page and two help pages, and the program started as its
// main() starts it.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "helpbrowser/help_browser.h"
#include "helpbrowser/help_browser_window.h"
#include "platform/fakes/fake_platform.h"
#include "support/runtime_fixture.h"

namespace qkv::testing {

struct WegweiserWorld : RuntimeWorld {
  WegweiserWorld() {
    std::filesystem::create_directories(programFolder / "daten");
    std::filesystem::create_directories(programFolder / "hilfe1");
    write("daten/sprecher.html", "<html><body>Sprachausgabe</body></html>");
    write("hilfe1/Index.html",
          "<html><body><a href=\"stimme.html\">Stimme</a> <a href=\"../hilfe1/x.htm#a\">x</a>"
          "</body></html>");
    write("hilfe1/stimme.html", "<html><body>So installieren Sie eine Stimme.</body></html>");
    wegweiser::installPages(rt, pages);
  }
  ~WegweiserWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(programFolder, ignored);
  }

  // Starts the program as main() does; `ended` tells when it called its quit.
  wegweiser::Form1& start() {
    wegweiser::startWegweiser(rt, [this] { ended = true; });
    rt.advance(0);
    return window();
  }
  wegweiser::Form1& window() { return rt.form<wegweiser::Form1>(); }

  void write(const std::string& relative, const std::string& content) {
    std::ofstream(programFolder / relative, std::ios::binary) << content;
  }
  Text inFolder(const std::string& relative) const {
    return fromUtf8((programFolder / relative).string());
  }

  // The cues played, each as "name@seconds".
  std::vector<std::string> cues() {
    std::vector<std::string> out;
    for (const auto& e : rt.log().of("sound")) {
      char at[32];
      std::snprintf(at, sizeof at, "@%g", e.time);
      out.push_back(toUtf8(e.detail) + at);
    }
    return out;
  }
  std::string focusName() { return rt.focused() ? rt.focused()->name() : "none"; }
  // The user's key: what the runtime does not swallow, the focused button's widget takes as a
  // click (Space and Enter).
  void userPresses(const KeyStroke& key) {
    rt.run([&] {
      Control* focused = rt.focused();
      if (!rt.userKey(key) && focused && focused->kind() == ControlKind::Button &&
          (key.ch == u' ' || key.code == key::Return))
        focused->userClick();
    });
  }
  void userTabs(int times = 1) {
    for (int i = 0; i < times; ++i) rt.run([&] { rt.userKey(KeyStroke::plain(key::Tab)); });
  }

  static std::filesystem::path makeFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  ("wegweiser-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
  }

  std::filesystem::path programFolder = makeFolder();
  FakePlatform fakes{rt.log(), rt.loop(), programFolder};
  BrowsingPageHost pages{programFolder, wegweiser::kUserAgent};
  bool ended = false;
};

class WegweiserFixture : public ::testing::Test, public WegweiserWorld {};

}  // namespace qkv::testing
