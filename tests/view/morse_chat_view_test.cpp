// The Morse chat as its user meets it in the real view: the one-button key keyed with the mouse,
// hover help over the message display, the message count's name for a screen reader, and its
// looks as its tables draw them: a menu bar that shows every entry, "< &Farbe" as a toggle button,
// the flash line as one solid line.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QImage>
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
  std::string focused() {
    Control* control = program.rt.focused();
    return control ? control->fullName() : "nothing";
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

// A fresh chat rests its focus on the Morse key: Enter after keying on the keyboard keeps the
// message and the window, while "Ende", reached by Tab, still closes it with Enter.
TEST_F(MorseChatView, EnterInAFreshChatKeepsTheMessageAndClosesOnlyFromEnde) {
  EXPECT_EQ(focused(), "Command33");
  for (char sign : {'.', '-', '.'}) QTest::keyClick(handle(), sign);
  QTest::keyClick(handle(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_TRUE(program.rt.isOpen<chatkv>());
  EXPECT_EQ(chat->Text12.text(), u".-.");
  EXPECT_EQ(focused(), "Command33");

  QTest::keyClick(handle(), Qt::Key_Tab);
  EXPECT_EQ(focused(), "Command44");
  QTest::keyClick(handle(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(program.rt.isOpen<chatkv>());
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

// All twelve entries stand on the bar within the window's width; none hides behind "»".
TEST_F(MorseChatView, TheMenuBarShowsAllTwelveEntries) {
  ASSERT_EQ(bar()->actions().size(), 12);
  for (QAction* action : bar()->actions()) {
    const QRect place = bar()->actionGeometry(action);
    EXPECT_FALSE(place.isEmpty()) << action->text().toStdString();
    EXPECT_LE(place.right(), bar()->width() - 1) << action->text().toStdString();
  }
  auto* more = bar()->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
  EXPECT_TRUE(!more || !more->isVisible()) << "no \"»\" for entries that do not fit";
}

// "< &Farbe" is a check box drawn as a toggle button: a button face, pressed in while ticked, no
// tick square beside its caption.
TEST_F(MorseChatView, TheColourBoxIsAToggleButton) {
  auto* box = qobject_cast<QAbstractButton*>(widgetOf(chat->Check5));
  ASSERT_NE(box, nullptr);
  auto raisedFace = box->grab().toImage();
  program.rt.run([&] { chat->Check5.setValue(1); });
  QCoreApplication::processEvents();
  auto pressedFace = box->grab().toImage();
  EXPECT_NE(raisedFace, pressedFace) << "ticked, the button is drawn pressed in";
  // No tick square: the left end of the button, where a check box draws its square, looks as
  // its right end does, the button's face on either side of the centred caption.
  const int middle = raisedFace.height() / 2, right = raisedFace.width() - 1;
  for (int x = 2; x < 8; ++x)
    EXPECT_EQ(raisedFace.pixelColor(x, middle), raisedFace.pixelColor(right - x, middle))
        << "at " << x;
}

// The flash line is one line four pixels thick, drawn solid across its whole height.
TEST_F(MorseChatView, TheFlashLineIsOneSolidLine) {
  program.rt.run([&] { chat->Line16.setVisible(true); });
  QCoreApplication::processEvents();
  QWidget* line = widgetOf(chat->Line16);
  ASSERT_EQ(line->height(), 4);
  QWidget* window = line->window();
  const QImage drawn =
      window->grab(QRect(line->mapTo(window, QPoint(0, 0)), line->size())).toImage();
  for (int y = 0; y < drawn.height(); ++y)
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, y), QColor(0, 0, 128)) << "row " << y;
}

// The count of messages is called by its label "Mitteilungen:" at its left, also while a playback
// writes each sign's name into the label now standing at its right.
TEST_F(MorseChatView, TheMessageCountIsCalledByItsLabelWhileTheSignsNamesChangeBesideIt) {
  for (const char16_t* sign : {u"Code", u"Punkt", u"Strich", u"Nick:"}) {
    program.rt.run([&] { chat->Label6.setCaption(sign); });
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widgetOf(chat->Text3))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Mitteilungen:")
        << toUtf8(sign);
  }
}

}  // namespace
}  // namespace qkv::testing
