// The start window's mini chat panel: opening and closing the speaking chat, sending its lines,
// and the speaking chat's own close and hide buttons.
#include <fstream>
#include <optional>
#include <sstream>

#include "chat/speaking_chat.h"
#include "launch_fixture.h"

namespace qkv {
namespace {

// Short names for the start window's fixed place, which the expected chat positions are measured
// from.
constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

struct MiniChatTest : testing::LaunchFixture {
  // The panel open with the focus in its line; every line the chat's send button sends.
  Form1& opened() {
    Form1& w = start();
    // The click opens the panel. The second of advance(1) lets the opening finish before the send
    // button is replaced.
    rt.run([&] { w.Label29.userClick(); });
    rt.advance(1);
    rt.run([&] {
      vergleich& chat = form<vergleich>();
      // A send that the server takes: the line is recorded and the box emptied.
      chat.Command10.Click = [this, &chat] {
        sent.push_back(toUtf8(chat.Text5.text()));
        chat.Text5.setText(u"");
      };
      // Hides the settings window, so the start window can be shown and Text3 can take the focus.
      form<Form2>().hide();
      w.show();
      w.Text3.setFocus();
    });
    return w;
  }
  // Keys arrive at the next pass of the loop.
  void type(TextView keys) {
    rt.run([&] { rt.sendKeys(keys); });
    rt.advance(0);
  }
  // A missing file reads as an empty string here.
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::vector<std::string> sent;
};

TEST_F(MiniChatTest, TheLinkOpensTheChatBesideTheWindowWithThePanel) {
  Form1& w = start();
  rt.run([&] { w.Text1.setText(u"alt"); });
  // The Alt+S button opens the chat the same way the link does.
  rt.run([&] { w.Command3.press(); });  // Alt+S
  rt.advance(1);
  EXPECT_EQ(logged("sound"), std::vector<std::string>{"oxa-komm"});
  vergleich& chat = rt.form<vergleich>();
  EXPECT_TRUE(chat.visible());
  // The chat is placed 4205 below and 4500 right of the start window.
  EXPECT_EQ(chat.top(), T + 4205);
  EXPECT_EQ(chat.left(), L + 4500);
  EXPECT_TRUE(w.Picture11.visible());
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_EQ(helpFile(),
            "Klicken Sie,   auf : [ Chat-Start ] ! Und w\xE4hlen Sie Chat 1 oder 2 aus.\r\n");
  // The caption stays "Chat 1" because opening does not press the channel start.
  EXPECT_EQ(chat.Label1.caption(), u"Chat 1") << "no channel started";
}

// The steps in their order: the sound, the chat placed, the panel, the emptied box, the spoken
// sentence, each seen from the step after it.
TEST_F(MiniChatTest, OpeningRunsItsStepsInOrder) {
  Form1& w = start();
  std::vector<std::string> seen;
  rt.run([&] {
    w.Text1.setText(u"alt");
    // The chat is hidden and moved to 0, 0 first, so any visibility or place seen in the hooks can
    // only come from the opening.
    form<vergleich>().hide();
    form<vergleich>().move(0, 0);
    w.Text1.Change = [&, old = w.Text1.Change] {
      vergleich& chat = form<vergleich>();
      seen.push_back("box emptied; sounds " + std::to_string(logged("sound").size()) +
                     ", chat shown " + std::to_string(chat.visible()) + " at " +
                     std::to_string(chat.top() - T) + "/" + std::to_string(chat.left() - L) +
                     ", panel " + std::to_string(w.Picture11.visible()));
      // The earlier handler is chained, so the program's own reaction to the change still runs.
      old();
    };
    w.Label16.Change = [&, old = w.Label16.Change] {
      seen.push_back("status; box '" + toUtf8(w.Text1.text()) + "', spoken " +
                     std::to_string(logged("speech").size()));
      old();
    };
  });
  rt.run([&] { w.Label29.userClick(); });
  rt.advance(1);
  // The box is emptied after the sound, the placing and the panel. The status then follows with
  // the box already empty, and only after that is the sentence spoken.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"box emptied; sounds 1, chat shown 1 at 4205/4500, panel 1",
                                      "status; box '', spoken 0"}));
  EXPECT_EQ(logged("speech").size(), 1u);
}

TEST_F(MiniChatTest, EnterSendsTheLineShowingRedForAWhile) {
  Form1& w = opened();
  type(u"Hallo");
  EXPECT_EQ(rt.form<vergleich>().Text5.text(), u"Hallo") << "mirrored on every key";
  const double t = now();
  // At 0.3 s the 0.7 s wait is still running, so the box is red and empty. An Enter typed then
  // sends an empty line.
  rt.loop().schedule(toMicros(t + 0.3), [&] {
    EXPECT_EQ(w.Text3.backColor(), kRed);
    EXPECT_EQ(w.Text3.text(), u"");
    rt.run([&] { rt.sendKeys(u"{ENTER}"); });  // a second Enter inside the wait
  });
  type(u"{ENTER}");
  rt.advance(2);
  // The second Enter sent an empty line, so two lines were sent, the second empty.
  EXPECT_EQ(sent, (std::vector<std::string>{"Hallo", ""}));
  EXPECT_EQ(w.Text3.backColor(), kYellow);
  EXPECT_EQ(w.Text3.text(), u"") << "the Enter itself is swallowed";
  EXPECT_EQ(rt.form<vergleich>().Text5.text(), u"");
}

