// How well a periodic timer keeps its beat in the running program's main loop: a 10 ms and a
// 100 ms timer tick for 4 s each. Each tick comes a little late; a timer that counted from the
// tick's delivery would add that lateness to every period and fall behind its grid (the moments
// one, two, three... periods after it was started), one that counts from when the tick was due
// only delivers single ticks late. Printed per timer: the ticks against the periods that passed
// (ticks that fell due while the loop was busy come as one), how late the ticks came after their
// moment on the grid (median, max), and the time lost over the run: each tick's offset from the
// grid, taken at its smallest among the first and among the last eight ticks, so that ticks that
// came late on a busy machine change nothing. Target: under 5 ms lost. Run by hand, quiet and
// loaded: bench/in_two_conditions.sh build/bench/timer_beat/bench_timer_beat

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"

namespace {

using qkv::Micros;

struct Beating : qkv::Form {
  static constexpr const char* kName = "Beating";
  Beating() : Form(kName, {}) {}
  qkv::Timer Timer1{this, "Timer1", {.enabled = false, .interval = 100}};
};

constexpr double kSeconds = 4.0;
constexpr long kWindow = 8;

double ms(double micros) {
  return micros / 1000.0;
}

void measure(qkv::Runtime& rt, int intervalMs) {
  auto& w = rt.form<Beating>();
  std::vector<Micros> delivered;
  w.Timer1.Tick = [&] { delivered.push_back(rt.loop().now()); };
  w.Timer1.setInterval(intervalMs);
  const Micros start = rt.loop().now();
  w.Timer1.setEnabled(true);
  rt.loop().schedule(start + qkv::toMicros(kSeconds), [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  w.Timer1.setEnabled(false);

  const double period = intervalMs * 1000.0;
  if (delivered.size() < 2 * kWindow) {
    std::printf("%4d ms timer: only %zu ticks\n", intervalMs, delivered.size());
    return;
  }
  // A tick is due on the grid's first moment after the tick before it; the first one period in.
  std::vector<double> lateness;
  std::vector<double> offsets;
  double due = static_cast<double>(start) + period;
  for (size_t i = 0; i < delivered.size(); ++i) {
    const auto at = static_cast<double>(delivered[i]);
    if (i > 0)
      due = std::max(
          due + period,
          static_cast<double>(start) +
              (std::floor((static_cast<double>(delivered[i - 1]) - start) / period) + 1) * period);
    lateness.push_back(at - due);
    offsets.push_back(std::fmod(at - static_cast<double>(start), period));
  }
  const double early = *std::min_element(offsets.begin(), offsets.begin() + kWindow);
  const double late = *std::min_element(offsets.end() - kWindow, offsets.end());
  const double lost = std::abs(late - early);
  const auto periods = static_cast<long>((static_cast<double>(delivered.back() - start)) / period);
  std::sort(lateness.begin(), lateness.end());
  std::printf(
      "%4d ms timer: %zu ticks in %ld periods; ticks late by median %.2f ms, max %.2f ms; "
      "%.2f ms lost over the run (target under 5 ms): %s\n",
      intervalMs, delivered.size(), periods, ms(lateness[lateness.size() / 2]), ms(lateness.back()),
      ms(lost), lost < 5000 ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  qkv::driveRuntime(backend, rt);
  for (int interval : {10, 100}) measure(rt, interval);
  return 0;
}
