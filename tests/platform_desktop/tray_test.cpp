// The icon's menu through Qt: the entries in their order, separators as lines, and a chosen
// entry reported once; the right button on the icon: every release opens the menu, a double
// click shows the start window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include "platform/linux/desktop/qt_tray.h"
#include "platform/linux/desktop/tray_clicks.h"

namespace qkv {
namespace {

QMenu* trayMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(widget)) return menu;
  return nullptr;
}

TEST(QtTrayTest, TheMenuKeepsItsOrderAndReportsTheChosenEntry) {
  QtTray tray("icon.png");
  std::vector<std::string> chosen;
  tray.setMenu({{u"Hilfe-Fenster:", true, [&] { chosen.push_back("Hilfe"); }},
                {u"-"},
                {u"Ende", true, [&] { chosen.push_back("Ende"); }}});
  QMenu* menu = trayMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Hilfe-Fenster:");
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), "Ende");
  actions[2]->trigger();
  EXPECT_EQ(chosen, std::vector<std::string>{"Ende"});
}

// Handed over again, the menu is replaced, not added to.
TEST(QtTrayTest, ANewMenuReplacesTheOld) {
  QtTray tray("icon.png");
  tray.setMenu({{u"Alt"}});
  tray.setMenu({{u"Neu"}});
  QMenu* menu = trayMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Neu");
}

// An icon of the program's own in the tray, and the menu it opens. The window system sends the
// presses and releases to the window they land on, or to the open menu, which holds the pointer.
struct TrayClicksTest : ::testing::Test {
  TrayClicksTest() {
    menu.addAction("Ende");
    icon.setGeometry(600, 700, 22, 22);
    icon.show();
    QCoreApplication::processEvents();
    clicks.doubleClicked = [this] { ++doubleClicks; };
    qApp->installEventFilter(&clicks);
  }
  ~TrayClicksTest() override {
    qApp->removeEventFilter(&clicks);
    menu.hide();
  }

  // The right button going down or up at the icon's middle, `ms` into the test, on the window it
  // reaches; returns whether the menu shows afterwards.
  bool right(QEvent::Type type, unsigned long ms, QWindow* to = nullptr) {
    if (!to) to = icon.windowHandle();
    const QPoint global = icon.geometry().center();
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, to->mapFromGlobal(QPointF(global)), QPointF(global), Qt::RightButton,
                      down ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(1000 + ms);
    QCoreApplication::sendEvent(to, &event);
    QCoreApplication::processEvents();
    return menu.isVisible();
  }
  QWindow* menuWindow() { return menu.windowHandle(); }

  QWidget icon;
  QMenu menu;
  TrayClicks clicks{menu, [this](QWindow* window) { return window == icon.windowHandle(); },
                    [this] { return icon.geometry(); }};
  int doubleClicks = 0;
};

TEST_F(TrayClicksTest, EveryReleaseOpensTheMenuAndADoubleClickShowsTheStartWindow) {
  EXPECT_FALSE(right(QEvent::MouseButtonPress, 0)) << "the press opens nothing";
  EXPECT_TRUE(right(QEvent::MouseButtonRelease, 80));
  // The second press reaches the open menu, which holds the pointer; it lands on the icon.
  EXPECT_FALSE(right(QEvent::MouseButtonPress, 160, menuWindow()));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_TRUE(right(QEvent::MouseButtonRelease, 240, menuWindow()))
      << "the release that ends the double click opens the menu too";

  // A third press as quick counts as the first of the next double click.
  right(QEvent::MouseButtonPress, 320, menuWindow());
  right(QEvent::MouseButtonRelease, 400, menuWindow());
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(TrayClicksTest, TwoClicksFurtherApartThanADoubleClickAreTwoClicks) {
  const auto apart =
      static_cast<unsigned long>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 10;
  right(QEvent::MouseButtonPress, 0);
  right(QEvent::MouseButtonRelease, 50);
  right(QEvent::MouseButtonPress, apart, menuWindow());
  EXPECT_TRUE(right(QEvent::MouseButtonRelease, apart + 50, menuWindow()));
  EXPECT_EQ(doubleClicks, 0);
}

// Qt's own double click on the icon (where no menu came between the presses) is the same one.
TEST_F(TrayClicksTest, QtsDoubleClickEventIsNotASecondDoubleClick) {
  right(QEvent::MouseButtonPress, 0);
  right(QEvent::MouseButtonRelease, 50);
  menu.hide();
  right(QEvent::MouseButtonPress, 100);
  right(QEvent::MouseButtonDblClick, 100);
  EXPECT_TRUE(right(QEvent::MouseButtonRelease, 150));
  EXPECT_EQ(doubleClicks, 1);
}

}  // namespace
}  // namespace qkv
