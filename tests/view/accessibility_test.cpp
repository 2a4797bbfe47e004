// What a screen reader does to the controls goes the way of the user's click, through the runtime;
// what it hears of them: windows as frames or dialogs, a list's entries focused and showing only
// while the list is, and focusable only what Tab reaches.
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

bool showing(const QAccessible::State& state) {
  return !state.invisible && !state.offscreen;
}

struct Dialog : Form {
  static constexpr const char* kName = "Dialog";
  Dialog() : Form(kName, {.caption = u"Frage", .border = BorderStyle::FixedDialog}) {}
  std::vector<std::string> events;
};

TEST_F(AccessibilityTest, AWindowIsAFrameAndAFixedDialogADialog) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window(w));
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Schaufenster");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window(shown<Dialog>()))->role(),
            QAccessible::Dialog);
}

TEST_F(AccessibilityTest, AListsEntryIsFocusedOnlyWhileTheListHasTheFocus) {
  auto& w = shown<Showcase>();
  rt.run([&] {
    w.List1.setListIndex(1);
    w.Save.setFocus();
  });
  settle();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget(w, "List1"));
  ASSERT_GE(list->childCount(), 3);
  QAccessibleInterface* chosen = list->child(1);
  EXPECT_EQ(chosen->text(QAccessible::Name), "zwei");
  EXPECT_TRUE(chosen->state().selected);
  EXPECT_FALSE(chosen->state().focused) << "the focus is on the button";
  EXPECT_EQ(list->child(1), chosen) << "one interface per entry";
  EXPECT_EQ(list->indexOfChild(chosen), 1);
  EXPECT_EQ(chosen->parent(), list);
  rt.run([&] { w.List1.setFocus(); });
  settle();
  EXPECT_TRUE(chosen->state().focused);
  EXPECT_FALSE(list->child(0)->state().focused);
}

TEST_F(AccessibilityTest, TheEntriesOfAHiddenOrOutsideListAreNotShowing) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget(w, "List1"));
  EXPECT_TRUE(showing(list->child(0)->state()));
  QAccessibleInterface* dropDown =
      QAccessible::queryAccessibleInterface(widget(w, "Combo1"))->child(0);
  ASSERT_NE(dropDown, nullptr);
  ASSERT_GE(dropDown->childCount(), 1);
  EXPECT_FALSE(showing(dropDown->child(0)->state())) << "the combo box's list is closed";
  rt.run([&] { w.List1.setVisible(false); });
  settle();
  EXPECT_FALSE(showing(list->child(0)->state())) << "hidden";
  rt.run([&] {
    w.List1.setVisible(true);
    w.List1.setTop(9000);
  });
  settle();
  EXPECT_FALSE(showing(list->child(0)->state())) << "below the window";
}

TEST_F(AccessibilityTest, OnlyWhatTabReachesIsFocusable) {
  auto& w = shown<Showcase>();
  auto focusable = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(widget(w, name))->state().focusable;
  };
  EXPECT_TRUE(focusable("Save"));
  EXPECT_TRUE(focusable("Text1"));
  rt.run([&] {
    w.Save.setTabStop(false);
    w.Text1.setEnabled(false);
  });
  EXPECT_FALSE(focusable("Save"));
  EXPECT_FALSE(focusable("Text1"));
  EXPECT_FALSE(focusable("Label1")) << "a label never takes the focus";
}

}  // namespace
}  // namespace qkv::testing
