// HTTP on libcurl against our own stand-in chat server on 127.0.0.1: the request's shape, the
// size caps, the deadline, the proxy, every way a server or the network can fail and the reason
// each failure gives, answers that any client reads, and that no request that ends early leaves
// its connection open.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "platform/linux/desktop/curl_http.h"
#include "runtime/windows1252.h"
#include "support/stand_in_chat_server.h"

namespace qkv {
namespace {

using testing::StandInChatServer;
using namespace std::chrono_literals;

constexpr HttpSizeCap kChannelCap{50000, HttpSizeCap::AtCap::Cut};
constexpr HttpSizeCap kPageCap{256 * 1024, HttpSizeCap::AtCap::Fail};

const std::string kUnknownHost = "http://niemand.invalid/kv/k1/c1.txt";

// Answers are posted like the program's loop would: later, never inside the call.
void postLater(std::function<void()> task) {
  QTimer::singleShot(0, std::move(task));
}

// Where a case's request goes: the plain server, the TLS server (its certificate trusted by the
// client or not), a name with a swallowing IPv6 address before the plain server's IPv4 one, a
// name that has no address, or the plain server's port while it refuses.
enum class Where { Plain, Secure, SecureTrusted, DualAddress, UnknownHost, Refusing };

struct Asked {
  Where where;
  StandInChatServer::Manner manner;
  const char* path;
  HttpVia via;  // a page's cap with Browser, a channel's with Direct
};

class CurlHttpTest : public ::testing::Test {
 protected:
  StandInChatServer server;
  StandInChatServer secure{0, StandInChatServer::Security::Tls};
  // "zwei.test" has an IPv6 and an IPv4 address, in this order, both the plain server's.
  CurlTestHooks hooks{{"zwei.test:" + std::to_string(server.port()) + ":[::1],127.0.0.1"}, {}};
  CurlHttp http{postLater, 1500ms, hooks};
  CurlHttp trusting{postLater, 1500ms, {{}, StandInChatServer::certificateFile()}};

  std::string url(const std::string& path) const { return server.base() + path; }

  // Runs Qt's loop until the answer comes (or 10 s pass: no answer).
  static std::optional<HttpAnswer> await(std::function<HttpRequest(Http::Done)> request) {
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
  static std::optional<HttpAnswer> fetch(CurlHttp& client, const std::string& address, HttpVia via,
                                         HttpSizeCap cap) {
    return await(
        [&](Http::Done done) { return client.get(address, "Quillet-KV", via, cap, done); });
  }
  std::optional<HttpAnswer> get(const std::string& path, HttpSizeCap cap = kChannelCap) {
    return fetch(http, url(path), HttpVia::Direct, cap);
  }
  // Sets the case's server up, sends the request and waits for its answer.
  std::optional<HttpAnswer> ask(const Asked& asked) {
    for (StandInChatServer* each : {&server, &secure}) {
      each->manner = asked.manner;
      each->files["/kv/k1/c1.txt"] = "Hallo Welt";
      each->files["/kv/k1/gross.txt"] = std::string(300 * 1024, 'x');
    }
    std::string address = server.base() + asked.path;
    CurlHttp* client = &http;
    switch (asked.where) {
      case Where::Plain:
        break;
      case Where::Secure:
        address = secure.base() + asked.path;
        break;
      case Where::SecureTrusted:
        address = secure.base() + asked.path;
        client = &trusting;
        break;
      case Where::DualAddress:
        EXPECT_TRUE(server.swallowIpv6());
        address = "http://zwei.test:" + std::to_string(server.port()) + asked.path;
        break;
      case Where::UnknownHost:
        address = kUnknownHost;
        break;
      case Where::Refusing:
        server.refuse();
        break;
    }
    return fetch(*client, address, asked.via,
                 asked.via == HttpVia::Browser ? kPageCap : kChannelCap);
  }
};

TEST_F(CurlHttpTest, AGetIsOneRequestOfTheExactPathWithTheUserAgent) {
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

TEST_F(CurlHttpTest, AProxyInTheEnvironmentIsNotUsed) {
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
  CurlHttp direct([](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); });
  server.files["/kv/k1/c2.txt"] = "da";
  const auto answer = await([&](Http::Done done) {
    return direct.get(url("/kv/k1/c2.txt"), "Quillet-KV", HttpVia::Direct, kChannelCap, done);
  });
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "da");
  ASSERT_EQ(server.log.size(), 1u);
  EXPECT_EQ(server.log[0].path, "/kv/k1/c2.txt");  // a proxy would have seen a full address
}

TEST_F(CurlHttpTest, ABodyBeyondTheChannelCapIsCutAndBytesStandAsSent) {
  std::string body;
  for (int i = 0; i < 60000; ++i) body += static_cast<char>(0x80 + i % 128);
  server.files["/kv/k1/c1.txt"] = body;
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, body.substr(0, 50000));
  EXPECT_EQ(fromWindows1252(answer->body.substr(0, 4)), fromWindows1252("\x80\x81\x82\x83"));
}

TEST_F(CurlHttpTest, APageBeyondItsCapIsNoPage) {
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

// Every way a request can fail says why, and brings no body.
struct FailureCase {
  const char* name;
  Asked asked;
  HttpFailure failure;
  int status;  // -1: whatever the server's head said before it failed
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
  *out << failure.name;
}

class CurlHttpFailure : public CurlHttpTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CurlHttpFailure, SaysWhyAndBringsNoBody) {
  const auto answer = ask(GetParam().asked);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->failure, GetParam().failure);
  if (GetParam().status >= 0) {
    EXPECT_EQ(answer->status, GetParam().status);
  }
  EXPECT_TRUE(answer->body.empty());
}

