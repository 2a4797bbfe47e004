// The speaking chat window: the Morse boxes and "[X]" close the Morse window only when it is
// open, Esc, the hot keys F9 to F12, the hover help with its colours, and the chat that the
// settings start at the program's start-up.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "accessories/clipboard_monitor.h"
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "accessories/two_switch_pad.h"
#include "chat/speaking_chat.h"
#include "frame/default_settings.h"
#include "frame/help_window.h"
#include "frame/launch_fixture.h"

namespace qkv {
namespace {

// L and T are the start window's left and top from the fixture, so every expected position below
// is an offset from them and holds wherever the fixture places that window.
constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

// Each helper does its UI steps inside rt.run, and only press advances virtual time; the tests
// advance time themselves where a timer must fire.
struct SpeakingChatWindowTest : testing::LaunchFixture {
  vergleich& chat() { return rt.form<vergleich>(); }
  // Only the MouseMove event is fired, with the left button at (1, 1); the help line and the
  // button colours checked below come from this event alone.
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
  // The chat is shown and Text5 focused before the key goes out, so each hot key reaches the
  // message box; the 0.1 s advance lets whatever the key schedules run.
  void press(TextView key) {
    rt.run([&] {
      chat().show();
      chat().Text5.setFocus();
      rt.sendKeys(key);
    });
    rt.advance(0.1);
  }
};

// Each case ticks, closes the Morse window by hand, then unticks; the final check fails if the
// untick opens a Morse window anew only to close it.
TEST_F(SpeakingChatWindowTest, UntickingAMorseBoxMakesNoMorseWindowJustToCloseIt) {
  struct Case {
    const char* name;
    // Plain function pointers are enough because none of the lambdas captures anything.
    void (*tick)(vergleich&);
    void (*untick)(vergleich&);
  };
  // The three cases share one chat and run one after another, so each begins by showing the chat
  // again.
  for (const Case& c : {
           Case{"Morsen 1", [](vergleich& w) { w.Check1.setValue(1); },
                [](vergleich& w) { w.Check1.setValue(0); }},
           Case{"Morsen 2", [](vergleich& w) { w.Check2.setValue(1); },
                [](vergleich& w) { w.Check2.setValue(0); }},
           Case{"[X]",
                [](vergleich& w) {
                  // The "[X]" case ticks both Morse boxes and then uses Command19 as its untick.
                  w.Check1.setValue(1);
                  w.Check2.setValue(1);
                },
                [](vergleich& w) { w.Command19.press(); }},
       }) {
    // Ticked, the box lays out a Morse window; the user closes that window.
    rt.run([&] {
      chat().show();
      c.tick(chat());
    });
    ASSERT_TRUE(rt.isOpen<morse>()) << c.name;
    // The unload runs on its own, before the untick, so the untick finds no Morse window open.
    rt.run([&] { rt.form<morse>().unload(); });
    rt.run([&] { c.untick(chat()); });
    rt.advance(0.1);
    EXPECT_FALSE(rt.isOpen<morse>()) << c.name;
  }
}

// Esc closes the chat, and its channels stop with it.
TEST_F(SpeakingChatWindowTest, EscClosesTheChatAndStopsItsChannels) {
  rt.run([&] {
    chat().show();
    // Command12 starts the chat's channel; the 2.5 s below cover at least one poll, 2.1 s in the
    // other tests.
    chat().Command12.press();
    chat().Text5.setFocus();
  });
  rt.advance(2.5);
  rt.run([&] { rt.sendKeys(u"{ESC}"); });
  rt.advance(0.1);
  EXPECT_FALSE(rt.isOpen<vergleich>());
  // The request count is taken after Esc, so an unchanged log six seconds on shows no poll was
  // made once the chat closed.
  const std::size_t requests = logged("http").size();
  rt.advance(6);
  EXPECT_EQ(logged("http").size(), requests);
}

struct HoverCase {
  const char* name;
  // A function from the chat to one of its controls lets the table name controls before any chat
  // exists.
  std::function<Control&(vergleich&)> control;
  const char* sentence;
};

class HoverTable : public SpeakingChatWindowTest,
                   public ::testing::WithParamInterface<HoverCase> {};

// Channel 2 chosen, its Morse box unticked, "URL:" ticked, "Hallo" in the message box.
TEST_P(HoverTable, ThePointerOverAControlWritesItsSentence) {
  rt.run([&] {
    chat().show();
    chat().Option1[1].setValue(true);
    chat().Text7.setText(u"Nick");
    chat().Combo1.setText(u"#voice=name:lgx.de.bill# ");
    chat().Text5.setText(u"Hallo");
  });
  // The sentences depend on the state set above: "Chat 2" follows Option1[1], and the Nick line
  // joins the voice, "Nick" and "Hallo".
  hover(GetParam().control(chat()));
  EXPECT_EQ(helpLine(), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, HoverTable,
    ::testing::Values(
        HoverCase{"ChatStart", [](vergleich& c) -> Control& { return c.Command12; },
                  "Start: Mit Klick spreche ich Ihne die  Chat 2  Mitteilungen vor!"},
        HoverCase{"Send", [](vergleich& c) -> Control& { return c.Command10; },
                  " Chat 2  &Text senden...        [Enter]"},
        HoverCase{"Stop2", [](vergleich& c) -> Control& { return c.Command8; },
                  "Stopt: das lesen von Chat 2!"},
        HoverCase{"Close", [](vergleich& c) -> Control& { return c.Command19; },
                  "Chat Fenster schließen, beenden!"},
        HoverCase{"MorseBoxUnticked", [](vergleich& c) -> Control& { return c.Check1; },
                  "Chat 1 -Morsen : ist nicht aktiviert, die  Mitteilungen wird automatisch "
                  "gesprochen!"},
        HoverCase{"AddressBoxTicked", [](vergleich& c) -> Control& { return c.Check4; },
                  "URL: Web Adresse in Ihrem Standart-Browser öffnen ist  aktiv ! Um eine URL zu "
                  "verschicken, schreiben Sie als Nick-Name: [KVURL] und ins "
                  "Stimmen-Auswahlfeld die Web-Adresse!"},
        HoverCase{"EitherChannelButton", [](vergleich& c) -> Control& { return c.Option1[0]; },
                  "Chat 2 ist Aktiv!"},
        HoverCase{"MessageBox", [](vergleich& c) -> Control& { return c.Text5; },
                  "[Eingabefeld]: Ihre Mitteilung... Hallo"},
        HoverCase{"Nick", [](vergleich& c) -> Control& { return c.Text7; },
                  "#voice=name:lgx.de.bill#  Ihre Mitteilung: Nick : Hallo"}),
    [](const auto& info) { return std::string(info.param.name); });

// A hovered button turns yellow and stays so until the pointer crosses the frame; the two stop
// buttons take turns.
TEST_F(SpeakingChatWindowTest, HoveredButtonsTurnYellowUntilThePointerCrossesTheFrame) {
  rt.run([&] { chat().show(); });
  hover(chat().Command12);
  hover(chat().Command19);
  EXPECT_EQ(chat().Command12.backColor(), kYellow);
  EXPECT_EQ(chat().Command19.backColor(), kYellow);
  // Hovering Command5 after Command8 turns Command8 white again, as the two stop buttons take
  // turns.
  hover(chat().Command8);
  hover(chat().Command5);
  EXPECT_EQ(chat().Command5.backColor(), kYellow);
  EXPECT_EQ(chat().Command8.backColor(), kWhite);
  // Crossing Frame1 turns every hovered button white; the loop prints each button's name so a
  // failure says which one.
  hover(chat().Frame1);
  for (Button* button : {&chat().Command12, &chat().Command19, &chat().Command5})
    EXPECT_EQ(button->backColor(), kWhite) << button->name();
}

TEST_F(SpeakingChatWindowTest, F9ReadsTheClipboardAloud) {
  press(u"{F9}");
  ASSERT_TRUE(rt.isOpen<Zwischablage>());
  EXPECT_TRUE(rt.form<Zwischablage>().visible());
  // Check1 is expected unticked in the clipboard window F9 opens.
  EXPECT_EQ(rt.form<Zwischablage>().Check1.value(), 0);
}

TEST_F(SpeakingChatWindowTest, F10OpensTheMouseKeyboardForTheChat) {
  press(u"{F10}");
  arabisch1& keyboard = rt.form<arabisch1>();
  EXPECT_TRUE(keyboard.visible());
  EXPECT_TRUE(keyboard.Option1[3].value()) << "[ Chat ]";
  // The keyboard stands at T + 3100, L + 900, so the chat expected above it is at T + 150, L +
  // 1800.
  EXPECT_EQ(keyboard.top(), T + 3100);
  EXPECT_EQ(keyboard.left(), L + 900);
  EXPECT_TRUE(keyboard.Text1.hasFocus());
  // "Chat öffnen" pressed: the chat stands above the keyboard.
  EXPECT_EQ(rt.form<vergleich>().top(), keyboard.top() - 2950);
  EXPECT_EQ(rt.form<vergleich>().left(), keyboard.left() + 900);
}

TEST_F(SpeakingChatWindowTest, F11AndF12OpenTheSwitchPadAndTheMailWindow) {
  press(u"{F11}");
  EXPECT_TRUE(rt.form<zweikanal>().visible());
  // The switch pad opens at the same top, T + 4205, that the chat returns to after a Morse
  // playback, but further right.
  EXPECT_EQ(rt.form<zweikanal>().top(), T + 4205);
  EXPECT_EQ(rt.form<zweikanal>().left(), L + 6580);
  press(u"{F12}");
  EXPECT_TRUE(rt.form<kontakte>().visible());
}

// The settings that start a chat at the program's start: channel 2 chosen and "&Morsen 1" ticked.
struct StartUpTest : testing::ProgramFixture {
  // The settings are taken by value and the first occurrence of each key is rewritten: channel 1
  // off, channel 2 on, Morse 1 on; each key must be present or the assertion fails.
  void startWith(std::string settings) {
    for (auto [from, to] : {std::pair<std::string, std::string>{"chat1=Wahr", "chat1=Falsch"},
                            {"chat2=Falsch", "chat2=Wahr"},
                            {"morsen1=0", "morsen1=1"}}) {
      const std::size_t at = settings.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      settings.replace(at, from.size(), to);
    }
    std::filesystem::create_directories(programFolder / "einstellung");
    // Written in binary so the bytes reach the file untranslated, and before the start window is
    // shown, so its start-up reads them.
    std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary) << settings;
    rt.run([] { showStartWindow(); });
    rt.advance(0);
  }
};

TEST_F(StartUpTest, StoredChannelTwoPollsHiddenAndStoredMorsingLaysOutTheMorseWindow) {
  startWith(defaultSettingsBytes());
  ASSERT_TRUE(rt.isOpen<vergleich>());
  vergleich& chat = rt.form<vergleich>();
  // The stored chat is loaded but hidden; Command8, the stop button of channel 2 by its hover
  // sentence, shows that channel 2 runs.
  EXPECT_FALSE(chat.visible());
  EXPECT_TRUE(chat.Command8.visible());
  EXPECT_FALSE(chat.Command5.visible());
  EXPECT_EQ(chat.Check3.value(), 1);
  morse& player = rt.form<morse>();
  EXPECT_EQ(toUtf8(player.caption()), "Chat 1 Morsen ");
  EXPECT_EQ(player.height(), 1140);
  // After 2.1 s the first poll has asked for channel 2's file, and channel 1's file has never been
  // requested.
  rt.advance(2.1);
  const auto requests = logged("http");
  EXPECT_NE(std::find(requests.begin(), requests.end(),
                      "GET http://127.0.0.1:8080/kv/k1/c2.txt Quillet-KV"),
            requests.end());
  EXPECT_EQ(std::find(requests.begin(), requests.end(),
                      "GET http://127.0.0.1:8080/kv/k1/c1.txt Quillet-KV"),
            requests.end());
}

}  // namespace
}  // namespace qkv
