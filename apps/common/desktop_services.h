// The real desktop services both programs run on: sound and speech, shell, display, pointer,
// clipboard, tray, printer, HTTP, dialogs, folders and the Qt view, installed as the platform and
// wired to the runtime. One object owns them all, for as long as the program runs.
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/linux/desktop/backdrop_desktop.h"
#include "platform/linux/desktop/curl_http.h"
#include "platform/linux/desktop/program_folders.h"
#include "platform/linux/desktop/qt_clipboard.h"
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
#include "view/qt_window_system.h"
#include "view/view.h"

namespace qkv {

class DesktopServices {
 public:
  // trayIcon is a picture file of the program folder's bilder; httpDeadline bounds each answer.
  DesktopServices(Runtime& rt, const std::string& trayIcon, std::chrono::milliseconds httpDeadline);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  const std::filesystem::path& programFolder() const { return programFolder_; }
  LinuxAudio& audio() { return audio_; }

 private:
  Runtime& rt_;
  ProgramFolders folders_;
  std::filesystem::path programFolder_;
  LinuxAudio audio_;
  QtShell shell_;
  X11Display display_;
  BackdropDesktop desktop_;
  QtPointer pointer_;
  QtClipboard clipboard_;
  QtTray tray_;
  QtPrinter printer_;
  CurlHttp http_;
  QtSaveDialog saveDialog_;
  QtPictures pictures_;
  UnknownMailComposer mail_;
  View view_;
  QtWindowSystem windows_;
  Platform services_;
  QtMessageBoxHost messageBoxes_;
};

}  // namespace qkv
