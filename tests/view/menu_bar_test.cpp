// A window's menu bar, drawn by the view from the window's menu items: entries with access keys,
// shortcuts and check marks, each choice running its item's click, and the client area below it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "view/form_window.h"
#include "view/qt_window_system.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

// A form built only for these tests: three bar entries, two of them holding drop-down items, plus
// one button, and every handler writes to events so each test can compare the whole sequence at
// once.
struct MenuWindow : Form {
  static constexpr const char* kName = "MenuWindow";
  MenuWindow()
      : Form(kName, {.caption = u"Menüs",
                     .left = 1500,
                     .top = 1200,
                     .clientWidth = 6000,
                     .clientHeight = 3000,
                     .startPosition = StartPosition::Manual}) {
    // note returns a handler that appends its own copy of the name, so each item logs a fixed
    // string such as "Oeffnen_Click".
    auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
    Oeffnen.Click = note("Oeffnen_Click");
    Beenden.Click = note("Beenden_Click");
    Punkt.Click = note("Punkt_Click");
    Farbe.Click = note("Farbe_Click");
    // MitTon logs nothing; its click only flips its own mark, so a test can see whether the bar's
    // check follows the runtime's state.
    MitTon.Click = [this] { MitTon.setChecked(!MitTon.checked()); };
    Kurz.Click = note("Kurz_Click");  // leaves its mark as it is
    // Positions arrive in twips; truncating to int keeps the logged text exact, e.g. "4500 1500".
    MouseDown = [this](MouseButton, int, double x, double y) {
      events.push_back("Form_MouseDown " + std::to_string(static_cast<int>(x)) + " " +
                       std::to_string(static_cast<int>(y)));
    };
  }

  // Items without a container become bar entries in declaration order: mnuDatei, mnuOptionen, then
  // Punkt, which acts straight from the bar.
  MenuItem mnuDatei{this, "mnuDatei", {.caption = u"&Datei"}};
  MenuItem Oeffnen{
      this, "Oeffnen", {.caption = u"Öffnen", .container = &mnuDatei, .shortcut = u"F11"}};
  // A caption of "-" makes this item a separator in the Datei menu.
  MenuItem Strich1{this, "Strich1", {.caption = u"-", .container = &mnuDatei}};
  MenuItem Beenden{this, "Beenden", {.caption = u"Beenden", .container = &mnuDatei}};
  MenuItem mnuOptionen{this, "mnuOptionen", {.caption = u"&Optionen"}};
  // value = 1 makes the item start with its mark set, which the bar shows as a checked action.
  MenuItem MitTon{this, "MitTon", {.caption = u"Mit Ton", .value = 1, .container = &mnuOptionen}};
  MenuItem Kurz{this, "Kurz", {.caption = u"Kurz", .container = &mnuOptionen}};
  MenuItem Punkt{this, "Punkt", {.caption = u"Punkt"}};
  // The button's access key &Farbe competes with the bar for Alt+F.
  Button Farbe{
      this, "Farbe", {.caption = u"&Farbe", .left = 0, .top = 0, .width = 1200, .height = 375}};

  std::vector<std::string> events;
};

// Constructing the fixture shows MenuWindow, so every test starts with the window and its bar
// already built.
struct MenuBarTest : ViewFixture {
  MenuWindow& w = shown<MenuWindow>();
  // The cast relies on the form's window being a view::FormWindow, which owns the menu bar.
  QMenuBar* bar() { return static_cast<view::FormWindow*>(window(w))->menuBar(); }
  // Captions match by prefix because the bar appends the shortcut after a tab ("Öffnen\tF11");
  // findChildren also searches the drop-down menus; nullptr when nothing matches.
  QAction* entry(const Control& item) {
    for (QAction* action : bar()->findChildren<QAction*>())
      if (action->text().startsWith(QString::fromStdU16String(item.rawCaption()))) return action;
    return nullptr;
  }
};

TEST_F(MenuBarTest, TheBarShowsTheItemsInOrderWithAccessKeysSeparatorsAndShortcuts) {
  ASSERT_NE(bar(), nullptr);
  EXPECT_FALSE(bar()->isNativeMenuBar()) << "drawn in the window, not on the desktop";
  QStringList onBar;
  for (QAction* action : bar()->actions()) onBar << action->text();
  EXPECT_EQ(onBar, (QStringList{"&Datei", "&Optionen", "Punkt"}));
  QStringList inDatei;
  // Separators carry no text, so they are written as "-" to compare with the captions.
  for (QAction* action : entry(w.mnuDatei)->menu()->actions())
    inDatei << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(inDatei, (QStringList{"Öffnen\tF11", "-", "Beenden"}));
}

