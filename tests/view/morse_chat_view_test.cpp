// The Morse chat as its user meets it in the real view: the one-button key keyed with the mouse,
// hover help over the message display.
#include <QTest>
#include <QWindow>

#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "frame/help_window.h"

namespace qkv::testing {
namespace {

struct MorseChatView : ::testing::Test {
  MorseChatView() {
    program.rt.run([&] {
      chat = &program.rt.form<chatkv>();
      chat->show();
    });
    QCoreApplication::processEvents();
  }

  QWidget* widgetOf(Control& control) { return program.view.widgetOf(control); }
  // The point of the control's centre in its window.
  QPoint centreOf(Control& control) {
    QWidget* widget = widgetOf(control);
    return widget->mapTo(widget->window(), widget->rect().center());
  }
  QWindow* handle() { return program.view.windowOf(*chat)->windowHandle(); }

  ViewedProgram program;
  chatkv* chat = nullptr;
};

// The key's first click hides its picture and uncovers the second one under the pointer; the
// second press, quick as a double click, lands there and turns the dot into a dash.
TEST_F(MorseChatView, AQuickDoubleClickOnTheOneButtonKeyKeysADash) {
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf(chat->Picture7));
  QCoreApplication::processEvents();
  EXPECT_EQ(chat->Text12.text(), u"-");
  EXPECT_TRUE(chat->Picture7.visible());
}

// The message display is disabled while it shows the message: the mouse over it reaches the label
// that lies under it, which writes its sentence.
TEST_F(MorseChatView, HoveringTheDisabledMessageDisplayWritesTheSentenceOfTheLabelUnderIt) {
  ASSERT_FALSE(chat->Text16.enabled());
  QTest::mouseMove(handle(), centreOf(chat->Text16));
  QCoreApplication::processEvents();
  EXPECT_EQ(program.rt.form<hilfe1>().HLabel1.caption(),
            u"Ihre Morse-Codes Mitteilung : Kann mit 5 Leerzeichen oder mit Klick auf [Senden] "
            u"gesendet werden. Oder mit der Enter-Taste!");
}

}  // namespace
}  // namespace qkv::testing
