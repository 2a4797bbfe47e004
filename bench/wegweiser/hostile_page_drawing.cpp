// Each hostile page (hostile_pages.h) in a process of its own: the help browser in that process
// (help_browser_here.h) fetches it from its address typed into the address box; measured are the
// time from Enter to the page drawn, then to its end drawn (the user presses End at once, and
// again when Qt has laid all of the page out, which it does a piece at a time), the longest
// stall of the window's loop meanwhile, and the process's peak memory. A page that takes
// longer than 60 s is stopped and so reported.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench.h"
#include "help_browser_here.h"
#include "hostile_pages.h"

namespace bench {

namespace {

constexpr double kLimit = 60;          // seconds from Enter
constexpr double kDrawnTarget = 2000;  // milliseconds
constexpr double kStallTarget = 2000;  // milliseconds
constexpr double kMemoryTarget = 300;  // MB

// The longest time between two passes of the loop, watched by a timer that wants to run every
// 5 ms.
class StallWatch {
 public:
  StallWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    clock_.start();
    timer_.start();
  }
  // Including the stall going on now.
  double longest() const {
    return std::max(longest_, static_cast<double>(clock_.nsecsElapsed()) / 1e6 - last_);
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double last_ = 0, longest_ = 0;
};

double milliseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Runs the loop until the page's scroll range has stayed the same for half a second: Qt lays a
// long page out a piece at a time between the loop's other events, and the range grows with it.
// (The document's size would lay all of it out at once.)
void untilLaidOut(qkv::view::PageView& page, const QElapsedTimer& sinceEnter) {
  const QScrollBar& bar = *page.html().verticalScrollBar();
  int range = bar.maximum();
  QElapsedTimer same;
  same.start();
  while (same.elapsed() < 500 && sinceEnter.elapsed() < kLimit * 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (bar.maximum() != range) {
      range = bar.maximum();
      same.restart();
    }
  }
}

// Presses End in the page, as the user does to go to its end.
void pressEnd(qkv::view::PageView& page) {
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(&page.html(), &end);
}

struct Figures {
  std::string outcome = "ok";  // or why not: the signal, or the limit
  double drawn = -1, end = -1, stall = -1, megabytes = -1;
};

// The child's lines on its standard output: "enter" when it presses Enter, then "drawn MS",
// "end MS" and "stall MS" as it gets them. The parent ends it at the limit.
Figures runChild(const std::string& self, const std::string& name) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {"no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(self.c_str(), self.c_str(), "one-page", name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  Figures figures;
  std::string pending;
  QElapsedTimer sinceEnter;
  bool limitReached = false;
  for (;;) {
    int wait = -1;
    if (sinceEnter.isValid()) {
      wait = static_cast<int>(kLimit * 1000 - sinceEnter.elapsed());
      if (wait <= 0) {
        limitReached = true;
        kill(child, SIGKILL);
        break;
      }
    }
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (poll(&readable, 1, wait) == 0) continue;
    char bytes[256];
    const ssize_t count = read(pipeEnds[0], bytes, sizeof bytes);
    if (count <= 0) break;
    pending.append(bytes, static_cast<std::size_t>(count));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      double value = 0;
      if (line == "enter")
        sinceEnter.start();
      else if (std::sscanf(line.c_str(), "drawn %lf", &value) == 1)
        figures.drawn = value;
      else if (std::sscanf(line.c_str(), "end %lf", &value) == 1)
        figures.end = value;
      else if (std::sscanf(line.c_str(), "stall %lf", &value) == 1)
        figures.stall = value;
    }
  }
  close(pipeEnds[0]);
  int status = 0;
  struct rusage usage {};
  const bool ended = wait4(child, &status, 0, &usage) == child;
  figures.megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
  if (!ended)
    figures.outcome = "lost";
  else if (limitReached)
    figures.outcome = "> 60 s";
  else if (WIFSIGNALED(status))
    figures.outcome = strsignal(WTERMSIG(status));
  else if (WEXITSTATUS(status) != 0)
    figures.outcome = "exit " + std::to_string(WEXITSTATUS(status));
  return figures;
}

std::string shown(double milliseconds) {
  if (milliseconds < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.0f ms", milliseconds);
  return text;
}

}  // namespace

int hostilePageDrawing(const std::string& self, const std::vector<std::string>& names) {
  std::printf("pages: each in its own process, %.0f s at most from Enter\n", kLimit);
  std::printf("| page | drawn | end drawn | longest stall | peak memory | outcome |\n");
  std::printf("|---|---|---|---|---|---|\n");
  bool met = true;
  for (const HostilePage& page : hostilePages()) {
    if (!names.empty() && std::find(names.begin(), names.end(), page.name) == names.end()) continue;
    const Figures f = runChild(self, page.name);
    const bool ok = f.outcome == "ok" && f.drawn >= 0 && f.drawn <= kDrawnTarget &&
                    f.stall <= kStallTarget && f.megabytes < kMemoryTarget;
    met = met && ok;
    std::printf("| %s (%s) | %s | %s | %s | %.0f MB | %s%s |\n", page.what.c_str(),
                page.name.c_str(), shown(f.drawn).c_str(), shown(f.end).c_str(),
                shown(f.stall).c_str(), f.megabytes, f.outcome.c_str(), ok ? "" : ", MISSED");
    std::fflush(stdout);
  }
  std::printf("pages: targets: drawn within %.0f ms, no stall over %.0f ms, under %.0f MB: %s\n",
              kDrawnTarget, kStallTarget, kMemoryTarget, met ? "ok" : "MISSED");
  return met ? 0 : 1;
}

int oneHostilePage(const std::string& name) {
  const std::filesystem::path folder = QKV_PROGRAM_DIR;
  const std::string bytes = hostilePage(name, folder);
  if (bytes.empty()) {
    std::fprintf(stderr, "no page %s\n", name.c_str());
    return 2;
  }
  const std::string address = "http://127.0.0.1/" + name + ".html";
  HelpBrowserHere here(folder);
  here.http().answers[address] = {
      .ok = true, .status = 200, .body = bytes, .contentType = "text/html; charset=utf-8"};
  here.waitForTheGreeting();
  here.typeAddress(address);
  qkv::view::PageView& page = here.largeBrowser();
  const int before = page.pageNumber();

  StallWatch stalls;
  QElapsedTimer sinceEnter;
  std::printf("enter\n");
  std::fflush(stdout);
  sinceEnter.start();
  here.pressEnter();
  while (!(page.showsHtml() && page.pageNumber() != before))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  page.grab();  // lays out what shows and paints it
  std::printf("drawn %.1f\n", milliseconds(sinceEnter));
  std::fflush(stdout);

  // At once the user presses End, and again once Qt has laid the whole page out.
  pressEnd(page);
  page.grab();
  untilLaidOut(page, sinceEnter);
  pressEnd(page);
  page.grab();
  std::printf("end %.1f\n", milliseconds(sinceEnter));
  runTheLoop(0.3);
  std::printf("stall %.1f\n", stalls.longest());
  std::fflush(stdout);
  return 0;
}

}  // namespace bench
