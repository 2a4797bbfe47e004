#include "desktop_services.h"

#include "platform/linux/desktop/x11_frame_extents.h"
#include "platform/screen_size.h"
#include "view/fonts.h"

namespace qkv {

DesktopServices::DesktopServices(Runtime& rt, const std::string& trayIcon,
                                 std::chrono::milliseconds httpDeadline)
    : rt_(rt),
      programFolder_(folders_.programFolder()),
      clipboard_([&rt](std::function<void()> task) { rt.loop().post(std::move(task)); }),
      tray_(programFolder_ / "bilder" / trayIcon),
      printer_([this] { return folders_.currentFolder(); }, view::toQFont),
      http_([&rt](std::function<void()> task) { rt.loop().post(std::move(task)); }, httpDeadline),
      view_(rt, programFolder_),
      windows_(view_),
      services_{audio_.sound(), audio_.speech(), shell_,   display_,  desktop_,
                pointer_,       clipboard_,      tray_,    printer_,  http_,
                saveDialog_,    folders_,        windows_, pictures_, mail_} {
  installPlatform(&services_);
  rt.setMessageBoxHost(&messageBoxes_);
  rt.setClipboard(&clipboard_);
  rt.setViewHooks(&view_);
  tieScreenToDisplay(rt, display_);
  // Asked once per border style, before the first window: a window manager answers at once.
  view_.learnFrames(
      [](QWindow& window) { return requestFrameExtents(window, std::chrono::milliseconds(250)); });
  view_.askPlacesWith(outerPlaceOnX);
}

// The view goes first, so that nothing drawn outlives the services it draws from.
DesktopServices::~DesktopServices() {
  rt_.setViewHooks(nullptr);
}

}  // namespace qkv
