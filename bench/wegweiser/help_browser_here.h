#pragma once
// The help browser in this process, with the real view on Qt's offscreen platform, the real
// sound and fakes for the other services: the page benchmarks press keys in its window and
// watch its large browser draw. Its web pages come from the fake HTTP's answers.
#include <filesystem>
#include <memory>
#include <string>

#include "helpbrowser/help_browser_window.h"
#include "platform/fakes/fake_desktop_services.h"
#include "runtime/runtime.h"
#include "view/page_view.h"
#include "view/view.h"

namespace bench {

class HelpBrowserHere {
 public:
  // Opens the window; `folder` is the program folder.
  explicit HelpBrowserHere(const std::filesystem::path& folder);
  ~HelpBrowserHere();

  // Lets the greeting play to its end (10 s), so that nothing of it falls into a figure.
  void waitForTheGreeting();
  // Writes the address into the address box and gives it the focus.
  void typeAddress(const std::string& address);
  // Presses Enter on the focused control's widget.
  void pressEnter();

  qkv::Runtime& runtime();
  qkv::wegweiser::Form1& window();
  qkv::view::PageView& largeBrowser();
  qkv::FakeHttp& http();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

// Lets Qt's loop run for that long.
void runTheLoop(double seconds);

}  // namespace bench
