// Text copied by another program, heard through the clipboard monitor. A helper process (this
// program started with --copy) takes the X11 CLIPBOARD with a text and notes the moment it owns
// it; the monitor hears the change, hands the text to the speech page, and a capture thread that
// pulls the program's mixer as a sound device would notes when the speech begins. Prints each
// delay against the 300 ms target.
// Run by hand: bench/clipboard_heard/run.sh (it starts Xvfb when no display is set).
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../mixer_capture.h"
#include "accessories/clipboard_monitor.h"
#include "frame/program_pages.h"
#include "frame/start_window.h"
#include "pages/program_page_host.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/audio/espeak_speech_engine.h"
#include "platform/linux/audio/mixer_sound_service.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_clipboard.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetMs = 300;

// The helper: owns the clipboard with the text until it is replaced or three seconds pass, and
// prints the moment it took it, on the machine's monotonic clock that both processes share.
int copyAsAnotherProgram(int argc, char** argv, const char* text) {
  QGuiApplication app(argc, argv);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QString::fromUtf8(text));
  const auto owned = Clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::microseconds>(owned).count()));
  std::fflush(stdout);
  QObject::connect(clipboard, &QClipboard::dataChanged, &app, &QCoreApplication::quit);
  QTimer::singleShot(3000, &app, &QCoreApplication::quit);
  return QGuiApplication::exec();
}

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--copy")
    return copyAsAnotherProgram(argc, argv, argv[2]);

  QGuiApplication app(argc, argv);
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  qkv::driveRuntime(backend, rt);

  const std::filesystem::path folder = QKV_PROGRAM_DIR;
  qkv::FakePlatform fakes(rt.log(), rt.loop(), folder);
  auto mixer = std::make_shared<qkv::Mixer>();
  qkv::MixerSoundService sound(mixer);
  qkv::EspeakSpeechEngine speech(mixer);
  qkv::QtClipboard clipboard(
      [&rt](std::function<void()> task) { rt.loop().post(std::move(task)); });
  qkv::Platform& f = fakes.services;
  qkv::Platform services{sound,        speech,    f.shell,   f.display,  f.desktop,
                         f.pointer,    clipboard, f.tray,    f.printer,  f.http,
                         f.saveDialog, f.folders, f.windows, f.pictures, f.mail};
  qkv::installPlatform(&services);
  rt.setClipboard(&clipboard);
  qkv::ProgramPageHost pages(folder);
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);

  const char* const texts[] = {"Guten Morgen", "Wie geht es dir?", "Hallo Welt",
                               "Bitte ein Glas Wasser", "Danke sehr"};
  std::vector<double> delays;
  {
    MixerCapture capture(*mixer);
    rt.run([&] {
      rt.form<qkv::Form1>();
      rt.form<qkv::Zwischablage>().show();
    });
    runFor(1500);  // the start-up settles and the first hand-over is spoken
    for (const char* text : texts) {
      QProcess copier;
      copier.start(QCoreApplication::applicationFilePath(), {"--copy", QString::fromUtf8(text)});
      if (!copier.waitForReadyRead(5000)) {
        std::printf("the copying helper did not answer: is a display there?\n");
        return 1;
      }
      const Clock::time_point copied{
          std::chrono::microseconds(copier.readLine().trimmed().toLongLong())};
      runFor(2500);
      std::vector<Clock::time_point> onsets = capture.onsets();
      auto heard = std::find_if(onsets.begin(), onsets.end(),
                                [&](Clock::time_point onset) { return onset >= copied; });
      if (heard == onsets.end()) {
        std::printf("\"%s\": not heard within 2.5 s\n", text);
        delays.push_back(2500);
      } else {
        delays.push_back(std::chrono::duration<double, std::milli>(*heard - copied).count());
        std::printf("\"%s\": heard %.1f ms after the copy\n", text, delays.back());
      }
      copier.waitForFinished(5000);
    }
    rt.run([&] { rt.form<qkv::Zwischablage>().Command1.press(); });
  }
  const double worst = *std::max_element(delays.begin(), delays.end());
  std::printf("%-40s %8.1f ms   target under %3.0f ms   %s\n", "text copied elsewhere heard, worst",
              worst, kTargetMs, worst <= kTargetMs ? "ok" : "MISSED");
  qkv::installPlatform(nullptr);
  return 0;
}
