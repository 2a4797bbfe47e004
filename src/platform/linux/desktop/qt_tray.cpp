#include "platform/linux/desktop/qt_tray.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

QtTray::QtTray(const std::filesystem::path& iconFile)
    : icon_(std::make_unique<QSystemTrayIcon>(QIcon(QString::fromStdString(iconFile.string())))),
      menu_(std::make_unique<QMenu>()) {
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::DoubleClick && doubleClicked) doubleClicked();
                     if (reason == QSystemTrayIcon::Context && rightClicked) rightClicked();
                   });
}

QtTray::~QtTray() {
  icon_->hide();
}

bool QtTray::available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::add(TextView toolTip) {
  icon_->setToolTip(toQString(toolTip));
  icon_->show();
}

void QtTray::remove() {
  icon_->hide();
}

bool QtTray::present() const {
  return icon_->isVisible();
}

void QtTray::setMenu(std::vector<TrayMenuEntry> entries) {
  menu_->clear();
  for (TrayMenuEntry& entry : entries) {
    if (entry.caption == u"-") {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(toQString(entry.caption));
    action->setVisible(entry.visible);
    QObject::connect(action, &QAction::triggered, [chosen = entry.chosen] {
      if (chosen) chosen();
    });
  }
  icon_->setContextMenu(menu_.get());
}

}  // namespace qkv
