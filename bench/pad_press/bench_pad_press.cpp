// A press on the two-switch pad, heard: the pad window's own press handler on the real clock,
// the program's mixer and libpulse output, and a PulseAudio null sink whose monitor is recorded.
// Each press is timed from the moment its mouse-down reaches the window to the first audible
// sample the sink lets out. Left, right and middle presses in both sound sets, some right after
// another sound, some after the output has come to rest. Run by hand with run.sh next to this
// file, which starts a private sound server with that sink.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "accessories/two_switch_pad.h"
#include "monitor_recorder.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/audio/wav_clip.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "runtime/runtime.h"
#include "tones.h"

namespace {

using bench::Clock;
namespace fs = std::filesystem;

constexpr double kTargetMs = 15;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A tenth of the quietest of the pad's sounds at its loudest: every sound of the pad is heard
// above it, and silence is far below.
float threshold(const fs::path& sounds) {
  float quietest = 1;
  for (const char* name : {"punkt", "strich", "punkt-m", "strich-m", "pipmitte"}) {
    const auto clip = qkv::readClip(sounds / (std::string(name) + ".wav"));
    if (!clip) throw std::runtime_error(std::string("cannot read ") + name + ".wav");
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    quietest = std::min(quietest, peak);
  }
  return quietest * 0.1f;
}

struct Press {
  qkv::MouseButton button;
  int stereo;   // the pad's "2 Kanal Morsen"
  double rest;  // seconds of quiet before it, after the last sound has ended
};

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  try {
    QCoreApplication app(argc, argv);
    qkv::QtLoopBackend backend;
    qkv::Runtime rt(backend);
    qkv::driveRuntime(backend, rt);
    const fs::path folder = QKV_PROGRAM_DIR;
    bench::MonitorRecorder recorder;
    qkv::LinuxAudio audio;
    qkv::FakePlatform fakes(rt.log(), rt.loop(), folder);
    qkv::Platform& f = fakes.services;
    qkv::Platform services{audio.sound(), audio.speech(), f.shell,   f.display,  f.desktop,
                           f.pointer,     f.clipboard,    f.tray,    f.printer,  f.http,
                           f.saveDialog,  f.folders,      f.windows, f.pictures, f.mail};
    qkv::installPlatform(&services);
    const float loud = threshold(folder / "Sounds");

    std::vector<Press> presses;
    const qkv::MouseButton buttons[] = {qkv::MouseButton::Left, qkv::MouseButton::Right,
                                        qkv::MouseButton::Middle};
    for (int stereo : {1, 0})
      for (int i = 0; i < 30; ++i)
        presses.push_back({buttons[i % 3], stereo, i % 5 == 4 ? 2.6 : 0.12});

    rt.run([&] { rt.form<qkv::zweikanal>().show(); });
    rt.loop().pause(0.5);
    std::printf("sound server reached by the program: %s\n", audio.audible() ? "yes" : "NO");

    const int64_t from = recorder.frames();
    std::vector<Clock::time_point> pressed;
    for (const Press& press : presses) {
      rt.run([&] { rt.form<qkv::zweikanal>().Check1.setValue(press.stereo); });
      rt.loop().pause(0.3 + press.rest);  // the sample dot of a changed set, and the rest
      pressed.push_back(Clock::now());
      rt.run([&] {
        qkv::zweikanal& pad = rt.form<qkv::zweikanal>();
        rt.fire(pad.Command1.MouseDown, press.button, 0, 100.0, 100.0);
      });
    }
    rt.loop().pause(0.5);
    const auto recorded = recorder.samples(from, recorder.frames());
    const auto tones = bench::findTones(recorded, loud);

    // Each press's sound is the first tone that begins after it.
    std::vector<double> latencies, rested;
    std::vector<double> heardAt(presses.size(), -1);  // per press; -1: not heard
    size_t next = 0;
    int unheard = 0;
    for (size_t i = 0; i < presses.size(); ++i) {
      while (next < tones.size() && recorder.timeOf(from + tones[next].onset) < pressed[i]) ++next;
      const bool heard =
          next < tones.size() &&
          (i + 1 == pressed.size() || recorder.timeOf(from + tones[next].onset) < pressed[i + 1]);
      if (!heard) {
        ++unheard;
        continue;
      }
      const double latency = ms(recorder.timeOf(from + tones[next].onset) - pressed[i]);
      latencies.push_back(latency);
      heardAt[i] = latency;
      if (presses[i].rest > 1) rested.push_back(latency);
    }
    std::printf("%zu presses (left, right, middle; stereo and mono set), %d not heard\n",
                presses.size(), unheard);
    if (latencies.empty()) {
      std::printf("nothing heard   MISSED\n");
      return 1;
    }
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    const auto within =
        std::count_if(latencies.begin(), latencies.end(), [](double l) { return l <= kTargetMs; });
    std::printf(
        "press to first audible sample: median %.1f ms, 90th percentile %.1f ms, max %.1f "
        "ms; %ld of %zu within %.0f ms (target: every press)   %s\n",
        percentile(latencies, 0.5), percentile(latencies, 0.9), worst, static_cast<long>(within),
        presses.size(), kTargetMs, unheard == 0 && worst <= kTargetMs ? "ok" : "MISSED");
    for (int stereo : {1, 0})
      for (qkv::MouseButton button : buttons) {
        std::vector<double> some;
        for (size_t i = 0; i < presses.size(); ++i)
          if (presses[i].stereo == stereo && presses[i].button == button && i < heardAt.size() &&
              heardAt[i] >= 0)
            some.push_back(heardAt[i]);
        if (some.empty()) continue;
        std::printf("  %-6s %-6s median %.1f ms, max %.1f ms\n", stereo ? "stereo" : "mono",
                    button == qkv::MouseButton::Left    ? "left"
                    : button == qkv::MouseButton::Right ? "right"
                                                        : "middle",
                    percentile(some, 0.5), *std::max_element(some.begin(), some.end()));
      }
    if (!rested.empty())
      std::printf("  of these after 2.6 s of quiet: median %.1f ms, max %.1f ms\n",
                  percentile(rested, 0.5), *std::max_element(rested.begin(), rested.end()));
    qkv::installPlatform(nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s (start it with run.sh, which brings its own sound server)\n",
                 e.what());
    return 1;
  }
  return 0;
}
