// The start window's typed-command box: lowering, the command words as the keys arrive in time,
// the assistant's phrases, speaking and opening on Enter.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "launch_fixture.h"

namespace qkv {
namespace {

constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

struct TypedCommandsTest : testing::LaunchFixture {
  // The box ready for typing, with commands on or off, every earlier wait run out.
  Form1& ready(bool commands, bool speaking = false) {
    Form1& w = start();
    rt.run([&] {
      w.Check6.setValue(commands ? 1 : 0);
      w.Check5.setValue(speaking ? 1 : 0);
      form<Form2>().hide();
      w.show();
      w.Text1.setText(u"");
      w.Text1.setFocus();
    });
    rt.advance(1);
    t0 = now();
    return w;
  }
  // Keys typed by the user at a time from `t0`.
  void typeAt(double seconds, TextView keys) {
    rt.loop().schedule(toMicros(t0 + seconds),
                       [this, keys = Text(keys)] { rt.run([&] { rt.sendKeys(keys); }); });
  }
  void enter() { typeAt(now() - t0, u"{ENTER}"); }
  // The times of a channel's entries from `t0`, with their details.
  std::vector<std::pair<double, std::string>> timed(const std::string& channel) {
    std::vector<std::pair<double, std::string>> out;
    for (const auto& entry : rt.log().of(channel))
      if (entry.time >= t0) out.emplace_back(entry.time - t0, toUtf8(entry.detail));
    return out;
  }
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  double t0 = 0;
};

TEST_F(TypedCommandsTest, ChatOpensTheSpeakingChatOnlyWithCommandsOn) {
  Form1& w = ready(false);
  typeAt(0, u"Chat");
  rt.advance(3);
  EXPECT_EQ(w.Text1.text(), u"chat") << "only lowered";
  EXPECT_FALSE(rt.form<vergleich>().visible());

  ready(true);
  typeAt(0, u"chat");
  rt.advance(3);
  ASSERT_TRUE(rt.isOpen<vergleich>());
  vergleich& chat = rt.form<vergleich>();
  EXPECT_TRUE(chat.visible());
  EXPECT_EQ(chat.top(), T + 4205);
  EXPECT_EQ(chat.left(), L + 4500);
  EXPECT_TRUE(w.Picture11.visible());
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_EQ(w.Label16.caption(), u"Starte Chat!!");
  EXPECT_EQ(w.activeControl(), &w.Text3);
  EXPECT_EQ(logged("sound"), std::vector<std::string>{"oxa-komm"});
}

// Typed fast, the word stands whole at the end of the first wait: the link runs once.
TEST_F(TypedCommandsTest, CapitalsTypedFastOpenTheModeOnce) {
  Form1& w = ready(true);
  int clicks = 0;
  rt.run([&] {
    w.Label1.Click = [&, old = w.Label1.Click] {
      ++clicks;
      old();
    };
  });
  typeAt(0, u"MA");
  rt.advance(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rt.formNamed("morse").visible());
  EXPECT_EQ(w.Text1.text(), u"");
}

// The user's keys at 40 a second for a minute, every seventh a capital: the box keeps up with the
// typing, every key in order, while the changes nest at the runtime's bound.
TEST_F(TypedCommandsTest, FastTypingWithCapitalsKeepsUp) {
  Form1& w = ready(true);
  const TextView text = u"Quillet hilft Sprechen und Morsen ";
  std::vector<double> typedAt;
  std::vector<double> landedAt;
  rt.run([&] {
    w.Text1.Change = [&, inner = w.Text1.Change] {
      while (landedAt.size() < w.Text1.text().size()) landedAt.push_back(now());
      inner();
    };
  });
  Text expected;
  for (int i = 0; i < 40 * 60; ++i) {
    const char16_t key = text[static_cast<size_t>(i) % text.size()];
    typedAt.push_back(t0 + i / 40.0);
    expected += key >= u'A' && key <= u'Z' ? static_cast<char16_t>(key - u'A' + u'a') : key;
    userInputAt(typedAt.back(), [this, key] { userTypes(key); });
  }
  rt.advance(typedAt.back() + 0.6 - now());
  ASSERT_EQ(toUtf8(w.Text1.text()), toUtf8(expected));
  double worstLag = 0;
  for (size_t i = 0; i < typedAt.size(); ++i)
    worstLag = std::max(worstLag, landedAt[i] - typedAt[i]);
  EXPECT_LE(worstLag, 1.0);
  EXPECT_LE(landedAt.back() - typedAt.back(), 0.6);
}

TEST_F(TypedCommandsTest, TheMorseChatWordStaysInTheBox) {
  Form1& w = ready(true);
  typeAt(0, u"mchat");
  rt.advance(3);
  EXPECT_TRUE(rt.form<chatkv>().visible());
  EXPECT_EQ(w.Label16.caption(), u"Starte Morse-Chat!!");
  EXPECT_EQ(w.Text1.text(), u"mchat");
}

// A letter every 1.2 seconds: "dv" completes first and hides the desktop, so the "e" starts anew
// (after the box has the focus back from the settings prompt). Pasted whole, "dve" shows the
// desktop.
TEST_F(TypedCommandsTest, DesktopWordsTakeEffectAsTheTextStandsAtTheEndOfAWait) {
  Form1& w = ready(true);
  typeAt(0, u"d");
  typeAt(1.2, u"v");
  typeAt(2.4, u"e");
  rt.advance(4);
  EXPECT_TRUE(fakes.desktop.hidden());
  EXPECT_EQ(w.Text1.text(), u"e");

  ready(true);
  rt.run([&] { w.Text1.setText(u"dve"); });
  rt.advance(1);
  EXPECT_FALSE(fakes.desktop.hidden());
  EXPECT_EQ(w.Label16.caption(), u"Desktop verstecken: Der Desktop ist sichtbar ! ");
  EXPECT_EQ(w.Text1.text(), u"");
}

TEST_F(TypedCommandsTest, ExitEndsTheProgram) {
  ready(true);
  typeAt(0, u"exit");
  rt.advance(3);
  EXPECT_TRUE(quit);
}

// Emptying the box waits half a second first, so "oxa-go" comes 10.7 s after "oxa-komm".
TEST_F(TypedCommandsTest, TheAssistantAnswersAndLeavesAgain) {
  struct Phrase {
    const char16_t* typed;
    const char16_t* answer;
    bool leaves;
  };
  for (const Phrase& p :
       {Phrase{u"oxa komm", u"Ok bin da!!", false}, Phrase{u"oxa gut", u"Dann ist es OK!", true},
        Phrase{u"oxa hallo", u"Hallo wie geht es Dir", true}}) {
    SCOPED_TRACE(toUtf8(p.typed));
    Form1& w = ready(false);
    rt.run([&] { w.Picture11.setVisible(false); });
    typeAt(0, p.typed);
    rt.advance(1);
    enter();
    rt.advance(12);
    auto sounds = timed("sound");
    ASSERT_EQ(sounds.size(), p.leaves ? 2u : 1u);
    EXPECT_EQ(sounds[0].second, "oxa-komm");
    if (p.leaves) {
      EXPECT_EQ(sounds[1].second, "oxa-go");
      EXPECT_NEAR(sounds[1].first - sounds[0].first, 10.7, 1e-6);
    }
    EXPECT_EQ(w.Picture11.visible(), !p.leaves);
    EXPECT_EQ(w.Label16.caption(), p.answer);
    EXPECT_EQ(helpFile(), toUtf8(p.answer) + "\r\n") << "the answer is spoken";
    EXPECT_EQ(w.Text1.text(), u"");
    EXPECT_TRUE(logged("shell").empty());
  }
}

TEST_F(TypedCommandsTest, EnterSpeaksOrOpensTheLoweredText) {
  Form1& w = ready(false, true);
  typeAt(0, u"Guten Tag");
  rt.advance(1);
  enter();
  rt.advance(1);
  EXPECT_EQ(helpFile(), "guten tag\r\n");
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_EQ(w.activeControl(), &w.Text1);
  EXPECT_TRUE(logged("shell").empty());

  ready(false, false);
  typeAt(0, u"Www.Example.org");
  rt.advance(1);
  enter();
  rt.advance(1);
  EXPECT_EQ(logged("shell"), std::vector<std::string>{"open www.example.org"});
  EXPECT_EQ(w.Text1.text(), u"www.example.org") << "the box keeps its text";
}

TEST_F(TypedCommandsTest, TheBoxShowsWhereItHasTheFocus) {
  Form1& w = ready(false);
  EXPECT_EQ(w.Text1.backColor(), 0x0000FFFFu);
  rt.run([&] { w.Check1.setFocus(); });
  EXPECT_EQ(w.Text1.foreColor(), 0x0000FFFFu);
  EXPECT_EQ(w.Text1.backColor(), kBlack);
  rt.run([&] { w.Text1.setText(u"www.quillet-kv.de"); });
  rt.run([&] { rt.fire(w.Text1.DblClick); });
  EXPECT_EQ(logged("shell"), std::vector<std::string>{"open www.quillet-kv.de"});
}

}  // namespace
}  // namespace qkv
