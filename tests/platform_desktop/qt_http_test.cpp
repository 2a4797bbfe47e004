// HTTP on Qt Network against our own stand-in chat server on 127.0.0.1: the request's shape, the
// size caps, the deadline, every way a server can fail, and that no request that ends early
// leaves its connection open.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "platform/linux/desktop/qt_http.h"
#include "runtime/windows1252.h"
#include "support/stand_in_chat_server.h"

namespace qkv {
namespace {

using testing::StandInChatServer;
using namespace std::chrono_literals;

constexpr HttpSizeCap kChannelCap{50000, HttpSizeCap::AtCap::Cut};
constexpr HttpSizeCap kPageCap{256 * 1024, HttpSizeCap::AtCap::Fail};

class QtHttpTest : public ::testing::Test {
 protected:
  // Answers are posted like the program's loop would: later, never inside the call.
  QtHttp http{[](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); }, 1500ms};
  StandInChatServer server;

  std::string url(const std::string& path) const { return server.base() + path; }

  // Runs Qt's loop until the answer comes (or 10 s pass: no answer).
  std::optional<HttpAnswer> await(std::function<HttpRequest(Http::Done)> request) {
    std::optional<HttpAnswer> answer;
    bool inCall = true;
    QEventLoop loop;
    const HttpRequest held = request([&](const HttpAnswer& a) {
      EXPECT_FALSE(inCall) << "the answer came inside the call";
      answer = a;
      loop.quit();
    });
    inCall = false;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!answer) loop.exec();
    return answer;
  }
  // Runs Qt's loop until `condition` holds; false when `milliseconds` pass first.
  static bool within(int milliseconds, const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
      if (condition() || clock.elapsed() > milliseconds) loop.quit();
    });
    check.start(5);
    if (!condition()) loop.exec();
    return condition();
  }
  std::optional<HttpAnswer> get(const std::string& path, HttpSizeCap cap = kChannelCap) {
    return await([&](Http::Done done) { return http.get(url(path), "Quillet-KV", cap, done); });
  }
};

TEST_F(QtHttpTest, AGetIsOneRequestOfTheExactPathWithTheUserAgent) {
  server.files["/kv/k1/c1.txt"] = "Nick :#voice=name:lgx.de.silke# : Hallo\r\nzwei";
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "Nick :#voice=name:lgx.de.silke# : Hallo\r\nzwei");
  ASSERT_EQ(server.log.size(), 1u);
  EXPECT_EQ(server.log[0].method, "GET");
  EXPECT_EQ(server.log[0].path, "/kv/k1/c1.txt");
  EXPECT_EQ(server.log[0].userAgent, "Quillet-KV");
}

TEST_F(QtHttpTest, AProxyInTheEnvironmentIsNotUsed) {
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
  QtHttp direct([](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); });
  server.files["/kv/k1/c2.txt"] = "da";
  const auto answer = await([&](Http::Done done) {
    return direct.get(url("/kv/k1/c2.txt"), "Quillet-KV", kChannelCap, done);
  });
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "da");
  ASSERT_EQ(server.log.size(), 1u);
  EXPECT_EQ(server.log[0].path, "/kv/k1/c2.txt");  // a proxy would have seen a full address
}

TEST_F(QtHttpTest, ABodyBeyondTheChannelCapIsCutAndBytesStandAsSent) {
  std::string body;
  for (int i = 0; i < 60000; ++i) body += static_cast<char>(0x80 + i % 128);
  server.files["/kv/k1/c1.txt"] = body;
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, body.substr(0, 50000));
  EXPECT_EQ(fromWindows1252(answer->body.substr(0, 4)), fromWindows1252("\x80\x81\x82\x83"));
}

TEST_F(QtHttpTest, APageBeyondItsCapIsNoPage) {
  server.manner = StandInChatServer::Manner::Huge;
  server.hugeBytes = 256 * 1024 + 1;
  const auto over = get("/kv/chat1.php", kPageCap);
  ASSERT_TRUE(over);
  EXPECT_FALSE(over->ok);
  EXPECT_TRUE(over->body.empty());
  server.hugeBytes = 256 * 1024;
  const auto within = get("/kv/chat1.php", kPageCap);
  ASSERT_TRUE(within);
  EXPECT_TRUE(within->ok);
  EXPECT_EQ(within->body.size(), 256u * 1024u);
}

struct FailureCase {
  const char* name;
  StandInChatServer::Manner manner;
  const char* path;
  int status;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
  *out << failure.name;
}

