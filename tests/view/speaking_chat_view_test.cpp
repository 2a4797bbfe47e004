// The speaking chat as its user meets it in the real view: its buttons drawn white, and yellow
// while the pointer is over one, until the pointer crosses the frame around them.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "all_windows_fixture.h"
#include "chat/speaking_chat.h"

namespace qkv::testing {
namespace {

double distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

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
  // The face as drawn, shaded from top to bottom by the style: the mean of a column just inside
  // the left edge, where no caption reaches.
  QColor faceOf(Button& button) {
    QWidget* widget = widgetOf(button);
    const QImage face = widget->grab().toImage();
    int red = 0, green = 0, blue = 0, rows = 0;
    for (int y = 2; y < face.height() - 2; ++y, ++rows) {
      const QColor pixel = face.pixelColor(3, y);
      red += pixel.red();
      green += pixel.green();
      blue += pixel.blue();
    }
    return QColor(red / rows, green / rows, blue / rows);
  }
  // Whether the face shows the colour rather than the system's button face.
  ::testing::AssertionResult shows(Button& button, const QColor& colour) {
    const QColor face = faceOf(button);
    const QColor system = QApplication::palette().color(QPalette::Button);
    if (distance(face, colour) < distance(face, system)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << button.fullName() << " is drawn " << face.name().toStdString() << ", not "
           << colour.name().toStdString();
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
