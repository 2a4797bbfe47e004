// Quillet-KV: wires the real desktop services, the sound and the speech, the Qt view and the
// program's pages to the runtime, then starts the program with its start window.
#include <QApplication>
#include <QIcon>

#include "desktop_services.h"
#include "frame/program.h"
#include "frame/program_pages.h"
#include "pages/program_page_host.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"
#include "signal_watch.h"
#include "view/translations.h"

int main(int argc, char** argv) {
  qkv::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillet-KV");
  qkv::view::speakGerman(app);
  // The one style that draws every control in the colours the windows give it.
  QApplication::setStyle("Fusion");

  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();  // the log is for tests; the program runs for days
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, app);

  qkv::DesktopServices desktop(rt, "icon.png", std::chrono::seconds(5));
  const std::filesystem::path& programFolder = desktop.programFolder();
  // Every window shows the program's icon unless it has one of its own.
  QApplication::setWindowIcon(
      QIcon(QString::fromStdString((programFolder / "bilder" / "icon.png").string())));
  qkv::ProgramPageHost pages(programFolder);
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);

  qkv::watchEndSignals([&rt] { rt.runFromOutside([] { qkv::endProgram(); }); });
  qkv::startQuillet(rt, [] { QCoreApplication::exit(0); });
  return rt.ended() ? 0 : QApplication::exec();
}