TEST_F(MiniChatTest, TheSentLineShowsRedForSevenTenthsOfASecond) {
  Form1& w = opened();
  type(u"x");
  const double t = now();
  std::optional<Color> late;
  // 1 ms before the wait ends the box is still red. The wait runs inside the Enter key, so type
  // returns only after it.
  rt.loop().schedule(toMicros(t + 0.699), [&] { late = w.Text3.backColor(); });
  type(u"{ENTER}");  // the wait runs inside this key
  EXPECT_EQ(late, kRed);
  EXPECT_NEAR(now() - t, 0.7, 1e-6);
  EXPECT_EQ(w.Text3.backColor(), kYellow);
  EXPECT_EQ(sent, std::vector<std::string>{"x"});
}

TEST_F(MiniChatTest, OnlyExitExactlyEndsTheChat) {
  // "Exit" and "exit " differ from the exact word, so they are sent as ordinary lines and the
  // panel stays open.
  for (const char16_t* line : {u"Exit", u"exit "}) {
    // opened() clicks the link again each time, so every word starts from an open panel.
    Form1& w = opened();
    sent.clear();
    type(line);
    type(u"{ENTER}");
    rt.advance(1);
    EXPECT_EQ(sent, std::vector<std::string>{toUtf8(line)});
    EXPECT_TRUE(w.Picture11.visible());
  }
  Form1& w = opened();
  sent.clear();
  type(u"exit");
  type(u"{ENTER}");
  rt.advance(1);
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(rt.isOpen<vergleich>()) << "closed, and not created again by the emptied line";
  EXPECT_FALSE(w.Picture11.visible());
  EXPECT_EQ(w.Label16.caption(), u"Chat beendet!");
  EXPECT_EQ(logged("sound").back(), "oxa-go");
  EXPECT_EQ(w.activeControl(), &w.Text1);

  // A line typed after the close creates the chat again, hidden, with the text mirrored into its
  // box.
  rt.run([&] { w.Text3.setText(u"n"); });
  ASSERT_TRUE(rt.isOpen<vergleich>()) << "typing later creates the chat";
  EXPECT_FALSE(rt.form<vergleich>().visible());
  EXPECT_EQ(rt.form<vergleich>().Text5.text(), u"n");
}

TEST_F(MiniChatTest, DoubleClickHidesOnlyThePanel) {
  Form1& w = opened();
  // A double click on the panel closes only the panel; the chat window stays visible.
  rt.run([&] { rt.fire(w.Picture11.DblClick); });
  EXPECT_FALSE(w.Picture11.visible());
  EXPECT_EQ(logged("sound").back(), "oxa-go");
  EXPECT_TRUE(rt.form<vergleich>().visible());
}

TEST_F(MiniChatTest, ChatStartsTheChannelAndPlacesTheChat) {
  Form1& w = opened();
  int starts = 0;
  rt.run([&] {
    vergleich& chat = form<vergleich>();
    chat.hide();
    chat.move(0, 0);
    // Counts the presses of the channel start button.
    chat.Command12.Click = [&] { ++starts; };
  });
  // The chat was hidden at 0, 0. The Label28 click starts the channel once and shows the chat at
  // its usual place.
  rt.run([&] { w.Label28.userClick(); });
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(rt.form<vergleich>().visible());
  EXPECT_EQ(rt.form<vergleich>().top(), T + 4205);
  EXPECT_EQ(rt.form<vergleich>().left(), L + 4500);
}

TEST_F(MiniChatTest, ThePictureShowsWhileOverChat) {
  Form1& w = opened();
  auto hover = [&](Control& c) {
    rt.run([&] { rt.fire(c.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  };
  hover(w.Label28);
  EXPECT_TRUE(w.Picture12.visible());
  EXPECT_EQ(w.Label16.caption(), u"Chat-Fenster öffnen !");
  hover(w.Picture11);
  EXPECT_FALSE(w.Picture12.visible());
  hover(w.Label28);
  // Clicking the picture hides it again.
  rt.run([&] { w.Picture12.userClick(); });
  EXPECT_FALSE(w.Picture12.visible());
}

TEST_F(MiniChatTest, TheMakersNameOpensItsHomePage) {
  Form1& w = opened();
  rt.run([&] { w.Label27.userClick(); });
  EXPECT_EQ(logged("shell"), std::vector<std::string>{"open www.quillet-kv.de"});
}

TEST_F(MiniChatTest, HidingTheChatBringsThePanel) {
  Form1& w = opened();
  rt.run([&] {
    w.Picture11.setVisible(false);
    w.Text3.setText(u"noch da");
  });
  // The chat's hide button keeps it loaded but brings the panel back, with Text3 holding its text
  // and the focus.
  rt.run([] { form<vergleich>().Command18.press(); });
  EXPECT_FALSE(rt.form<vergleich>().visible());
  EXPECT_TRUE(rt.isOpen<vergleich>()) << "its channels go on";
  EXPECT_TRUE(w.Picture11.visible());
  EXPECT_EQ(w.Text3.text(), u"noch da");
  EXPECT_EQ(w.activeControl(), &w.Text3);
  EXPECT_EQ(logged("sound").back(), "oxa-go");
}

TEST_F(MiniChatTest, CloseUnticksTheMorseBoxesEachWithItsClick) {
  opened();
  std::vector<std::string> clicks;
  rt.run([&] {
    vergleich& chat = form<vergleich>();
    // Only Check1 and Check2 are ticked here, yet the close is expected to run the click of all
    // three boxes, in order.
    chat.Check1.setValue(1);
    chat.Check2.setValue(1);
    for (CheckBox* box : {&chat.Check1, &chat.Check2, &chat.Check3})
      box->Click = [&clicks, box, old = box->Click] {
        clicks.push_back(box->name());
        if (old) old();
      };
  });
  rt.run([] { form<vergleich>().Command19.press(); });
  EXPECT_EQ(clicks, (std::vector<std::string>{"Check1", "Check2", "Check3"}));
  EXPECT_FALSE(rt.isOpen<vergleich>());
}

}  // namespace
}  // namespace qkv
