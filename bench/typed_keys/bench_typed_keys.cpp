// Fast typing from the X server into the real program: the program as Quillet-KV runs it (its
// windows, the Qt view, the runtime's loop on the real clock, its desktop services), started from
// a copy of the program folder, and keys sent through XTest from a thread of its own on an X
// connection of its own, so that every key comes back to the program as the window system's input
// and takes Qt's whole way into the box. Into the start window's command box each change waits
// half a second, into the Morse window's playback box each key starts its echo: every key nests
// inside the waits of the keys before it until the runtime's bound holds the input back.
//
// Prints against their targets: keys sent and arrived, whether complete and in order, the worst
// lag of a key behind its sending, how late the last key showed after the typing stopped, the
// peak stack of the main thread (the kernel's size of its stack mapping, which never shrinks, and
// the deepest a box's change reached below main), the deepest nesting of waits and the processor
// time. Run by hand with run.sh next to this file, which gives it a display, a window manager and
// a sound server.
//
//   bench_typed_keys start|morse [seconds=600] [keys per second=40] [text]

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../processor_time.h"
#include "desktop_services.h"
#include "frame/program.h"
#include "frame/program_pages.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "pages/program_page_host.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"
#include "typist.h"
#include "view/qt_text.h"
#include "view/translations.h"

