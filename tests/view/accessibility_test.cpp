// What a screen reader does to the controls goes the way of the user's click, through the runtime.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>

#include "view_fixture.h"

namespace qkv::testing {
namespace {

using AccessibilityTest = ViewFixture;

QAccessibleActionInterface* actions(QWidget* widget) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
  return item ? item->actionInterface() : nullptr;
}

TEST_F(AccessibilityTest, ToggleAndPressAreTheUsersClick) {
  struct Case {
    const char* control;
    QString action;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // A user's click unticks a greyed box; Qt's own toggle would tick it.
      {"Check1", QAccessibleActionInterface::toggleAction(), {"Check1_Click 0"}},
      {"Option7(1)", QAccessibleActionInterface::toggleAction(), {"Option7_Click 1"}},
      {"Label1", QAccessibleActionInterface::pressAction(), {"Label1_Click"}},
      {"Save", QAccessibleActionInterface::pressAction(), {"Save_Click"}},
  };
  for (const Case& c : cases) {
    auto& w = shown<Showcase>();
    QAccessibleActionInterface* control = actions(widget(w, c.control));
    ASSERT_NE(control, nullptr) << c.control;
    EXPECT_TRUE(control->actionNames().contains(c.action)) << c.control;
    control->doAction(c.action);
    EXPECT_EQ(w.events, c.events) << c.control;
  }
  EXPECT_EQ(widget<QCheckBox>(rt.form<Showcase>(), "Check1")->checkState(), Qt::Unchecked);
  EXPECT_EQ(rt.form<Showcase>().Check1.value(), 0);
}

TEST_F(AccessibilityTest, FocusingAControlIsTheRuntimesFocus) {
  auto& w = shown<Showcase>();
  rt.run([&] { w.Save.setFocus(); });
  w.events.clear();
  actions(widget(w, "Memo"))->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_TRUE(w.Memo.hasFocus());
  EXPECT_EQ(w.events, std::vector<std::string>{"Memo_GotFocus"});
}

TEST_F(AccessibilityTest, ALabelThatReactsIsAButtonAndAFocusedOneOutsideTheWindowIsNotShowing) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(widget(w, "Label1"));
  EXPECT_EQ(label->role(), QAccessible::Button);
  EXPECT_EQ(label->text(QAccessible::Name), "Name:");
  rt.run([&] { w.Outside.setFocus(); });
  settle();
  QAccessibleInterface* outside = QAccessible::queryAccessibleInterface(widget(w, "Outside"));
  EXPECT_TRUE(outside->state().focused);
  EXPECT_TRUE(outside->state().offscreen);
  EXPECT_EQ(outside->text(QAccessible::Name), "Außen");
}

}  // namespace
}  // namespace qkv::testing
