#include "platform/linux/desktop/tray_clicks.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace qkv {

TrayClicks::TrayClicks(QMenu& menu, std::function<bool(QWindow*)> isIcon,
                       std::function<QRect()> iconArea)
    : menu_(menu), isIcon_(std::move(isIcon)), iconArea_(std::move(iconArea)) {}

bool TrayClicks::onIcon(QWindow* window, QPoint global) const {
  return isIcon_(window) || iconArea_().contains(global);
}

void TrayClicks::pressed(QPoint global, unsigned long time) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const bool second =
      hasLastPress_ &&
      time - lastPressTime_ < static_cast<unsigned long>(hints->mouseDoubleClickInterval()) &&
      (global - lastPressAt_).manhattanLength() <= hints->mouseDoubleClickDistance();
  // A third quick press starts the next double click, as the window system counts them.
  hasLastPress_ = !second;
  lastPressAt_ = global;
  lastPressTime_ = time;
  pressedOnIcon_ = true;
  if (menu_.isVisible()) menu_.hide();
  if (second && doubleClicked) doubleClicked();
}

// Watched on the windows, where every press and release arrives, before Qt hands them to a widget
// or drops a release whose press another window took.
bool TrayClicks::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick)
    return false;
  auto* window = qobject_cast<QWindow*>(watched);
  auto& mouse = static_cast<QMouseEvent&>(*event);
  if (!window || mouse.button() != Qt::RightButton) return false;
  const QPoint global = mouse.globalPosition().toPoint();
  switch (type) {
    case QEvent::MouseButtonPress:
      if (!onIcon(window, global)) return false;
      pressed(global, mouse.timestamp());
      return true;
    case QEvent::MouseButtonDblClick:
      // Qt's double click follows the press that the count above has taken already.
      return onIcon(window, global);
    default:
      if (!pressedOnIcon_) return false;
      pressedOnIcon_ = false;
      menu_.popup(global);
      return true;  // neither the icon nor the menu that the press closed acts on it
  }
}

}  // namespace qkv
