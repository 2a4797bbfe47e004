#pragma once
// The program's icon in the desktop's notification area, with its menu.

#include <filesystem>
#include <memory>

#include "platform/tray.h"

class QMenu;
class QSystemTrayIcon;
class QWindow;

namespace qkv {

class TrayClicks;

class QtTray : public Tray {
 public:
  explicit QtTray(const std::filesystem::path& iconFile);
  ~QtTray() override;
  bool available() const override;
  void add(TextView toolTip) override;
  void remove() override;
  bool present() const override;
  void setMenu(std::vector<TrayMenuEntry> entries) override;

 private:
  // Whether the window is the icon's own on an X tray, where the icon is a window of the program.
  static bool isIconWindow(QWindow* window);

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<TrayClicks> clicks_;
};

}  // namespace qkv
