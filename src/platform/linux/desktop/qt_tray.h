#pragma once
// The program's icon in the desktop's notification area, with its menu.

#include <filesystem>
#include <memory>

#include "platform/tray.h"

class QMenu;
class QSystemTrayIcon;

namespace qkv {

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
  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace qkv
