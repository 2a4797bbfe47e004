// The Morse window's letter panel in the real view: the letter box takes the clicks meant for it.
#include <QTest>
#include <QWindow>

#include "all_windows_fixture.h"
#include "morse/morse_window.h"

namespace qkv::testing {
namespace {

// The keypad's working buttons lie below the panel, where a click on the letter must not run them:
// their click would move the focus into the hidden keypad box and swallow what the user types.
TEST(LetterPanelView, AClickOnTheLetterBoxReachesItWhereTheKeypadsButtonsLieBelow) {
  ViewedProgram program;
  morse* window = nullptr;
  program.rt.run([&] {
    window = &program.rt.form<morse>();
    window->show();
    window->brief.press();  // opens the letter panel
  });
  QCoreApplication::processEvents();
  QWidget* shown = program.view.windowOf(*window);
  for (Button* below : {&window->Command4, &window->versch}) {
    SCOPED_TRACE(below->name());
    program.rt.run([&] { window->brief.setFocus(); });
    QWidget* button = program.view.widgetOf(*below);
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(shown, button->rect().center()));
    EXPECT_EQ(program.rt.focused(), &window->Text7);
  }
}

}  // namespace
}  // namespace qkv::testing
