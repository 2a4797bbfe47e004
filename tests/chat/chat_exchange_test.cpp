// Fetching a chat channel and finding the chat server: answers come later through the loop, a
// failed fetch is no text, one fetch at a time, a stopped channel hears nothing.
#include <fstream>
#include <optional>

#include "chat/chat_exchange.h"
#include "chat/chat_page.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct ChatFetchTest : testing::ProgramFixture {
  ChatFetch channel;
  std::vector<std::optional<Text>> received;
  const Text address = u"http://127.0.0.1:8080/kv/k1/c1.txt";

  bool fetch() {
    bool sent = false;
    rt.run([&] {
      sent = channel.fetch(address, kSpeakingChatAgent,
                           [this](std::optional<Text> text) { received.push_back(text); });
    });
    return sent;
  }
};

TEST_F(ChatFetchTest, TheBodyArrivesLaterDecodedFromWindows1252) {
  fakes.http.answers["http://127.0.0.1:8080/kv/k1/c1.txt"] = {true, 200,
                                                              "Gr\xFC\xDF"
                                                              "e\r\n\x80"};
  ASSERT_TRUE(fetch());
  EXPECT_TRUE(received.empty());  // never inside the call
  rt.advance(0);
  ASSERT_EQ(received.size(), 1u);
  ASSERT_TRUE(received[0]);
  EXPECT_EQ(*received[0], Text(u"Grüße\r\n€"));
  EXPECT_EQ(logged("http"),
            std::vector<std::string>{"GET http://127.0.0.1:8080/kv/k1/c1.txt Quillet-KV"});
}

// Whatever the reason, a failed fetch is no text, and a channel cut short is no channel.
TEST_F(ChatFetchTest, AFailedFetchIsNoText) {
  const HttpAnswer failures[] = {{false, 404, ""},
                                 {.status = 200, .failure = HttpFailure::CutOff},
                                 {.failure = HttpFailure::Timeout},
                                 {.failure = HttpFailure::Certificate}};
  for (const HttpAnswer& failure : failures) {
    fakes.http.answers["http://127.0.0.1:8080/kv/k1/c1.txt"] = failure;
    received.clear();
    fetch();
    rt.advance(0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0]);
  }
}

// A channel's poll goes straight to the server; its page goes as the desktop's browser goes.
TEST_F(ChatFetchTest, TheChannelGoesStraightToTheServerAndItsPageAsABrowser) {
  fetch();
  ChatPage page;
  rt.run([&] { page.load(u"http://127.0.0.1:8080/kv/chat1.php"); });
  EXPECT_EQ(fakes.http.via["http://127.0.0.1:8080/kv/k1/c1.txt"], HttpVia::Direct);
  EXPECT_EQ(fakes.http.via["http://127.0.0.1:8080/kv/chat1.php"], HttpVia::Browser);
}

TEST_F(ChatFetchTest, NoSecondFetchWhileOneIsOnTheWay) {
  EXPECT_TRUE(fetch());
  EXPECT_FALSE(fetch());
  EXPECT_EQ(logged("http").size(), 1u);
  rt.advance(0);
  EXPECT_EQ(received.size(), 1u);
  EXPECT_TRUE(fetch());  // the answer freed the channel
}

TEST_F(ChatFetchTest, AStoppedChannelHearsNoLateAnswer) {
  fakes.http.answers["http://127.0.0.1:8080/kv/k1/c1.txt"] = {true, 200, "spät"};
  fetch();
  channel.stop();
  rt.advance(0);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(fetch());
}

// Both chats poll on their own: the hourglass shows while any fetch is on its way, and a stopped
// fetch takes only its own share of it.
TEST_F(ChatFetchTest, TheHourglassStaysUntilTheLastFetchEnds) {
  ChatFetch other;
  fetch();
  rt.run([&] {
    other.fetch(u"http://127.0.0.1:8080/kv/k1/chat3.txt", kMorseChatAgent,
                [](std::optional<Text>) {});
  });
  EXPECT_EQ(logged("pointer"), std::vector<std::string>{"busy"});
  rt.run([&] { channel.stop(); });
  EXPECT_EQ(logged("pointer"), std::vector<std::string>{"busy"}) << "the other is on its way";
  rt.advance(0);
  EXPECT_EQ(logged("pointer"), (std::vector<std::string>{"busy", "normal"}));
}

// Stop and a closed window cancel the fetch, so a server that never answers holds nothing.
TEST_F(ChatFetchTest, StopAndTheWindowsEndCancelTheFetchOnItsWay) {
  fakes.http.silent = {toUtf8(address)};
  fetch();
  EXPECT_EQ(fakes.http.open().size(), 1u);
  channel.stop();
  EXPECT_TRUE(fakes.http.open().empty());
  {
    ChatFetch closing;
    rt.run([&] { closing.fetch(address, kSpeakingChatAgent, [](std::optional<Text>) {}); });
    EXPECT_EQ(fakes.http.open().size(), 1u);
  }
  EXPECT_TRUE(fakes.http.open().empty());
}

// The chat page: a newer load and the window's end cancel the load on its way.
TEST_F(ChatFetchTest, ANewerLoadAndDropCancelThePageOnItsWay) {
  const Text first = u"http://127.0.0.1:8080/kv/chat1.php";
  const Text second = u"http://127.0.0.1:8080/kv/chat2.php";
  fakes.http.silent = {toUtf8(first), toUtf8(second)};
  ChatPage page;
  rt.run([&] { page.load(first); });
  rt.run([&] { page.load(second); });
  EXPECT_EQ(fakes.http.open(), std::vector<std::string>{toUtf8(second)});
  page.drop();
  EXPECT_TRUE(fakes.http.open().empty());
}

struct ServerCase {
  const char* file;  // nullptr: no file
  const char16_t* base;
};

class ChatServerBaseTest : public testing::ProgramFixture,
                           public ::testing::WithParamInterface<ServerCase> {};

TEST_P(ChatServerBaseTest, TheFirstLineWhenItIsAWebAddress) {
  if (GetParam().file) {
    std::filesystem::create_directories(programFolder / "einstellung");
    std::ofstream(programFolder / "einstellung" / "chatserver.txt", std::ios::binary)
        << GetParam().file;
  }
  Text base;
  rt.run([&] { base = ChatServerBase(); });
  EXPECT_EQ(toUtf8(base), toUtf8(GetParam().base));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChatServerBaseTest,
    ::testing::Values(ServerCase{nullptr, u"http://127.0.0.1:8080"},
                      ServerCase{"", u"http://127.0.0.1:8080"},
                      ServerCase{"https://chat.example.org:8443/\r\nzweite",
                                 u"https://chat.example.org:8443"},
                      ServerCase{"HTTP://chat.example.org\n", u"HTTP://chat.example.org"},
                      ServerCase{"ftp://chat.example.org", u"http://127.0.0.1:8080"},
                      ServerCase{"calc", u"http://127.0.0.1:8080"},
                      ServerCase{"/etc/passwd", u"http://127.0.0.1:8080"},
                      ServerCase{"file:///etc/passwd", u"http://127.0.0.1:8080"}));

}  // namespace
}  // namespace qkv