class QtHttpFailure : public QtHttpTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(QtHttpFailure, FailsWithoutABody) {
  server.manner = GetParam().manner;
  const auto answer = get(GetParam().path);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->status, GetParam().status);
  EXPECT_TRUE(answer->body.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Servers, QtHttpFailure,
    ::testing::Values(
        FailureCase{"MissingFile", StandInChatServer::Manner::Normal, "/kv/k1/weg.txt", 404},
        FailureCase{"ServerError", StandInChatServer::Manner::ServerError, "/kv/k1/c1.txt", 500},
        FailureCase{"Garbage", StandInChatServer::Manner::Garbage, "/kv/k1/c1.txt", 0},
        FailureCase{"Truncated", StandInChatServer::Manner::Truncated, "/kv/k1/c1.txt", 200},
        FailureCase{"Silent", StandInChatServer::Manner::Silent, "/kv/k1/c1.txt", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtHttpTest, ARefusedConnectionFails) {
  server.refuse();
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->status, 0);
}

// A server that keeps sending a byte now and then is ended by the overall deadline, not kept
// alive by its trickle; the loop goes on meanwhile.
TEST_F(QtHttpTest, ASlowDripEndsByTheDeadlineWhileTimersTick) {
  server.manner = StandInChatServer::Manner::Drip;
  server.delayMs = 100;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(50);
  QElapsedTimer clock;
  clock.start();
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_GE(clock.elapsed(), 1400);
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_GE(ticks, 10);
}

TEST_F(QtHttpTest, AnAnswerWithinTheDeadlineArrives) {
  server.manner = StandInChatServer::Manner::Delayed;
  server.delayMs = 300;
  server.files["/kv/k1/c1.txt"] = "spät";
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "spät");
}

// Redirections are followed to their end, a few of them at most, never to another scheme. A
// form posted on is posted again only after 307 and 308.
struct RedirectCase {
  const char* name;
  const char* method;
  std::map<std::string, StandInChatServer::Redirect> redirects;
  bool ok;
  const char* lastRequest;  // the method and path the server read last
};

void PrintTo(const RedirectCase& redirect, std::ostream* out) {
  *out << redirect.name;
}

class QtHttpRedirect : public QtHttpTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(QtHttpRedirect, IsFollowedWhereItMayBe) {
  server.redirects = GetParam().redirects;
  for (auto& [path, redirect] : server.redirects)
    if (redirect.location.starts_with("@")) redirect.location = url(redirect.location.substr(1));
  server.files["/kv/k1/c1.txt"] = "angekommen";
  const auto answer = await([&](Http::Done done) {
    if (std::string(GetParam().method) == "POST")
      return http.postForm(url("/los"), "Quillet-KV", {{"textinhalt", "neu"}}, kPageCap, done);
    return http.get(url("/los"), "Quillet-KV", kChannelCap, done);
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ok, GetParam().ok);
  ASSERT_FALSE(server.log.empty());
  EXPECT_EQ(server.log.back().method + " " + server.log.back().path, GetParam().lastRequest);
}

using Redirects = std::map<std::string, StandInChatServer::Redirect>;
INSTANTIATE_TEST_SUITE_P(
    Servers, QtHttpRedirect,
    ::testing::Values(
        RedirectCase{"ARelativeAddress", "GET", Redirects{{"/los", {302, "kv/k1/c1.txt"}}}, true,
                     "GET /kv/k1/c1.txt"},
        RedirectCase{"AFullAddressTwice", "GET",
                     Redirects{{"/los", {301, "@/weiter"}}, {"/weiter", {308, "/kv/k1/c1.txt"}}},
                     true, "GET /kv/k1/c1.txt"},
        RedirectCase{"APostSeeOther", "POST", Redirects{{"/los", {303, "/kv/k1/c1.txt"}}}, true,
                     "GET /kv/k1/c1.txt"},
        RedirectCase{"APostTemporary", "POST", Redirects{{"/los", {307, "/kv/chat2.php"}}}, true,
                     "POST /kv/chat2.php"},
        RedirectCase{"ALoop", "GET", Redirects{{"/los", {302, "/los"}}}, false, "GET /los"},
        RedirectCase{"AnotherScheme", "GET", Redirects{{"/los", {302, "ftp://127.0.0.1/x"}}}, false,
                     "GET /los"}),
    [](const auto& info) { return std::string(info.param.name); });

// A request that a server holds ends with its connection: closed within a second of the deadline
// or the cap, and the next request reaches the server. A connection left open keeps downloading
// an endless body, and a few of them use up the connections to the host, so nothing reaches the
// server any more.
struct HeldCase {
  const char* name;
  StandInChatServer::Manner manner;
  HttpSizeCap cap;
  bool ok;         // a channel read to its cap is an answer
  int deadlineMs;  // when the deadline ends it; 0: the cap ends it at once
};

void PrintTo(const HeldCase& held, std::ostream* out) {
  *out << held.name;
}

class QtHttpHeld : public QtHttpTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(QtHttpHeld, ItsConnectionClosesWhenItEndsAndTheNextRequestGoesThrough) {
  server.manner = GetParam().manner;
  server.delayMs = 200;
  QElapsedTimer clock;
  clock.start();
  const auto answer = get("/kv/k1/c1.txt", GetParam().cap);
  const qint64 ended = clock.elapsed();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->ok, GetParam().ok);
  if (GetParam().deadlineMs > 0) {
    EXPECT_GE(ended, GetParam().deadlineMs * 9 / 10);
  }
  EXPECT_LT(ended, GetParam().deadlineMs + 1000);

