// The help browser in this process (help_browser_here.h): after the greeting, Enter on
// "Weiter >>" and then Enter in the address box with the help index's path, each timed from the
// key to the page drawn (its text laid out and painted).
#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "help_browser_here.h"

namespace bench {

namespace {

// Presses Enter on the focused control and waits until the large browser has drawn the help
// index; milliseconds from the key to the painted page.
double enterUntilDrawn(HelpBrowserHere& here) {
  qkv::view::PageView& page = here.largeBrowser();
  page.showPicture({});  // the page from before does not count
  QElapsedTimer timer;
  timer.start();
  here.pressEnter();
  while (!(page.showsHtml() &&
           page.html().document()->toPlainText().contains("Programmbeschreibung"))) {
    if (timer.elapsed() > 5000) return -1;
    QCoreApplication::processEvents();
  }
  const double loaded = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  page.grab();  // lays the page out and paints it
  const double drawn = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::fprintf(stderr, "  page set %.1f ms, drawn %.1f ms\n", loaded, drawn);
  return drawn;
}

}  // namespace

int pageDrawing() {
  const std::filesystem::path folder = QKV_PROGRAM_DIR;
  HelpBrowserHere here(folder);
  std::printf("page: waiting for the greeting (10 s)...\n");
  here.waitForTheGreeting();
  std::vector<double> times{enterUntilDrawn(here)};
  for (int i = 0; i < 20; ++i) {
    here.typeAddress((folder / "hilfe1" / "Index.html").string());
    times.push_back(enterUntilDrawn(here));
  }
  if (std::find(times.begin(), times.end(), -1.0) != times.end()) {
    std::printf("page: the help index was not drawn within 5 s\n");
    return 1;
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double worst = sorted.back();
  const bool ok = worst <= 100;
  std::printf(
      "page: Enter on \"Weiter >>\" to the help index drawn: %.1f ms; Enter in the address "
      "box, 20 times: median %.1f ms, worst %.1f ms (target <= 100 ms): %s\n",
      times.front(), sorted[sorted.size() / 2], worst, ok ? "ok" : "MISSED");
  return ok ? 0 : 1;
}

}  // namespace bench