TEST_F(MenuBarTest, TheClientAreaLiesBelowTheBarWhichTheOuterHeightCounts) {
  const int barHeight = bar()->height();
  ASSERT_GT(barHeight, 0);
  // The runtime counts the bar's height in twips, so its outer height includes the bar.
  EXPECT_EQ(rt.menuBarTwips(), view.units().twipsOf(barHeight));
  EXPECT_EQ(widget(w, "Farbe")->y(), barHeight) << "a control at the client's top";
  // clientHeight 3000 twips is 200 pixels at the 15 twips per pixel these expectations imply, and
  // the bar adds its own height on top.
  EXPECT_EQ(window(w)->height(), 200 + barHeight);
  const QRect frame = window(w)->frameGeometry();
  EXPECT_EQ(view.units().pixels(w.height()), frame.height());

  // A click at (300, barHeight + 100) in the window is (300, 100) in the client area, which is
  // 4500 by 1500 twips.
  click(window(w), QPoint(300, barHeight + 100));
  EXPECT_EQ(w.events, (std::vector<std::string>{"Form_MouseDown 4500 1500"}))
      << "the background reports points of the client area";
  QtWindowSystem windows(view);
  const QPoint corner = window(w)->mapToGlobal(QPoint(0, barHeight));
  // clientToScreen(0, 0) is the client's top-left corner, which lies below the bar and not at the
  // window's origin.
  EXPECT_EQ(windows.clientToScreen(w, 0, 0), std::make_pair(corner.x(), corner.y()));
}

TEST_F(MenuBarTest, ChoosingAnEntryRunsItsClickAndTheMarksAreTheRuntimes) {
  entry(w.Oeffnen)->trigger();
  entry(w.Punkt)->trigger();
  EXPECT_EQ(w.events, (std::vector<std::string>{"Oeffnen_Click", "Punkt_Click"}));

  QAction* mitTon = entry(w.MitTon);
  ASSERT_TRUE(mitTon->isCheckable());
  EXPECT_TRUE(mitTon->isChecked());
  // trigger runs MitTon.Click, which clears the item; the action's check then shows the runtime's
  // state.
  mitTon->trigger();
  EXPECT_FALSE(w.MitTon.checked());
  EXPECT_FALSE(mitTon->isChecked());
  // Setting the mark inside rt.run must reach the action without any menu input.
  rt.run([&] { w.MitTon.setChecked(true); });
  EXPECT_TRUE(mitTon->isChecked()) << "the mark follows the item when code sets it";

  QAction* kurz = entry(w.Kurz);
  EXPECT_TRUE(kurz->isCheckable()) << "beside a marked item, the place for a mark";
  // Kurz.Click logs but sets no mark, so the check the action toggles on its own must not remain.
  kurz->trigger();
  EXPECT_FALSE(kurz->isChecked()) << "a click that sets no mark leaves none";
}

// Alt with a letter goes to the window's controls first; what none takes opens the bar's menu.
TEST_F(MenuBarTest, AltKeysThatNoControlTakesAndF10OpenTheBarsMenus) {
  // The button takes Alt+F, so no bar entry becomes active.
  press(w, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(w.events, (std::vector<std::string>{"Farbe_Click"}));
  EXPECT_EQ(bar()->activeAction(), nullptr);

  press(w, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(bar()->activeAction(), entry(w.mnuOptionen));
  EXPECT_TRUE(entry(w.mnuOptionen)->menu()->isVisible());
  // The open menu is closed and events are settled, so F10 starts from a closed bar.
  entry(w.mnuOptionen)->menu()->hide();
  settle();

  press(w, Qt::Key_F10);
  EXPECT_EQ(bar()->activeAction(), entry(w.mnuDatei));
  EXPECT_TRUE(entry(w.mnuDatei)->menu()->isVisible());
}

TEST_F(MenuBarTest, ThePressesOnTheBarAreNotTheWindowsBackground) {
  // Clicking Punkt on the bar must log only Punkt_Click and no Form_MouseDown.
  QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->actionGeometry(entry(w.Punkt)).center());
  EXPECT_EQ(w.events, (std::vector<std::string>{"Punkt_Click"}));
}

}  // namespace
}  // namespace qkv::testing
