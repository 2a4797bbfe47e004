// Sending chat lines through the chat page of the channel started last, by the button and by
// Enter; a line that cannot be sent comes back into the box.
#include <string>
#include <vector>

#include "chat/speaking_chat.h"
#include "chat/unanswered_submissions.h"
#include "frame/help_window.h"
#include "frame/launch_fixture.h"
#include "frame/start_window.h"

namespace qkv {
namespace {

constexpr const char* kPage1 = "http://127.0.0.1:8080/kv/chat1.php";
constexpr const char* kPage2 = "http://127.0.0.1:8080/kv/chat2.php";
constexpr const char* kChannel1 = "http://127.0.0.1:8080/kv/k1/c1.txt";
constexpr const char* kNotSent = "Nicht gesendet! Keine Verbindung zum Chat-Server.";

std::string chatPage(const std::string& action) {
  return "<html><body><form name=\"FormularPHP\" method=\"post\" action=\"" + action +
         "\"><input type=\"text\" name=\"textinhalt\" value=\"\">"
         "<input type=\"submit\" name=\"send\" value=\"Senden\"></form></body></html>";
}

struct SendingTest : testing::LaunchFixture {
  SendingTest() {
    fakes.http.answers[kPage1] = {true, 200, chatPage("/kv/chat1.php")};
    fakes.http.answers[kPage2] = {true, 200, chatPage("/kv/chat2.php")};
  }
  vergleich& chat() { return rt.form<vergleich>(); }
  void open() {
    rt.run([&] {
      chat().show();
      chat().Text7.setText(u"Nick");
      chat().Combo1.setText(u"#voice=name:lgx.de.silke# ");
    });
  }
  void startChannel(int index) {
    rt.run([&] {
      chat().Option1[index].setValue(1);
      chat().Command12.press();
    });
    rt.advance(0.5);
  }
  void type(const char16_t* message) {
    rt.run([&] { chat().Text5.setText(message); });
  }
  // The message typed and sent with the button.
  void send(const char16_t* message) {
    type(message);
    rt.run([&] { chat().Command10.press(); });
    rt.advance(0.5);
  }
  std::vector<std::string> posts() {
    std::vector<std::string> out;
    for (const std::string& entry : logged("http"))
      if (entry.rfind("POST", 0) == 0) out.push_back(entry);
    return out;
  }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
};

struct SendCase {
  const char* name;
  bool byEnter;
  const char16_t* message;
  const char* line;
};

class SendTable : public SendingTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendTable, TheLineGoesToThePageOfTheChannelStartedLast) {
  open();
  startChannel(0);
  type(GetParam().message);
  rt.run([&] {
    if (GetParam().byEnter) {
      chat().Text5.setFocus();
      rt.sendKeys(u"\r");
    } else {
      chat().Command10.press();
    }
  });
  rt.advance(0.5);
  EXPECT_EQ(posts(),
            std::vector<std::string>{std::string("POST ") + kPage1 +
                                     " Quillet-KV textinhalt=" + GetParam().line + "&send=Senden"});
  EXPECT_EQ(toUtf8(chat().Text5.text()), "");
  if (!GetParam().byEnter) EXPECT_EQ(helpLine(), "Chat 1 wurde gesendet!");
}

INSTANTIATE_TEST_SUITE_P(
    Sends, SendTable,
    ::testing::Values(SendCase{"Button", false, u"Hallo",
                               "Nick :#voice=name:lgx.de.silke# : Hallo"},
                      SendCase{"Enter", true, u"Hallo", "Nick :#voice=name:lgx.de.silke# : Hallo"},
                      SendCase{"EmptyMessage", false, u"", "Nick :#voice=name:lgx.de.silke# : "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SendingTest, BothChannelsStartedLinesGoToThePageLoadedLast) {
  open();
  startChannel(0);
  startChannel(1);
  send(u"Hallo");
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(posts()[0].rfind(std::string("POST ") + kPage2, 0), 0u);
}

TEST_F(SendingTest, BeforeAnyChatStartNothingIsSentAndTheMessageStays) {
  open();
  send(u"Hallo");
  EXPECT_TRUE(posts().empty());
  EXPECT_EQ(toUtf8(chat().Text5.text()), "Hallo");
  EXPECT_EQ(helpLine(), "Nicht gesendet! Keine Verbindung zum Chat-Server.");
}

TEST_F(SendingTest, AFailedSubmissionPutsTheMessageBack) {
  open();
  startChannel(0);
  fakes.http.answers[kPage1] = {false, 500, ""};
  send(u"Hallo");
  EXPECT_EQ(posts().size(), 1u);
  EXPECT_EQ(toUtf8(chat().Text5.text()), "Hallo");
  EXPECT_EQ(helpLine(), "Nicht gesendet! Keine Verbindung zum Chat-Server.");
}

// From the start window's mini chat: a line the chat cannot send, or that the server does not
// take, stays in the panel's box.
struct MiniChatCase {
  const char* name;
  bool started;  // a page is loaded, but the server fails the submission
};

class MiniChatRefusal : public SendingTest, public ::testing::WithParamInterface<MiniChatCase> {};

TEST_P(MiniChatRefusal, TheLineStaysInThePanel) {
  Form1& w = start();
  rt.run([&] { w.Label29.userClick(); });
  rt.advance(1);
  if (GetParam().started) {
    startChannel(0);
    fakes.http.answers[kPage1] = {false, 500, ""};
  }
  rt.run([&] {
    form<Form2>().hide();
    w.show();
    w.Text3.setFocus();
    w.Text3.setText(u"Hallo");
    rt.sendKeys(u"\r");
  });
  rt.advance(1);
  EXPECT_EQ(posts().size(), GetParam().started ? 1u : 0u);
  EXPECT_EQ(toUtf8(w.Text3.text()), "Hallo");
  EXPECT_EQ(toUtf8(chat().Text5.text()), "Hallo");
  EXPECT_EQ(helpLine(), "Nicht gesendet! Keine Verbindung zum Chat-Server.");
}

INSTANTIATE_TEST_SUITE_P(Refusals, MiniChatRefusal,
                         ::testing::Values(MiniChatCase{"NoPage", false},
                                           MiniChatCase{"ServerFails", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A submission whose answer comes after the HTTP layer's deadline: the program cannot know
// whether the line arrived until a poll of its channel shows it. Sent from the chat's own box and
// from the start window's mini chat.
struct LateCase {
  const char* name;
  bool fromMiniChat;
};

class LateSubmission : public SendingTest, public ::testing::WithParamInterface<LateCase> {
 protected:
  // Channel 1 started, and the mini chat's panel open where the case sends from it.
  void prepare() {
    if (GetParam().fromMiniChat) {
      rt.run([&] { start().Label29.userClick(); });
      rt.advance(1);
    }
    open();
    startChannel(0);
  }
  // Sends "Hallo" as the user does from where the case says, and returns the moment.
  double sendHallo() {
    const double at = now();
    if (GetParam().fromMiniChat) {
      rt.run([&] {
        form<Form2>().hide();
        start().show();
        start().Text3.setFocus();
        start().Text3.setText(u"Hallo");
        rt.sendKeys(u"\r");
      });
    } else {
      type(u"Hallo");
      rt.run([&] { chat().Command10.press(); });
    }
    return at;
  }
  // The message where the user typed it: both boxes for the mini chat.
  std::vector<Text> boxes() {
    if (GetParam().fromMiniChat) return {start().Text3.text(), chat().Text5.text()};
    return {chat().Text5.text()};
  }
  std::vector<Text> holding(const char16_t* text) {
    return std::vector<Text>(GetParam().fromMiniChat ? 2 : 1, text);
  }
  void until(double seconds) { rt.advance(std::max(0.0, seconds - now())); }
};

TEST_P(LateSubmission, TheLineStaysUntilItsChannelShowsItThenTheNextSendGoesOut) {
  fakes.http.answers[kChannel1] = {true, 200, "Anna :: Guten Tag"};
  prepare();
  testing::UnansweredSubmissions server(fakes, rt.loop());
  server.storesAfter = 7.0;
  const double sent = sendHallo();

  until(sent + testing::UnansweredSubmissions::kDeadline + 0.1);
  EXPECT_EQ(boxes(), holding(u"Hallo")) << "no answer in time: the line is back";
  EXPECT_EQ(helpLine(), kNotSent);

  // The server stored it at 7 seconds; the next poll of channel 1 finds it there.
  until(sent + 9.1);
  EXPECT_EQ(boxes(), holding(u"")) << "arrived after all: sending again would post it twice";
  EXPECT_EQ(helpLine(), "Chat 1 wurde gesendet!");
  EXPECT_EQ(posts().size(), 1u);

  // The page came back with the failed answer: the next line goes out without Chat-Start.
  send(u"Noch da?");
  ASSERT_EQ(posts().size(), 2u);
  EXPECT_EQ(posts()[1], std::string("POST ") + kPage1 +
                            " Quillet-KV textinhalt=Nick :#voice=name:lgx.de.silke# : Noch da?"
                            "&send=Senden");
}

TEST_P(LateSubmission, ALineThatNeverArrivesStaysInTheBox) {
  prepare();
  testing::UnansweredSubmissions server(fakes, rt.loop());
  const double sent = sendHallo();
  until(sent + 20);
  EXPECT_EQ(boxes(), holding(u"Hallo"));
  EXPECT_EQ(helpLine(), kNotSent);
}

INSTANTIATE_TEST_SUITE_P(From, LateSubmission,
                         ::testing::Values(LateCase{"ChatWindow", false},
                                           LateCase{"MiniChat", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A server that failed the page leaves the chat unable to send only until it answers again: the
// polls ask for the page anew.
TEST_F(SendingTest, APageTheServerFailedIsLoadedAgainByThePolls) {
  fakes.http.answers[kPage1] = {false, 503, ""};
  open();
  startChannel(0);
  fakes.http.answers[kPage1] = {true, 200, chatPage("/kv/chat1.php")};
  rt.advance(2.5);  // one poll
  send(u"Hallo");
  EXPECT_EQ(posts().size(), 1u);
  EXPECT_EQ(toUtf8(chat().Text5.text()), "");
}

// A chat page without its form (a maintenance page) is no page: a send right after it asks for the
// page again and waits for it, so the line goes out without another Chat-Start.
TEST_F(SendingTest, ASendAfterAPageWithoutItsFormWaitsForThePageAgain) {
  fakes.http.answers[kPage1] = {true, 200, "<html><body>Wartungsarbeiten</body></html>"};
  open();
  startChannel(0);
  fakes.http.answers[kPage1] = {true, 200, chatPage("/kv/chat1.php")};
  send(u"Hallo");
  EXPECT_EQ(posts().size(), 1u);
  EXPECT_EQ(toUtf8(chat().Text5.text()), "");
  EXPECT_EQ(helpLine(), "Chat 1 wurde gesendet!");
}

}  // namespace
}  // namespace qkv
