// One dot keyed on the mouse key of the Morse window, heard through the program's own mixer: a
// capture thread pulls the mixer in 5 ms blocks as a sound device would and notes when each sound
// begins. Prints when "punkt", "pipLeer" and the speech of the decoded letter begin after the
// press, against their targets, and the processor time of the open Morse window while idle.
// Run from the build folder: bench/morse_keying/bench_morse_keying
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "../mixer_capture.h"
#include "frame/program_pages.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "pages/program_page_host.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/audio/espeak_speech_engine.h"
#include "platform/linux/audio/mixer_sound_service.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void report(const char* what, double measured, double target, double tolerance) {
  const bool ok = std::fabs(measured - target) <= tolerance;
  std::printf("%-34s %8.1f ms   target %6.0f ms +- %3.0f ms   %s\n", what, measured, target,
              tolerance, ok ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  qkv::driveRuntime(backend, rt);

  const std::filesystem::path folder = QKV_PROGRAM_DIR;
  qkv::FakePlatform fakes(rt.log(), rt.loop(), folder);
  auto mixer = std::make_shared<qkv::Mixer>();
  qkv::MixerSoundService sound(mixer);
  qkv::EspeakSpeechEngine speech(mixer);
  qkv::Platform& f = fakes.services;
  qkv::Platform services{sound,        speech,      f.shell,   f.display,  f.desktop,
                         f.pointer,    f.clipboard, f.tray,    f.printer,  f.http,
                         f.saveDialog, f.folders,   f.windows, f.pictures, f.mail};
  qkv::installPlatform(&services);
  qkv::ProgramPageHost pages(folder);
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);

  std::vector<Clock::time_point> onsets;
  Clock::time_point pressed;
  {
    MixerCapture capture(*mixer);
    rt.run([&] {
      rt.form<qkv::Form1>();
      qkv::morse& window = rt.form<qkv::morse>();
      window.show();
      window.Text1.setText(u" ");
      window.Text1.setSelStart(1);
      window.Timer2.setEnabled(false);
    });
    // The press half a second later, once the start-up has settled.
    rt.loop().schedule(rt.loop().now() + 500000, [&] {
      rt.run([&] {
        pressed = Clock::now();
        qkv::morse& window = rt.form<qkv::morse>();
        rt.fire(window.mausLR.MouseDown, qkv::MouseButton::Left, 0, 1.0, 1.0);
      });
    });
    QTimer::singleShot(7000, &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    onsets = capture.onsets();
  }

  std::vector<double> after;
  for (auto onset : onsets)
    if (onset >= pressed)
      after.push_back(std::chrono::duration<double, std::milli>(onset - pressed).count());
  std::printf("sound onsets after the press (ms):");
  for (double ms : after) std::printf(" %.1f", ms);
  std::printf("\n");
  if (after.size() >= 3) {
    report("\"punkt\" after the press", after[0], 0, 15);
    report("\"pipLeer\" after the press", after[1], 1500, 20);
    report("speech of \"e\" after the press", after[2], 4500, 100);
  } else {
    std::printf("fewer than three sounds heard: is espeak-ng's German voice installed?\n");
  }

  // The capture thread is gone: what runs now is the program alone.
  const double cpuBefore = processorSeconds();
  const auto wallBefore = Clock::now();
  QTimer::singleShot(5000, &app, &QCoreApplication::quit);
  QCoreApplication::exec();
  const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
  const double cpu = processorSeconds() - cpuBefore;
  std::printf("%-34s %8.2f %% of one core   target under 1 %%   %s\n",
              "idle with the Morse window open", 100 * cpu / wall,
              cpu / wall < 0.01 ? "ok" : "MISSED");
  qkv::installPlatform(nullptr);
  return 0;
}
