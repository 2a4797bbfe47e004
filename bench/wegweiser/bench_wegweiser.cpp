// The help browser's benchmark. Run by hand: run.sh next to this file runs both parts, the
// greeting on a private sound server; "bench_wegweiser page" runs the page part alone.
#include <QApplication>
#include <cstdio>
#include <string>

#include "bench.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string part = argc > 1 ? argv[1] : "all";
  int failed = 0;
  if (part == "all" || part == "greeting") failed |= bench::greetingTiming();
  if (part == "all" || part == "page") failed |= bench::pageDrawing();
  return failed;
}
