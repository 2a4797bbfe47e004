// Wegweiser, the help browser: wires the real desktop services, the sound, the speech engine
// (asked only for its voice), HTTP, the Qt view and the browser's pages to the runtime, then
// opens its window. After the last goodbye the process waits for the farewell cue, at most 2 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QScreen>
#include <QSessionManager>
#include <QThread>

#include "../quillet-kv/signal_watch.h"
#include "helpbrowser/help_browser.h"
#include "platform/linux/desktop/backdrop_desktop.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/program_folders.h"
#include "platform/linux/desktop/qt_clipboard.h"
#include "platform/linux/desktop/qt_http.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/desktop/qt_message_box.h"
#include "platform/linux/desktop/qt_pictures.h"
#include "platform/linux/desktop/qt_pointer.h"
#include "platform/linux/desktop/qt_printer.h"
#include "platform/linux/desktop/qt_save_dialog.h"
#include "platform/linux/desktop/qt_shell.h"
#include "platform/linux/desktop/qt_tray.h"
#include "platform/linux/desktop/x11_display.h"
#include "platform/linux/linux_audio.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "view/qt_window_system.h"
#include "view/translations.h"
#include "view/view.h"

namespace {

// A web page may take longer than a chat line: the whole answer within 20 s.
constexpr std::chrono::seconds kPageDeadline{20};
constexpr qint64 kFarewellMilliseconds = 2000;

void waitForFarewell(const qkv::LinuxAudio& audio) {
  QElapsedTimer waited;
  waited.start();
  while (audio.sounding() && waited.elapsed() < kFarewellMilliseconds) QThread::msleep(20);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Wegweiser");
  qkv::view::speakGerman(app);
  QApplication::setStyle("Fusion");

  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, app);

  qkv::ProgramFolders folders;
  const std::filesystem::path programFolder = folders.programFolder();
  QApplication::setWindowIcon(
      QIcon(QString::fromStdString((programFolder / "bilder" / "wegweiser.png").string())));
  qkv::LinuxAudio audio;
  qkv::QtShell shell;
  qkv::X11Display display;
  qkv::BackdropDesktop desktop;
  qkv::QtPointer pointer;
  qkv::QtClipboard clipboard;
  qkv::QtTray tray(programFolder / "bilder" / "wegweiser.png");
  qkv::QtPrinter printer([&folders] { return folders.currentFolder(); });
  qkv::QtHttp http([&rt](std::function<void()> task) { rt.loop().post(std::move(task)); },
                   kPageDeadline);
  qkv::QtSaveDialog saveDialog;
  qkv::QtPictures pictures;
  qkv::View view(rt, programFolder);
  qkv::QtWindowSystem windows(view);
  qkv::Platform services{audio.sound(), audio.speech(), shell,   display, desktop,
                         pointer,       clipboard,      tray,    printer, http,
                         saveDialog,    folders,        windows, pictures};
  qkv::installPlatform(&services);

  qkv::QtMessageBoxHost messageBoxes;
  rt.setMessageBoxHost(&messageBoxes);
  rt.setClipboard(&clipboard);
  rt.setViewHooks(&view);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const double twips = display.twipsPerPixel();
    rt.setScreenTwips(static_cast<int>(screen->geometry().width() * twips),
                      static_cast<int>(screen->geometry().height() * twips));
  }
  qkv::BrowsingPageHost pages(programFolder, qkv::wegweiser::kUserAgent);
  qkv::wegweiser::installPages(rt, pages);

  // Logout and shutdown say goodbye like Alt+F4, and never hold the session up.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&rt](QSessionManager&) { qkv::wegweiser::sessionEnds(rt); });
  qkv::watchEndSignals([&rt] { qkv::wegweiser::sessionEnds(rt); });
  qkv::wegweiser::startWegweiser(rt, [] { QCoreApplication::exit(0); });
  const int code = QApplication::exec();
  rt.setViewHooks(nullptr);
  waitForFarewell(audio);
  return code;
}
