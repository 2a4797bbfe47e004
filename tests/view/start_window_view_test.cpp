// The start window as its user sees it: "&Hilfe Beschreibung [Alt+H]" in its orange, also under
// the pointer and with the focus, as the program's other graphical buttons show their colours.
#include <QTest>
#include <QWindow>

#include "all_windows_fixture.h"
#include "button_face.h"
#include "frame/start_window.h"

namespace qkv::testing {
namespace {

TEST(StartWindowView, TheHelpBrowsersButtonIsOrangePlainUnderThePointerAndFocused) {
  ViewedProgram program;
  Form1& start = shownWindow<Form1>(program);
  QWidget* button = program.view.widgetOf(start.Command16);
  const QColor orange(0xFF, 0xC0, 0x80);
  auto face = [&](QPalette::ColorGroup group) {
    return button->palette().color(group, QPalette::Button).name().toStdString();
  };
  EXPECT_EQ(face(QPalette::Active), "#ffc080");
  EXPECT_EQ(face(QPalette::Inactive), "#ffc080") << "also while another window has the keyboard";
  EXPECT_TRUE(showsColour(*button, orange, "plain"));

  QTest::mouseMove(program.view.windowOf(start)->windowHandle(),
                   button->mapTo(button->window(), button->rect().center()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->underMouse());
  EXPECT_TRUE(showsColour(*button, orange, "under the pointer"));

  const QColor unfocused = faceOf(*button);
  program.rt.run([&] { start.Command16.setFocus(); });
  QCoreApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  EXPECT_TRUE(showsColour(*button, orange, "focused"));
  EXPECT_NE(faceOf(*button), unfocused) << "the focus tints the face";
}

}  // namespace
}  // namespace qkv::testing
