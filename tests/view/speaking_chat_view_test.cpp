// The speaking chat as its user meets it in the real view: its buttons drawn white, and yellow
// while the pointer is over one, until the pointer crosses the frame around them.
#include <QTest>
#include <QWindow>

#include "all_windows_fixture.h"
#include "button_face.h"
#include "chat/speaking_chat.h"

namespace qkv::testing {
namespace {

struct SpeakingChatView : ::testing::Test {
  SpeakingChatView() {
    program.rt.run([&] {
      chat = &program.rt.form<vergleich>();
      chat->show();
      // The focus mark tints a button's face; it rests in the message box here.
      chat->Text5.setFocus();
    });
    QCoreApplication::processEvents();
  }

  QWidget* widgetOf(Control& control) { return program.view.widgetOf(control); }
  QPoint inWindow(QWidget* widget, QPoint point) { return widget->mapTo(widget->window(), point); }
  void moveTo(QPoint point) {
    QTest::mouseMove(program.view.windowOf(*chat)->windowHandle(), point);
    QCoreApplication::processEvents();
  }
  // Whether the face shows the colour rather than the system's button face.
  ::testing::AssertionResult shows(Button& button, const QColor& colour) {
    return showsColour(*widgetOf(button), colour, button.fullName());
  }

  ViewedProgram program;
  vergleich* chat = nullptr;
};

TEST_F(SpeakingChatView, TheButtonsAreWhiteAndTurnYellowUnderThePointer) {
  Button* buttons[] = {&chat->Command12, &chat->Command18, &chat->Command19, &chat->Command10};
  for (Button* button : buttons) EXPECT_TRUE(shows(*button, Qt::white));

  for (Button* button : buttons) {
    QWidget* widget = widgetOf(*button);
    moveTo(inWindow(widget, widget->rect().center()));
    EXPECT_TRUE(shows(*button, Qt::yellow));
  }
  // The frame's free area in its lower right corner.
  QWidget* frame = widgetOf(chat->Frame1);
  moveTo(inWindow(frame, QPoint(frame->width() - 3, frame->height() - 3)));
  for (Button* button : buttons) EXPECT_TRUE(shows(*button, Qt::white));
}

}  // namespace
}  // namespace qkv::testing
