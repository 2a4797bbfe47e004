// The speaking chat's channels in virtual time against scripted channel files: each new line is
// spoken once, a failed fetch is no line, both channels at once, Morse playback, the stops.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chat/speaking_chat.h"
#include "frame/launch_fixture.h"

namespace qkv {
namespace {

constexpr const char* kChannel1 = "http://127.0.0.1:8080/kv/k1/c1.txt";
constexpr const char* kChannel2 = "http://127.0.0.1:8080/kv/k1/c2.txt";

struct SpeakingChannelsTest : testing::LaunchFixture {
  vergleich& chat() { return rt.form<vergleich>(); }
  void serve(const char* file, const std::string& body) {
    fakes.http.answers[file] = {true, 200, body};
  }
  void fail(const char* file, int status = 0) { fakes.http.answers[file] = {false, status, ""}; }
  void startChannel(int index) {
    rt.run([&] {
      chat().show();
      chat().Option1[index].setValue(1);
      chat().Command12.press();
    });
  }
  // The chat lines the speech engine was asked to speak (the help line's notices left out).
  std::vector<std::string> spoken() {
    std::vector<std::string> out;
    for (const std::string& entry : logged("speech")) {
      if (entry.rfind("speak", 0) != 0) continue;
      const std::string said = entry.substr(entry.find(':') + 2);
      if (said.find(" :") != std::string::npos) out.push_back(said);
    }
    return out;
  }
  std::vector<std::string> spokenSince(std::size_t before) {
    auto all = spoken();
    return {all.begin() + static_cast<long>(before), all.end()};
  }
};

TEST_F(SpeakingChannelsTest, ALineLeftForTenPollsIsSpokenOnce) {
  serve(kChannel1, "Nick :#voice=name:lgx.de.silke# : Hallo");
  const std::size_t before = spoken().size();
  startChannel(0);
  rt.advance(20.5);
  const auto requests = logged("http");
  EXPECT_EQ(
      std::count(requests.begin(), requests.end(), std::string("GET ") + kChannel1 + " Quillet-KV"),
      10);
  // The speech page speaks the line in the voice its tag names.
  EXPECT_EQ(spokenSince(before), std::vector<std::string>{"Nick : : Hallo"});
  std::ifstream help(programFolder / "hilfe.txt", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(help), {});
  EXPECT_EQ(bytes, "Nick :#voice=name:lgx.de.silke# : Hallo\r\n");
  EXPECT_EQ(toUtf8(chat().Text1.text()), "Nick :#voice=name:lgx.de.silke# : Hallo");
}

TEST_F(SpeakingChannelsTest, ACaseOnlyChangeIsTheSameLineAndANewLineIsSpokenOnce) {
  serve(kChannel1, "Nick :: Hallo");
  startChannel(0);
  rt.advance(4.5);
  const std::size_t before = spoken().size();
  serve(kChannel1, "NICK :: hallo");
  rt.advance(6);
  EXPECT_TRUE(spokenSince(before).empty());
  serve(kChannel1, "Nick :: Tsch\xFCss");  // Windows-1252 on the wire
  rt.advance(6);
  EXPECT_EQ(spokenSince(before), std::vector<std::string>{"Nick :: Tschüss"});
}

// Refused, 404, 500 and the deadline all end as a failed answer: none of them is a line.
TEST_F(SpeakingChannelsTest, FailedFetchesBetweenGoodOnesAreNoLines) {
  serve(kChannel1, "Nick :: Hallo");
  startChannel(0);
  rt.advance(4.5);
  const std::size_t before = spoken().size();
  for (int status : {0, 404, 500, 0}) {
    fail(kChannel1, status);
    rt.advance(2);
    EXPECT_EQ(toUtf8(chat().Text1.text()), "Nick :: Hallo") << status;
  }
  serve(kChannel1, "Nick :: Hallo");
  rt.advance(4);
  EXPECT_TRUE(spokenSince(before).empty());
}

TEST_F(SpeakingChannelsTest, BothChannelsSpeakTheirOwnLines) {
  serve(kChannel1, "Eins :: erste");
  serve(kChannel2, "Zwei :: zweite");
  const std::size_t before = spoken().size();
  startChannel(0);
  startChannel(1);
  rt.advance(10);
  auto said = spokenSince(before);
  std::sort(said.begin(), said.end());
  EXPECT_EQ(said, (std::vector<std::string>{"Eins :: erste", "Zwei :: zweite"}));
  EXPECT_TRUE(chat().Command5.visible());
  EXPECT_TRUE(chat().Command8.visible());
}

TEST_F(SpeakingChannelsTest, AStoppedChannelAndAClosedWindowHearNoLateAnswer) {
  serve(kChannel1, "Nick :: Hallo");
  startChannel(0);
  rt.advance(2);  // the first poll's fetch is on its way
  const std::size_t before = spoken().size();
  rt.run([&] { chat().Command19.press(); });
  rt.advance(6);
  EXPECT_TRUE(spokenSince(before).empty());
  EXPECT_FALSE(rt.isOpen<vergleich>());
  EXPECT_EQ(logged("pointer"), (std::vector<std::string>{"busy", "normal"}))
      << "the dropped fetch takes its hourglass with it";
}

// The hourglass shows from the start of each fetch to its answer, for both channels.
TEST_F(SpeakingChannelsTest, EachFetchShowsTheHourglassUntilItsAnswer) {
  serve(kChannel1, "Eins :: erste");
  fail(kChannel2, 404);
  startChannel(0);
  rt.advance(1);
  startChannel(1);
  rt.log().clear();
  rt.advance(2.1);  // channel 1 polls at 2 seconds, channel 2 at 3
  std::vector<std::string> steps;
  for (const LogEntry& entry : rt.log().entries()) {
    const std::string detail = toUtf8(entry.detail);
    if (entry.channel == "pointer" || detail.find("/kv/k1/") != std::string::npos)
      steps.push_back(detail);
  }
  const std::string get1 = std::string("GET ") + kChannel1 + " Quillet-KV";
  const std::string get2 = std::string("GET ") + kChannel2 + " Quillet-KV";
  EXPECT_EQ(steps, (std::vector<std::string>{"busy", get1, "normal", "busy", get2, "normal"}));
}

TEST_F(SpeakingChannelsTest, WithTheMorseBoxTheLineGoesToTheMorseWindowNotToSpeech) {
  serve(kChannel1, "Nick :: Hallo");
  startChannel(0);
  rt.run([&] { chat().Check1.setValue(1); });
  const std::size_t before = spoken().size();
  const Text commands = rt.form<morse>().Text1Be.text();
  rt.advance(2.1);  // the poll finds the line
  EXPECT_NE(toUtf8(rt.form<morse>().Text14.text()), "Nick :: Hallo");
  rt.advance(2.1);  // stored a second later, handed over a second after that
  EXPECT_EQ(toUtf8(rt.form<morse>().Text14.text()), "Nick :: Hallo");
  EXPECT_EQ(toUtf8(rt.form<morse>().caption()), "Chat 1 Morsen ");
  EXPECT_EQ(rt.form<morse>().Text1Be.text(), commands);  // server text runs no command word
  EXPECT_TRUE(spokenSince(before).empty());
}

}  // namespace
}  // namespace qkv
