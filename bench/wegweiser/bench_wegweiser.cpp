// The help browser's benchmark. Run by hand: run.sh next to this file runs the greeting on a
// private sound server, the help page drawing and the hostile pages; "bench_wegweiser page" runs
// the page part alone, "bench_wegweiser pages [NAME...]" the hostile pages, all or those named.
#include <QApplication>
#include <string>
#include <vector>

#include "bench.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string part = argc > 1 ? argv[1] : "all";
  if (part == "one-page" && argc > 2) return bench::oneHostilePage(argv[2]);
  int failed = 0;
  if (part == "all" || part == "greeting") failed |= bench::greetingTiming();
  if (part == "all" || part == "page") failed |= bench::pageDrawing();
  if (part == "all" || part == "pages") {
    const std::vector<std::string> names(argv + (part == "pages" ? 2 : argc), argv + argc);
    failed |= bench::hostilePageDrawing("/proc/self/exe", names);
  }
  return failed;
}
