// The focus that the window system hands a window goes through the runtime: a window activated by
// it (at its first showing, when the user turns to it, when the window in front of it closes)
// takes the focus the runtime gives, on a control the user sees, and Qt's own choice, the first
// button of its focus chain, never holds it. A button below the start window's edge is such a
// button: Space or Enter on it would end the program.
#include <QApplication>
#include <QTest>

#include "all_windows_fixture.h"
#include "chat/speaking_chat.h"
#include "frame/start_window.h"

namespace qkv::testing {
namespace {

struct WindowFocusTest : ::testing::Test {
  // The start window as the program comes up, turned to as the window system does.
  Form1& started() {
    program.rt.run([] { showStartWindow(); });
    program.rt.advance(0);
    Form1& start = program.rt.form<Form1>();
    activate(start);
    return start;
  }
  void activate(Form& form) {
    program.view.windowOf(form)->activateWindow();
    QCoreApplication::processEvents();
  }
  void press(Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(program.view.windowOf(form)->windowHandle(), key, modifiers);
    program.rt.advance(0.1);
  }
  // Qt's focus is the runtime's, on a control of that window that the user sees.
  void expectFocusSeenIn(Form& form) {
    Control* focused = program.rt.focused();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(&focused->owner(), &form);
    ASSERT_TRUE(focused->seen()) << focused->name();
    ASSERT_EQ(QApplication::focusWidget(), program.view.widgetOf(*focused))
        << "Qt holds the focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
  }

  ViewedProgram program;
};

TEST_F(WindowFocusTest, AFreshStartHasTheFocusWhereTheUserSeesItAndSpaceOrEnterEndNothing) {
  Form1& start = started();
  ASSERT_NO_FATAL_FAILURE(expectFocusSeenIn(start));
  press(start, Qt::Key_Space);
  press(start, Qt::Key_Return);
  EXPECT_FALSE(program.rt.ended());
}

// Alt+S leaves the focus on the button below the edge that lends the chat link its key; when the
// chat closes with Esc and the start window is active again, the focus comes back to where the
// user sees it.
TEST_F(WindowFocusTest, AWindowClosedWithEscGivesTheFocusBackToAControlTheUserSees) {
  Form1& start = started();
  press(start, Qt::Key_S, Qt::AltModifier);
  auto& chat = program.rt.form<vergleich>();
  ASSERT_TRUE(chat.visible());
  activate(chat);
  press(chat, Qt::Key_Escape);
  ASSERT_FALSE(program.rt.isOpen<vergleich>() && program.rt.form<vergleich>().visible());
  activate(start);
  ASSERT_NO_FATAL_FAILURE(expectFocusSeenIn(start));
  press(start, Qt::Key_Space);
  EXPECT_FALSE(program.rt.isOpen<vergleich>() && program.rt.form<vergleich>().visible())
      << "Space pressed the hidden chat button again";
}

// The focused control hidden with nothing left to take the focus: the window holds it itself.
TEST_F(WindowFocusTest, AWindowWithNoControlToFocusHoldsTheFocusItself) {
  Form1& start = started();
  program.rt.run([&] {
    for (Control* control : start.controls())
      if (control && control->canTakeFocus() && control->tabStop()) control->setVisible(false);
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(program.rt.focused(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), program.view.windowOf(start));
}

}  // namespace
}  // namespace qkv::testing
