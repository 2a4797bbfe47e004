// The help browser's start: the greeting, the voice check on the speech page, and the focus on
// "Weiter >>" ten seconds after the start.
#include "wegweiser_fixture.h"

namespace qkv {
namespace {

using Strings = std::vector<std::string>;
using StartTest = testing::WegweiserFixture;

TEST_F(StartTest, WithAVoiceTheCheckShowsItsNameAndPlaysNothing) {
  auto& w = start();
  // Each cue carries the second at which it played on the virtual clock.
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "weiter@10"}));
  EXPECT_EQ(w.Text2.text(), u"German");
  EXPECT_FALSE(w.Command4.enabled());
  EXPECT_EQ(w.Command4.caption(), u"Stimme ist OK!");
  EXPECT_EQ(logged("speech"), (Strings{"voice query", "voice query"})) << "erkennung twice";
  // The first voice query runs five seconds after the load, not at once.
  EXPECT_EQ(rt.log().of("speech").front().time, 5.0);
  EXPECT_EQ(focusName(), "Command8");
  EXPECT_FALSE(w.Command10.visible());
  EXPECT_TRUE(w.Frame2.visible());
  EXPECT_FALSE(w.Browser.visible());
}

TEST_F(StartTest, WithoutAVoiceTheInstallSoundComesFiveSecondsAfterTheLoad) {
  fakes.speech.installedGermanVoice.clear();
  std::string statusAt4999;
  // Scheduled before the start, this snapshot of the status fires just before the five-second
  // check, so it shows the text that the check replaces.
  rt.loop().schedule(toMicros(4.999), [&] { statusAt4999 = toUtf8(window().Text2.text()); });
  auto& w = start();
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "WebSpeech4install@5", "weiter@10"}));
  EXPECT_EQ(statusAt4999, "install Logox ?");
  EXPECT_EQ(w.Text2.text(), u"keine Stimme");
  EXPECT_TRUE(w.Command4.enabled());
  EXPECT_EQ(w.Command4.caption(), u"Stimme installieren!");
}

// The check claims nothing it did not read.
TEST_F(StartTest, WithoutTheSpeechPageTheStatusAndTheInstallButtonStayAsTheyAre) {
  // Removing the page makes its load fail; the status and the install button must keep their start
  // values.
  std::filesystem::remove(programFolder / "daten" / "sprecher.html");
  auto& w = start();
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "weiter@10"}))
      << "the error page completes like a page";
  EXPECT_EQ(w.Text2.text(), u"install Logox ?");
  EXPECT_TRUE(w.Command4.enabled());
  EXPECT_EQ(w.Command4.caption(), u"Stimme installieren!");
  EXPECT_TRUE(logged("speech").empty());
}

TEST_F(StartTest, AnEmptyAnswerIsNoAnswer) {
  // A page whose field stays empty: the engine's answer never reached it.
  pages.localPages().add(u"sprecher.html", [](const std::filesystem::path&) {
    auto page = std::make_unique<Document>();
    // The form has a stimme field and an erkennung button whose action does nothing, so the field
    // is still empty when the check reads it.
    page->addForm().field(u"stimme").button(u"erkennung", [] {});
    return page;
  });
  auto& w = start();
  EXPECT_EQ(w.Text2.text(), u"install Logox ?");
  EXPECT_EQ(w.Command4.caption(), u"Stimme installieren!");
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "weiter@10"}));
}

TEST_F(StartTest, ASecondCompletionStartsTheCountdownAnew) {
  // A second load of the speech page at 2 s gives a second completion, oeffnen@2, and restarts the
  // five-second wait.
  rt.loop().schedule(toMicros(2),
                     [&] { window().WebBrowser1.navigate(inFolder("daten/sprecher.html")); });
  start();
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "oeffnen@2", "weiter@10"}));
  std::vector<double> checks;
  // Collects the time of each speech entry; both queries of the single check fall at 7 s.
  for (const auto& e : rt.log().of("speech")) checks.push_back(e.time);
  EXPECT_EQ(checks, (std::vector<double>{7, 7})) << "one check, 5 s after the second completion";
}

TEST_F(StartTest, AnExitDuringTheGreetingEndsAtOnceAndNothingAfterTheWaitRuns) {
  rt.loop().schedule(toMicros(3), [&] { window().unload(UnloadMode::ControlMenu); });  // Alt+F4
  wegweiser::startWegweiser(rt, [this] { ended = true; });
  // Runs the clock far past the 5 s check and the 10 s focus, so neither of them can merely be not
  // yet due.
  rt.advance(20);
  EXPECT_EQ(cues(), (Strings{"hallo@0", "oeffnen@0", "tschuess@3"}));
  EXPECT_TRUE(ended);
  EXPECT_TRUE(rt.ended());
  EXPECT_TRUE(logged("speech").empty()) << "the voice check never ran";
}

TEST_F(StartTest, TheWindowOpensCentredWithTheSpeechPage) {
  auto& w = start();
  const auto [screenWidth, screenHeight] = rt.screenTwips();
  // The window is centred: half of the screen's spare width and height lies on each side, in the
  // units screenTwips gives.
  EXPECT_EQ(w.left(), (screenWidth - w.width()) / 2);
  EXPECT_EQ(w.top(), (screenHeight - w.height()) / 2);
  EXPECT_EQ(w.caption(), u"Quillet-KV-Hilfe Fenster");
  EXPECT_EQ(w.WebBrowser1.locationUrl(), inFolder("daten/sprecher.html"));
  EXPECT_EQ(w.Command3.caption(), u"www.quillet-kv.de");
  EXPECT_EQ(w.Command3.toolTip(), u"Zur Home: www.quillet-kv.de");
}

}  // namespace
}  // namespace qkv