namespace {

using bench::Clock;
using bench::Typist;

double seconds(Clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

// The kernel's size of the main thread's stack mapping, in bytes: it grows with the deepest use
// and never shrinks.
long stackMappingBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmStk:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
  return -1;
}

std::string loadAverage() {
  std::ifstream load("/proc/loadavg");
  std::string one, five, fifteen;
  load >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// What a box saw: when each character first stood in it, how deep the waits nested and how deep
// the stack went at its changes.
struct Arrivals {
  std::vector<Clock::time_point> landed;
  int deepest = 0;
  const char* lowest = nullptr;
};

qkv::TextBox& boxOf(const std::string& which) {
  if (which == "morse") return qkv::form<qkv::morse>().Text14;
  return qkv::form<qkv::Form1>().Text1;
}

// Opens the box the way the user would find it and gives it the focus: the start window's command
// box, or the playback box of "Morsen-Audio" (the start window's F6 link).
void openBox(qkv::Runtime& rt, const std::string& which) {
  rt.run([&] {
    if (which == "morse") rt.fire(qkv::form<qkv::Form1>().Label1.Click);
    qkv::TextBox& box = boxOf(which);
    box.setText(u"");
    box.setFocus();
  });
}

QWidget* windowTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "start";
  const double duration = argc > 2 ? std::atof(argv[2]) : 600;
  const double rate = argc > 3 ? std::atof(argv[3]) : 40;
  // No command word and no word the box would act on; the start window's box lowers it.
  const std::string phrase = argc > 4 ? argv[4] : "quillet hilft sprechen und morsen ";
  if (which != "start" && which != "morse") {
    std::fprintf(stderr, "usage: %s start|morse [seconds] [keys per second] [text]\n", argv[0]);
    return 2;
  }
  char stackTop = 0;

  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillet-KV");
  qkv::view::speakGerman(app);
  QApplication::setStyle("Fusion");
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, app);
  qkv::DesktopServices desktop(rt, "icon.png", std::chrono::seconds(5));
  qkv::ProgramPageHost pages(desktop.programFolder());
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);
  qkv::startQuillet(rt, [] { QCoreApplication::exit(0); });

  std::string typed;
  while (typed.size() < static_cast<size_t>(duration * rate)) typed += phrase;
  typed.resize(static_cast<size_t>(duration * rate));
  std::string expected = typed;
  if (which == "start")
    for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  Typist typist(typed, rate);
  Arrivals arrivals;
  arrivals.landed.reserve(typed.size());
  double processorBefore = 0;
  std::string loadBefore;

  // The program settles, the box opens, its window takes the X focus; then the typing starts.
  QTimer::singleShot(3000, [&] {
    openBox(rt, which);
    qkv::TextBox& box = boxOf(which);
    box.Change = [&, inner = box.Change] {
      char here = 0;
      if (!arrivals.lowest || &here < arrivals.lowest) arrivals.lowest = &here;
      arrivals.deepest = std::max(arrivals.deepest, rt.loop().nesting());
      const size_t length = box.text().size();
      while (arrivals.landed.size() < length) arrivals.landed.push_back(Clock::now());
      inner();
    };
    const QString title = qkv::view::toQString(box.owner().caption());
    if (QWidget* window = windowTitled(title)) {
      window->raise();
      window->activateWindow();
    }
  });
  QTimer::singleShot(4500, [&] {
    loadBefore = loadAverage();
    processorBefore = processorSeconds();
    typist.start();
  });

  // Watches until every key arrived, or a minute after the typing stopped, then reports.
  QTimer watch;
  const Clock::time_point began = Clock::now() + std::chrono::milliseconds(4500);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (typist.failed()) {
      std::fprintf(stderr, "no X display\n");
      std::_Exit(2);
    }
    if (typist.sent() < typed.size()) return;
    const Clock::time_point lastSent = typist.sentAt(typed.size() - 1);
    const bool allIn = arrivals.landed.size() >= typed.size();
    if (!allIn && Clock::now() - lastSent < std::chrono::seconds(60)) return;

    const double wall = seconds(Clock::now() - began);
    const double processor = processorSeconds() - processorBefore;
    std::vector<double> lags;
    for (size_t i = 0; i < arrivals.landed.size() && i < typed.size(); ++i)
      lags.push_back(seconds(arrivals.landed[i] - typist.sentAt(i)));
    std::vector<double> sorted = lags;
    std::sort(sorted.begin(), sorted.end());
    const std::string arrived = qkv::toUtf8(boxOf(which).text());
    const bool inOrder = arrived == expected;

    std::printf(
        "%zu keys at %.0f a second for %.0f s into %s, text \"%s\"\n", typed.size(), rate, duration,
        which == "morse" ? "the Morse window's playback box" : "the start window's command box",
        phrase.c_str());
    std::printf("  keys arrived: %zu of %zu; complete and in order: %s (target: all, in order)\n",
                arrivals.landed.size(), typed.size(), inOrder ? "yes" : "NO");
    if (!sorted.empty()) {
      std::printf(
          "  lag behind the typing: worst %.3f s, 99th percentile %.3f s, median %.3f s "
          "(target: at most 1 s)\n",
          sorted.back(), sorted[sorted.size() * 99 / 100], sorted[sorted.size() / 2]);
    }
    std::string byMinute;
    for (size_t from = 0; from < lags.size(); from += static_cast<size_t>(60 * rate)) {
      const auto to = lags.begin() + static_cast<long>(std::min(
                                         lags.size(), from + static_cast<size_t>(60 * rate)));
      char figure[16];
      std::snprintf(figure, sizeof figure, " %.2f",
                    *std::max_element(lags.begin() + static_cast<long>(from), to));
      byMinute += figure;
    }
    std::printf("  worst lag of each minute's keys (s):%s\n", byMinute.c_str());
    if (allIn)
      std::printf("  the last key showed %.3f s after it was typed (target: within 0.6 s)\n",
                  lags.back());
    else
      std::printf("  the last key had not shown a minute after it was typed\n");
    std::printf(
        "  peak stack: %ld bytes mapped for the main thread, %ld bytes below main at the "
        "deepest change (target: under 1048576)\n",
        stackMappingBytes(),
        arrivals.lowest ? static_cast<long>(&stackTop - arrivals.lowest) : -1L);
    std::printf("  deepest nesting of waits at a change: %d (the bound: %d)\n", arrivals.deepest,
                qkv::EventLoop::kMostNested);
    std::printf("  processor: %.1f s in %.1f s, %.1f %% of one core\n", processor, wall,
                100.0 * processor / wall);
    std::printf("  load average before: %s, after: %s\n", loadBefore.c_str(),
                loadAverage().c_str());
    std::fflush(stdout);
    // The waits still running would unwind for minutes; the figures are all there is to wait for.
    std::_Exit(inOrder ? 0 : 1);
  });
  watch.start(100);
  return QApplication::exec();
}