  EXPECT_TRUE(within(1000, [&] { return server.openConnections() == 0; }))
      << server.openConnections() << " connection(s) still open";

  server.manner = StandInChatServer::Manner::Normal;
  server.files["/kv/k1/c2.txt"] = "wieder da";
  const auto next = get("/kv/k1/c2.txt");
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->ok);
  EXPECT_EQ(next->body, "wieder da");
  EXPECT_EQ(server.log.back().path, "/kv/k1/c2.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, QtHttpHeld,
    ::testing::Values(HeldCase{"EndlessBodyReadToTheChannelCap", StandInChatServer::Manner::Endless,
                               kChannelCap, true, 0},
                      HeldCase{"EndlessBodyBeyondThePageCap", StandInChatServer::Manner::Endless,
                               kPageCap, false, 0},
                      HeldCase{"Drip", StandInChatServer::Manner::Drip, kChannelCap, false, 1500},
                      HeldCase{"NoAnswer", StandInChatServer::Manner::Silent, kChannelCap, false,
                               1500}),
    [](const auto& info) { return std::string(info.param.name); });

// Stop, a closed window and a newer navigation let their request go: its connection closes at
// once, and its answer never comes, not even one already waiting in the loop.
TEST_F(QtHttpTest, ACancelledRequestClosesItsConnectionAndIsNeverAnswered) {
  std::vector<std::function<void()>> loop;
  QtHttp queued([&](std::function<void()> task) { loop.push_back(std::move(task)); }, 10s);
  bool answered = false;
  auto fetch = [&] {
    return queued.get(url("/kv/k1/c1.txt"), "Quillet-KV", kChannelCap,
                      [&](const HttpAnswer&) { answered = true; });
  };

  server.manner = StandInChatServer::Manner::Drip;
  server.delayMs = 200;
  HttpRequest dripping = fetch();
  ASSERT_TRUE(within(2000, [&] { return server.openConnections("/kv/k1/c1.txt") == 1; }));
  dripping.cancel();
  EXPECT_TRUE(within(1000, [&] { return server.openConnections() == 0; }));

  server.manner = StandInChatServer::Manner::Normal;
  server.files["/kv/k1/c1.txt"] = "zu spät";
  HttpRequest waiting = fetch();
  ASSERT_TRUE(within(2000, [&] { return !loop.empty(); }));
  waiting.cancel();
  for (auto& task : loop) task();
  EXPECT_FALSE(answered);
}

// The form's fields go URL-encoded; the server stores the field byte for byte as the channel file
// and answers with the page again.
TEST_F(QtHttpTest, ASubmissionLandsByteForByte) {
  const std::string line = toWindows1252(u"Nick :#voice=name:lgx.de.silke# : Grüße & 100% + ?=");
  const auto answer = await([&](Http::Done done) {
    return http.postForm(url("/kv/chat2.php"), "Quillet-KV",
                         {{"textinhalt", line}, {"send", "Senden"}}, kPageCap, done);
  });
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, StandInChatServer::pageHtml("/kv/chat2.php"));
  EXPECT_EQ(server.files["/kv/k1/c2.txt"], line);
  ASSERT_EQ(server.log.size(), 1u);
  EXPECT_EQ(server.log[0].method, "POST");
  EXPECT_EQ(server.log[0].userAgent, "Quillet-KV");
}

}  // namespace
}  // namespace qkv
