#include "helpbrowser/help_browser.h"

#include "helpbrowser/help_browser_window.h"
#include "helpbrowser/voice_page.h"

namespace qkv::wegweiser {

void installPages(Runtime& runtime, BrowsingPageHost& pages) {
  registerHelpBrowserPages(pages.localPages());
  runtime.setPageHost(&pages);
}

void startWegweiser(Runtime& runtime, std::function<void()> quit) {
  runtime.setOnEnd(std::move(quit));
  // From the loop, not from here: the greeting waits inside the window's first focus.
  runtime.loop().post([] { form<Form1>().show(); });
}

void sessionEnds(Runtime& runtime) {
  runtime.run([&runtime] {
    if (runtime.isOpen<Form1>()) form<Form1>().unload(UnloadMode::AppWindows);
  });
}

}  // namespace qkv::wegweiser