using Manner = StandInChatServer::Manner;
constexpr const char* kChannel = "/kv/k1/c1.txt";
INSTANTIATE_TEST_SUITE_P(
    Servers, CurlHttpFailure,
    ::testing::Values(
        FailureCase{"MissingFile",
                    {Where::Plain, Manner::Normal, "/kv/k1/weg.txt", HttpVia::Direct},
                    HttpFailure::None,
                    404},
        FailureCase{"ServerError",
                    {Where::Plain, Manner::ServerError, kChannel, HttpVia::Browser},
                    HttpFailure::None,
                    500},
        FailureCase{"UnknownHost",
                    {Where::UnknownHost, Manner::Normal, kChannel, HttpVia::Browser},
                    HttpFailure::HostNotFound,
                    0},
        FailureCase{"RefusedConnection",
                    {Where::Refusing, Manner::Normal, kChannel, HttpVia::Direct},
                    HttpFailure::Refused,
                    0},
        FailureCase{"SelfSignedCertificate",
                    {Where::Secure, Manner::Normal, kChannel, HttpVia::Browser},
                    HttpFailure::Certificate,
                    0},
        FailureCase{"NoAnswer",
                    {Where::Plain, Manner::Silent, kChannel, HttpVia::Direct},
                    HttpFailure::Timeout,
                    0},
        FailureCase{"Garbage",
                    {Where::Plain, Manner::Garbage, kChannel, HttpVia::Direct},
                    HttpFailure::Malformed,
                    0},
        FailureCase{"EndlessHead",
                    {Where::Plain, Manner::EndlessHead, kChannel, HttpVia::Browser},
                    HttpFailure::Malformed,
                    -1},
        FailureCase{"EndlessInterimAnswers",
                    {Where::Plain, Manner::Continues, kChannel, HttpVia::Browser},
                    HttpFailure::Malformed,
                    -1},
        FailureCase{"TwoDifferentLengths",
                    {Where::Plain, Manner::TwoLengths, kChannel, HttpVia::Direct},
                    HttpFailure::Malformed,
                    -1},
        FailureCase{"BodyShorterThanItsLength",
                    {Where::Plain, Manner::Truncated, kChannel, HttpVia::Direct},
                    HttpFailure::CutOff,
                    200},
        FailureCase{"ResetDuringABodyWithoutLength",
                    {Where::Plain, Manner::Reset, kChannel, HttpVia::Browser},
                    HttpFailure::CutOff,
                    200},
        FailureCase{"TlsEndWithoutCloseNotice",
                    {Where::SecureTrusted, Manner::Unnotified, kChannel, HttpVia::Browser},
                    HttpFailure::CutOff,
                    200},
        FailureCase{"EndlessPage",
                    {Where::Plain, Manner::Endless, kChannel, HttpVia::Browser},
                    HttpFailure::TooLarge,
                    200},
        FailureCase{"CompressedPageLargerThanItsCapDecoded",
                    {Where::Plain, Manner::Gzip, "/kv/k1/gross.txt", HttpVia::Browser},
                    HttpFailure::TooLarge,
                    200}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers that are sound, if odd, come whole, as any client reads them.
struct AnswerCase {
  const char* name;
  Asked asked;
};

void PrintTo(const AnswerCase& answer, std::ostream* out) {
  *out << answer.name;
}

class CurlHttpAnswer : public CurlHttpTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CurlHttpAnswer, ComesWhole) {
  const auto answer = ask(GetParam().asked);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->failure, HttpFailure::None);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "Hallo Welt");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, CurlHttpAnswer,
    ::testing::Values(AnswerCase{"ThroughTheSecondAddressWhenTheFirstSwallowsTheAttempt",
                                 {Where::DualAddress, Manner::Normal, kChannel, HttpVia::Direct}},
                      AnswerCase{"OverTlsWithATrustedCertificate",
                                 {Where::SecureTrusted, Manner::Normal, kChannel, HttpVia::Direct}},
                      AnswerCase{"APageCompressedWithGzip",
                                 {Where::Plain, Manner::Gzip, kChannel, HttpVia::Browser}},
                      AnswerCase{"BareLineFeedsAndAFoldedHeader",
                                 {Where::Plain, Manner::BareLf, kChannel, HttpVia::Direct}},
                      AnswerCase{"ABodyWithoutLengthEndedByThePlainConnectionsEnd",
                                 {Where::Plain, Manner::Unnotified, kChannel, HttpVia::Direct}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pages follow the desktop's proxy as the environment names it, and its exceptions; a chat
// channel's poll never does.
TEST_F(CurlHttpTest, PagesGoThroughTheProxyOfTheEnvironmentAndChannelsStraightToTheServer) {
  server.files["http://seite.example/index.html"] = "durch den Proxy";
  setenv("http_proxy", server.base().c_str(), 1);
  const auto page = fetch(http, "http://seite.example/index.html", HttpVia::Browser, kPageCap);
  const auto channel = fetch(http, "http://seite.example/index.html", HttpVia::Direct, kPageCap);
  setenv("no_proxy", "seite.example", 1);
  const auto excepted = fetch(http, "http://seite.example/index.html", HttpVia::Browser, kPageCap);
  unsetenv("no_proxy");
  unsetenv("http_proxy");

  ASSERT_TRUE(page && channel && excepted);
  EXPECT_TRUE(page->ok);
  EXPECT_EQ(page->body, "durch den Proxy");
  ASSERT_EQ(server.log.size(), 1u);
  EXPECT_EQ(server.log[0].path, "http://seite.example/index.html");
  EXPECT_EQ(channel->failure, HttpFailure::HostNotFound);
  EXPECT_EQ(excepted->failure, HttpFailure::HostNotFound);
}

// A chat channel's poll carries its user agent and nothing of its own besides; a page asks for
// compression.
TEST_F(CurlHttpTest, AChannelPollSendsNoHeaderOfItsOwnButItsUserAgent) {
  server.files["/kv/k1/c1.txt"] = "da";
  ASSERT_TRUE(get("/kv/k1/c1.txt"));
  ASSERT_TRUE(fetch(http, url("/kv/k1/c1.txt"), HttpVia::Browser, kPageCap));
  ASSERT_EQ(server.log.size(), 2u);
  EXPECT_EQ(server.log[0].head, "GET /kv/k1/c1.txt HTTP/1.1\r\nHost: " + url("").substr(7) +
                                    "\r\nUser-Agent: Quillet-KV\r\nAccept: */*\r\n");
  EXPECT_NE(server.log[1].head.find("\r\nAccept-Encoding: "), std::string::npos);
  EXPECT_NE(server.log[1].head.find("gzip"), std::string::npos);
}

// A server that keeps sending a byte now and then is ended by the overall deadline, not kept
// alive by its trickle; the loop goes on meanwhile.
TEST_F(CurlHttpTest, ASlowDripEndsByTheDeadlineWhileTimersTick) {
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

TEST_F(CurlHttpTest, AnAnswerWithinTheDeadlineArrives) {
  server.manner = StandInChatServer::Manner::Delayed;
  server.delayMs = 300;
  server.files["/kv/k1/c1.txt"] = "spät";
  const auto answer = get("/kv/k1/c1.txt");
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->body, "spät");
}

// Redirections are followed to their end, five at most, only within http and https and never
// from https down to http: such a redirection is not followed, and the plain server never hears
// of it. A form posted on is posted again only after 307 and 308. Locations beginning with "@"
// are the plain server's, with "&" the TLS server's; "&" as the method starts at the TLS server.
struct RedirectCase {
  const char* name;
  const char* method;
  std::map<std::string, StandInChatServer::Redirect> redirects;        // the plain server's
  std::map<std::string, StandInChatServer::Redirect> secureRedirects;  // the TLS server's
  HttpFailure failure;
  const char* lastRequest;  // the method and path the plain server read last, "" for none
};

void PrintTo(const RedirectCase& redirect, std::ostream* out) {
  *out << redirect.name;
}

class CurlHttpRedirect : public CurlHttpTest, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(CurlHttpRedirect, IsFollowedWhereItMayBe) {
  server.redirects = GetParam().redirects;
  secure.redirects = GetParam().secureRedirects;
  for (StandInChatServer* each : {&server, &secure}) {
    for (auto& [path, redirect] : each->redirects) {
      if (redirect.location.starts_with("@")) redirect.location = url(redirect.location.substr(1));
      if (redirect.location.starts_with("&"))
        redirect.location = secure.base() + redirect.location.substr(1);
    }
    each->files["/kv/k1/c1.txt"] = "angekommen";
  }
  const std::string method = GetParam().method;
  const std::string start = (method == "&GET" ? secure.base() : server.base()) + "/los";
  const auto answer = await([&](Http::Done done) {
    if (method == "POST")
      return trusting.postForm(start, "Quillet-KV", {{"textinhalt", "neu"}}, HttpVia::Browser,
                               kPageCap, done);
    return trusting.get(start, "Quillet-KV", HttpVia::Direct, kChannelCap, done);
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->failure, GetParam().failure);
  EXPECT_EQ(answer->ok, GetParam().failure == HttpFailure::None);
  EXPECT_EQ(answer->body.empty(), !answer->ok);
  const std::string last =
      server.log.empty() ? "" : server.log.back().method + " " + server.log.back().path;
  EXPECT_EQ(last, GetParam().lastRequest);
}

using Redirects = std::map<std::string, StandInChatServer::Redirect>;
INSTANTIATE_TEST_SUITE_P(
    Servers, CurlHttpRedirect,
    ::testing::Values(
        RedirectCase{"ARelativeAddress",
                     "GET",
                     Redirects{{"/los", {302, "kv/k1/c1.txt"}}},
                     {},
                     HttpFailure::None,
                     "GET /kv/k1/c1.txt"},
        RedirectCase{"AFullAddressTwice",
                     "GET",
                     Redirects{{"/los", {301, "@/weiter"}}, {"/weiter", {308, "/kv/k1/c1.txt"}}},
                     {},
                     HttpFailure::None,
                     "GET /kv/k1/c1.txt"},
        RedirectCase{"APostSeeOther",
                     "POST",
                     Redirects{{"/los", {303, "/kv/k1/c1.txt"}}},
                     {},
                     HttpFailure::None,
                     "GET /kv/k1/c1.txt"},
        RedirectCase{"APostTemporary",
                     "POST",
                     Redirects{{"/los", {307, "/kv/chat2.php"}}},
                     {},
                     HttpFailure::None,
                     "POST /kv/chat2.php"},
        RedirectCase{"UpToHttps",
                     "GET",
                     Redirects{{"/los", {302, "&/kv/k1/c1.txt"}}},
                     {},
                     HttpFailure::None,
                     "GET /los"},
        RedirectCase{"ALoop",
                     "GET",
                     Redirects{{"/los", {302, "/los"}}},
                     {},
                     HttpFailure::TooManyRedirects,
                     "GET /los"},
        RedirectCase{"AnotherScheme",
                     "GET",
                     Redirects{{"/los", {302, "ftp://127.0.0.1/x"}}},
                     {},
                     HttpFailure::RedirectRefused,
                     "GET /los"},
        RedirectCase{"FromHttpsDownToHttp",
                     "&GET",
                     {},
                     Redirects{{"/los", {302, "@/kv/k1/c1.txt"}}},
                     HttpFailure::RedirectRefused,
                     ""},
        RedirectCase{"UpToHttpsAndBackDown", "GET", Redirects{{"/los", {302, "&/weiter"}}},
                     Redirects{{"/weiter", {302, "@/kv/k1/c1.txt"}}}, HttpFailure::RedirectRefused,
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

class CurlHttpHeld : public CurlHttpTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(CurlHttpHeld, ItsConnectionClosesWhenItEndsAndTheNextRequestGoesThrough) {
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
    Servers, CurlHttpHeld,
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
TEST_F(CurlHttpTest, ACancelledRequestClosesItsConnectionAndIsNeverAnswered) {
  std::vector<std::function<void()>> loop;
  CurlHttp queued([&](std::function<void()> task) { loop.push_back(std::move(task)); }, 10s);
  bool answered = false;
  auto fetch = [&] {
    return queued.get(url("/kv/k1/c1.txt"), "Quillet-KV", HttpVia::Direct, kChannelCap,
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
TEST_F(CurlHttpTest, ASubmissionLandsByteForByte) {
  const std::string line = toWindows1252(u"Nick :#voice=name:lgx.de.silke# : Grüße & 100% + ?=");
  const auto answer = await([&](Http::Done done) {
    return http.postForm(url("/kv/chat2.php"), "Quillet-KV",
                         {{"textinhalt", line}, {"send", "Senden"}}, HttpVia::Browser, kPageCap,
                         done);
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
