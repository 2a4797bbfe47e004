// Wegweiser, the help browser: wires the real desktop services, the sound, the speech engine
// (asked only for its voice), HTTP, the Qt view and the browser's pages to the runtime, then
// opens its window. After the last goodbye the process waits for the farewell cue to be heard,
// at most 2 s.
#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "desktop_services.h"
#include "helpbrowser/help_browser.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "runtime/runtime.h"
#include "signal_watch.h"
#include "view/translations.h"

namespace {

// A web page may take longer than a chat line: the whole answer within 20 s.
constexpr std::chrono::seconds kPageDeadline{20};
constexpr std::chrono::milliseconds kFarewell{2000};

// Every exit hands "tschuess" over just before the loop ends; the sound is written ahead of what
// is heard, so the process waits for the sound server to play it.
void waitForFarewell(qkv::LinuxAudio& audio) {
  audio.finish(kFarewell);
}

}  // namespace

int main(int argc, char** argv) {
  qkv::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Wegweiser");
  qkv::view::speakGerman(app);
  QApplication::setStyle("Fusion");

  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, app);

  qkv::DesktopServices desktop(rt, "wegweiser.png", kPageDeadline);
  const std::filesystem::path& programFolder = desktop.programFolder();
  QApplication::setWindowIcon(
      QIcon(QString::fromStdString((programFolder / "bilder" / "wegweiser.png").string())));
  qkv::BrowsingPageHost pages(programFolder, qkv::wegweiser::kUserAgent);
  qkv::wegweiser::installPages(rt, pages);

  // Logout and shutdown say goodbye like Alt+F4, and never hold the session up.
  auto sayGoodbye = [&rt] { rt.runFromOutside([&rt] { qkv::wegweiser::sessionEnds(rt); }); };
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [sayGoodbye](QSessionManager&) { sayGoodbye(); });
  qkv::watchEndSignals(sayGoodbye);
  qkv::wegweiser::startWegweiser(rt, [] { QCoreApplication::exit(0); });
  const int code = QApplication::exec();
  waitForFarewell(desktop.audio());
  return code;
}
