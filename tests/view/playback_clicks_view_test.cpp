// Clicks on the Morse window's buttons while a text plays: every step of the playback hands the
// keyboard focus to the token list, and a click pressed before a step and released after it is
// still the click the user made. For a user of the mouse alone, "Stop [F3]" is the one way to end
// a long text.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <functional>

#include "all_windows_fixture.h"
#include "morse/morse_window.h"

namespace qkv::testing {
namespace {

constexpr const char16_t* kTwentyE = u"eeeeeeeeeeeeeeeeeeee";

struct PlaybackClicksView : ::testing::Test {
  PlaybackClicksView() {
    std::ofstream(program.programFolder / "mco") << "<html>";
    program.rt.run([] { MorseWindowLayout(AudioLayout); });
    program.rt.advance(1);
    player = &program.rt.form<morse>();
    program.view.windowOf(*player)->activateWindow();
    QCoreApplication::processEvents();
  }

  // Twenty "e" played from Start on; the moment Start was pressed.
  double play() {
    const double started = program.now();
    program.rt.run([&] {
      player->Text14.setText(kTwentyE);
      player->Text14.setSelStart(20);
      player->Command19.press();
    });
    return started;
  }
  // An ordinary click of the left button on the control: pressed at that moment of a playback's
  // waits, released a tenth of a second later, as the window system brings them. The release
  // notes whether the program had moved the focus away from the button meanwhile.
  void clickAt(double pressed, Control& control) {
    QWidget* widget = program.view.widgetOf(control);
    QWindow* handle = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    program.backend.arrive(toMicros(pressed),
                           [=] { QTest::mousePress(handle, Qt::LeftButton, {}, at); });
    program.backend.arrive(toMicros(pressed + 0.1), [=, this] {
      focusMovedMeanwhile = QApplication::focusWidget() != widget;
      QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    });
  }
  // The dots heard from that moment on.
  int dotsSince(double from) {
    int dots = 0;
    for (const auto& entry : program.rt.log().of("sound"))
      if (entry.time >= from && entry.detail == u"punkt") ++dots;
    return dots;
  }

  ViewedProgram program;
  morse* player = nullptr;
  bool focusMovedMeanwhile = false;
};

TEST_F(PlaybackClicksView, StopClickedDuringAPlaybackEndsItAfterTheSignThatSounds) {
  const double started = play();
  clickAt(started + 1.42, player->Command18);
  program.rt.advance(8);
  ASSERT_TRUE(focusMovedMeanwhile) << "a step moved the focus while the button was held";
  EXPECT_EQ(dotsSince(started + 1.52 + 0.2), 0) << "the playback ran on";
  EXPECT_LT(dotsSince(started), 20);
}

TEST_F(PlaybackClicksView, StartClickedDuringAPlaybackPlaysTheTextAgainFromItsFirstSign) {
  const double started = play();
  clickAt(started + 1.42, player->Command19);
  program.rt.advance(12);
  ASSERT_TRUE(focusMovedMeanwhile);
  EXPECT_EQ(dotsSince(started + 1.52), 20);
}

TEST_F(PlaybackClicksView, XClickedDuringAPlaybackEndsItAndClosesTheWindow) {
  const double started = play();
  clickAt(started + 1.42, player->Command12);
  program.rt.advance(8);
  ASSERT_TRUE(focusMovedMeanwhile);
  EXPECT_FALSE(program.rt.isOpen<morse>());
  EXPECT_EQ(dotsSince(started + 1.52 + 0.2), 0);
}

TEST_F(PlaybackClicksView, AStyleClickedDuringAPlaybackIsChosen) {
  for (int style : {0, 2, 4}) {
    SCOPED_TRACE(style);
    const double started = play();
    clickAt(started + 1.42, player->Option7[style]);
    program.rt.advance(2);
    ASSERT_TRUE(focusMovedMeanwhile);
    EXPECT_TRUE(player->Option7[style].value());
    program.rt.run([&] {
      player->Command18.press();
      player->Option7[7].setValue(true);  // back to "Normal." for the next
    });
    program.rt.advance(4);
  }
}

}  // namespace
}  // namespace qkv::testing
