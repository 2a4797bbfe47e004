// From the start of Quillet-KV to its first window on screen: the program is started ten times on
// the running X display, each time until a top-level window of its process is viewable, then ended
// as the window system's session ends it. Prints each start and the median against the target.
//
// Run it on a display of its own with a session bus, as a desktop has one:
//   xvfb-run -a dbus-run-session build/bench/startup/bench_startup [program]
// where program, the built one when not given, may be a copy in a program folder of its own.
// Without a session bus every start launches one first, which is no start a user sees.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kStarts = 10;
constexpr double kTarget = 0.5;   // seconds
constexpr double kGiveUp = 10.0;  // seconds without a window: the start failed

using Clock = std::chrono::steady_clock;

// The process that owns a window, as the toolkit notes it on the window; 0 when none is noted.
pid_t ownerOf(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t owner = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32 && count == 1)
    owner = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return owner;
}

// Whether a viewable window of the process lies among the window's children, or their children
// where a window manager has framed them.
bool showsWindow(Display* display, Window parent, pid_t process, int depth = 0) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    found = ownerOf(display, children[i]) == process ||
            (depth < 1 && showsWindow(display, children[i], process, depth + 1));
  }
  if (children) XFree(children);
  return found;
}

// A window may vanish between its listing and the question about it: that question fails, and the
// search goes on.
int ignoreVanishedWindow(Display*, XErrorEvent*) {
  return 0;
}

// Seconds from the start to the first viewable window; a negative value when none came.
double oneStart(Display* display, const char* path) {
  std::string program = path;
  char* arguments[] = {program.data(), nullptr};
  const auto start = Clock::now();
  pid_t process = 0;
  if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return -1;
  double seconds = -1;
  for (;;) {
    const double passed = std::chrono::duration<double>(Clock::now() - start).count();
    if (showsWindow(display, DefaultRootWindow(display), process)) {
      seconds = passed;
      break;
    }
    if (passed > kGiveUp || waitpid(process, nullptr, WNOHANG) == process) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argc > 1 ? argv[1] : QKV_PROGRAM;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display: run under xvfb-run -a\n");
    return 2;
  }
  XSetErrorHandler(ignoreVanishedWindow);
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
    std::fprintf(stderr, "no session bus: each start launches its own (use dbus-run-session)\n");
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    const double seconds = oneStart(display, program);
    if (seconds < 0) {
      std::fprintf(stderr, "start %d: no window within %.0f s\n", i + 1, kGiveUp);
      return 1;
    }
    std::printf("start %2d: first window after %.3f s\n", i + 1, seconds);
    starts.push_back(seconds);
  }
  std::sort(starts.begin(), starts.end());
  const double median = (starts[kStarts / 2 - 1] + starts[kStarts / 2]) / 2;
  std::printf("median of %d starts: %.3f s (target <= %.1f s): %s\n", kStarts, median, kTarget,
              median <= kTarget ? "met" : "MISSED");
  XCloseDisplay(display);
  return 0;
}
