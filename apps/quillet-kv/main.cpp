// Quillet-KV: wires the real desktop services, the sound and the speech, the Qt view and the
// program's pages to the runtime, then starts the program with its start window.
#include <QApplication>
#include <QScreen>

#include "frame/program.h"
#include "frame/program_pages.h"
#include "pages/program_page_host.h"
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
#include "platform/linux/desktop/unknown_mail_composer.h"
#include "platform/linux/desktop/x11_display.h"
#include "platform/linux/linux_audio.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "signal_watch.h"
#include "view/qt_window_system.h"
#include "view/translations.h"
#include "view/view.h"

int main(int argc, char** argv) {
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

  qkv::ProgramFolders folders;
  const std::filesystem::path programFolder = folders.programFolder();
  qkv::LinuxAudio audio;
  qkv::QtShell shell;
  qkv::X11Display display;
  qkv::BackdropDesktop desktop;
  qkv::QtPointer pointer;
  qkv::QtClipboard clipboard(
      [&rt](std::function<void()> task) { rt.loop().post(std::move(task)); });
  qkv::QtTray tray(programFolder / "bilder" / "icon.png");
  qkv::QtPrinter printer([&folders] { return folders.currentFolder(); });
  qkv::QtHttp http([&rt](std::function<void()> task) { rt.loop().post(std::move(task)); });
  qkv::QtSaveDialog saveDialog;
  qkv::QtPictures pictures;
  qkv::UnknownMailComposer mail;
  qkv::View view(rt, programFolder);
  qkv::QtWindowSystem windows(view);
  qkv::Platform services{audio.sound(), audio.speech(), shell,   display,  desktop,
                         pointer,       clipboard,      tray,    printer,  http,
                         saveDialog,    folders,        windows, pictures, mail};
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
  qkv::ProgramPageHost pages(programFolder);
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);

  qkv::watchEndSignals([&rt] { rt.run([] { qkv::endProgram(); }); });
  qkv::startQuillet(rt, [] { QCoreApplication::exit(0); });
  const int code = rt.ended() ? 0 : QApplication::exec();
  rt.setViewHooks(nullptr);
  return code;
}
