#pragma once
// The right mouse button on the program's tray icon: every release opens the icon's menu at the
// pointer, also a release that ends a double click, and a double click shows the start window.
//
// Qt's own icon on an X tray opens the menu on the press and knows no right double click. Worse,
// the menu that the first release opens takes the pointer, so the second press of a double click
// reaches the menu, which closes, and never the icon. So this filter watches the right button on
// all of the program's windows: a press that lands on the icon's place counts as the icon's, open
// menu or not, and two such presses as quick and as close as a double click make one. The left
// button stays Qt's (its double click comes as the icon's activation).

#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QMenu;
class QWindow;

namespace qkv {

class TrayClicks : public QObject {
 public:
  // `isIcon` tells the icon's own window; `iconArea` is the icon's place on the screen.
  TrayClicks(QMenu& menu, std::function<bool(QWindow*)> isIcon, std::function<QRect()> iconArea);

  std::function<void()> doubleClicked;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onIcon(QWindow* window, QPoint global) const;
  void pressed(QPoint global, unsigned long time);

  QMenu& menu_;
  std::function<bool(QWindow*)> isIcon_;
  std::function<QRect()> iconArea_;
  bool pressedOnIcon_ = false;
  bool hasLastPress_ = false;
  QPoint lastPressAt_;
  unsigned long lastPressTime_ = 0;
};

}  // namespace qkv
