/*
 * Shows the program's icon in the notification area with a menu rebuilt from entries. It forwards
 * a double click to the doubleClicked callback from either of two sources: Qt's activation for the
 * left button, and TrayClicks for the right. The TrayClicks filter watches all of the
 * application's events from construction until destruction, and it reads the menu and the icon's
 * geometry.
 */
#include "platform/linux/desktop/qt_tray.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/linux/desktop/qt_text.h"
#include "platform/linux/desktop/tray_clicks.h"

namespace qkv {

QtTray::QtTray(const std::filesystem::path& iconFile)
    : icon_(std::make_unique<QSystemTrayIcon>(QIcon(QString::fromStdString(iconFile.string())))),
      menu_(std::make_unique<QMenu>()),
      clicks_(std::make_unique<TrayClicks>(*menu_, isIconWindow,
                                           [this] { return icon_->geometry(); })) {
  // The left double click is Qt's; a tray that shows the menu itself (over D-Bus) asks for it
  // with its own clicks.
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::DoubleClick && doubleClicked) doubleClicked();
                   });
  clicks_->doubleClicked = [this] {
    if (doubleClicked) doubleClicked();
  };
  // Installed on the application, the filter sees the presses of every window, including the open
  // menu.
  qApp->installEventFilter(clicks_.get());
}

QtTray::~QtTray() {
  // Removed in the body, before the members are destroyed, so that no event reaches the filter
  // after it is gone.
  qApp->removeEventFilter(clicks_.get());
  icon_->hide();
}

bool QtTray::isIconWindow(QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("QSystemTrayIconSys") &&
        widget->windowHandle() == window)
      return true;
  return false;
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
    // The callback is copied into the lambda, so it outlives the entries vector that is passed in.
    QObject::connect(action, &QAction::triggered, [chosen = entry.chosen] {
      if (chosen) chosen();
    });
  }
  icon_->setContextMenu(menu_.get());
}

}  // namespace qkv
