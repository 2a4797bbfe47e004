// The Morse chat as its user meets it in the real view: the one-button key keyed with the mouse,
// hover help over the message display.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "view/form_window.h"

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
  QMenuBar* bar() {
    return static_cast<view::FormWindow*>(program.view.windowOf(*chat))->menuBar();
  }
  QAction* onBar(const char* text) {
    for (QAction* action : bar()->actions())
      if (action->text() == QString::fromUtf8(text)) return action;
    return nullptr;
  }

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

TEST_F(MorseChatView, TheMenuBarActsAndItsMarksFollowTheBoxes) {
  ASSERT_NE(bar(), nullptr);
  QStringList entries;
  for (QAction* action : bar()->actions()) entries << action->text();
  EXPECT_EQ(entries,
            (QStringList{"&Datei", "&Chat", "&Focus", "&Optionsfelder", " + ", "Punkt", "Strich",
                         "Leerzeichen", "S&enden", " + ", "L&isten", "&Geschwindichkeit"}));

  onBar("Strich")->trigger();
  onBar("Punkt")->trigger();
  EXPECT_EQ(chat->Text12.text(), u"-.");

  QAction* mitTon = nullptr;
  for (QAction* action : onBar("&Optionsfelder")->menu()->actions())
    if (action->text().startsWith("Mit-Ton")) mitTon = action;
  ASSERT_NE(mitTon, nullptr);
  EXPECT_EQ(mitTon->text(), "Mit-Ton, bei Punkt oder Strich Eingabe\tStrg+F");
  EXPECT_TRUE(mitTon->isChecked());
  program.rt.run([&] { chat->Check1.setValue(0); });
  EXPECT_FALSE(mitTon->isChecked()) << "the mark follows the box";
  mitTon->trigger();
  EXPECT_EQ(chat->Check1.value(), 1) << "and the box the menu";
  EXPECT_TRUE(mitTon->isChecked());
}

// Alt+F stays with "< &Farbe"; "&Focus" opens from the bar.
TEST_F(MorseChatView, AltFTicksTheColourBoxWhileF10AndTheArrowsReachTheFocusMenu) {
  QTest::keyClick(handle(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(chat->Check5.value(), 1);
  EXPECT_EQ(bar()->activeAction(), nullptr);

  QTest::keyClick(handle(), Qt::Key_F10);
  EXPECT_EQ(bar()->activeAction(), onBar("&Datei"));
  QMenu* datei = onBar("&Datei")->menu();
  QTest::keyClick(datei, Qt::Key_Right);
  QTest::keyClick(onBar("&Chat")->menu(), Qt::Key_Right);
  EXPECT_EQ(bar()->activeAction(), onBar("&Focus"));
  EXPECT_TRUE(onBar("&Focus")->menu()->isVisible());
}

}  // namespace
}  // namespace qkv::testing
