// The icon's menu through Qt: the entries in their order, separators as lines, and a chosen
// entry reported once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "platform/linux/desktop/qt_tray.h"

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

}  // namespace
}  // namespace qkv
