// The tray window: the icon's menu and the program's end through "Ende".
#include "frame/tray_window.h"
#include "accessories/clipboard_monitor.h"
#include "launch_fixture.h"

namespace qkv {
namespace {

struct TrayWindowTest : testing::LaunchFixture {
  void choose(TextView caption) {
    for (const TrayMenuEntry& entry : fakes.tray.menu)
      if (entry.caption == caption) return entry.chosen();
    ADD_FAILURE() << "no tray item " << toUtf8(Text(caption));
  }
  // What the end did to the outside world, in order.
  std::vector<std::string> endSteps() {
    std::vector<std::string> steps;
    for (const LogEntry& entry : rt.log().entries())
      if (entry.channel == "desktop" || entry.channel == "display" || entry.channel == "tray" ||
          entry.channel == "step")
        steps.push_back(entry.channel + " " + toUtf8(entry.detail));
    return steps;
  }
  void markMonitorEnd() {
    Zwischablage& monitor = rt.form<Zwischablage>();
    monitor.Command1.Click = [this, old = monitor.Command1.Click] {
      rt.log().record("step", u"monitor ends");
      old();
    };
  }
};

TEST_F(TrayWindowTest, TheMenuInItsOrder) {
  std::vector<std::string> captions;
  for (const TrayMenuEntry& entry : fakes.tray.menu) captions.push_back(toUtf8(entry.caption));
  EXPECT_EQ(
      captions,
      (std::vector<std::string>{
          "Hilfe-Fenster:", "Start Fenster:", "-",
          "Zwischenablage überwachen:", "Zwischen-Ablage-Sprechen:", "Zwischen-Ablage-Morsen:", "-",
          "Morsen+Sprechen:", "Im Diktier Modus Morsen:", "2 Kanal-Morsen:", "Morsen-Audio:", "-",
          "eMail schreiben:", "Sprechender-Chat:", "Morse-Chat:", "-", "Maus Tastatur:", "-",
          "Ende"}));
  EXPECT_FALSE(rt.form<zeichen>().visible());
  EXPECT_FALSE(rt.form<zeichen>().mnBar.visible()) << "the menu lives on the icon";
}

TEST_F(TrayWindowTest, EndWithoutAMonitor) {
  rt.run([&] { start().ChangeScreenResolution(800, 600); });
  rt.log().clear();
  choose(u"Ende");
  EXPECT_TRUE(quit);
  EXPECT_FALSE(rt.isOpen<Zwischablage>()) << "no monitor made just to end it";
  EXPECT_FALSE(fakes.tray.present());
  EXPECT_EQ(endSteps(), (std::vector<std::string>{"desktop show", "display restore", "tray remove",
                                                  "tray remove", "step end"}));
}

// The desktop and the screen first, then the clipboard watch, then the icon, then the end. The
// desktop is shown twice (the box unticked, then the exit's own step); the watch's end is pressed
// again from inside by the Morse window's clipboard box.
TEST_F(TrayWindowTest, EndWithAnOpenMonitorInOrder) {
  rt.run([] { form<Form1>().Label6.userClick(); });  // clipboard Morse: monitor and Morse window
  rt.run([&] {
    start().Check3.setValue(1);
    start().ChangeScreenResolution(800, 600);
  });
  markMonitorEnd();
  rt.log().clear();
  choose(u"Ende");
  EXPECT_TRUE(quit);
  EXPECT_EQ(endSteps(), (std::vector<std::string>{"desktop show", "desktop show", "display restore",
                                                  "step monitor ends", "step monitor ends",
                                                  "tray remove", "tray remove", "step end"}));
  EXPECT_FALSE(fakes.tray.present());
}

TEST_F(TrayWindowTest, OnlyTheProgramOrTheSessionEndTakeTheIcon) {
  zeichen& tray = rt.form<zeichen>();
  bool closed = true;
  rt.run([&] { closed = tray.unload(UnloadMode::ControlMenu); });
  EXPECT_FALSE(closed);
  EXPECT_TRUE(rt.isOpen<zeichen>());
  EXPECT_TRUE(fakes.tray.present());
  rt.run([&] { closed = rt.form<zeichen>().unload(UnloadMode::AppWindows); });
  EXPECT_TRUE(closed);
  EXPECT_FALSE(fakes.tray.present());
}

// Closing the tray window switches off the letter-gap beep of an open Morse window, and makes no
// Morse window for it.
TEST_F(TrayWindowTest, TheCloseTouchesTheMorseWindowOnlyWhenOpen) {
  rt.run([] { form<zeichen>().unload(); });
  EXPECT_FALSE(rt.isOpen<morse>());
  rt.run([] {
    form<morse>().Check3.setValue(1);
    form<zeichen>().unload();
  });
  EXPECT_EQ(rt.form<morse>().Check3.value(), 0);
}

}  // namespace
}  // namespace qkv
