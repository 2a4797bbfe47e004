// Channel 1's alert for "achtung::" and its offer of a shared web address, in virtual time.
#include <string>
#include <vector>

#include "chat/chat_address.h"
#include "chat/speaking_chat.h"
#include "frame/launch_fixture.h"

namespace qkv {
namespace {

constexpr const char* kChannel1 = "http://127.0.0.1:8080/kv/k1/c1.txt";

struct OffersTest : testing::LaunchFixture {
  vergleich& chat() { return rt.form<vergleich>(); }
  void startWith(const std::string& line, bool urlBox = true) {
    fakes.http.answers[kChannel1] = {true, 200, line};
    rt.run([&] {
      chat().show();
      chat().Check4.setValue(urlBox ? 1 : 0);
      chat().Option1[0].setValue(1);
      chat().Command12.press();
    });
  }
  std::vector<std::string> shownBoxes() { return logged("msgbox"); }
  std::size_t gastSounds() {
    std::size_t count = 0;
    for (const std::string& sound : logged("sound")) count += sound == "Gast";
    return count;
  }
};

struct AlertCase {
  const char* line;
  bool alert;
};

class AlertTest : public OffersTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertTest, OnlyTheExactWordRaisesTheAlert) {
  startWith(GetParam().line);
  boxes.answer(mb::Ok, 10);  // the user reads the box for 10 seconds
  rt.advance(9);
  const auto shown = shownBoxes();
  if (!GetParam().alert) {
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gastSounds(), 0u);
    return;
  }
  // While the first box is open the polls go on, but no second alert comes.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Achtung eine Mitteilung:!"), std::string::npos);
  EXPECT_EQ(gastSounds(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Lines, AlertTest,
                         ::testing::Values(AlertCase{"achtung::", true},
                                           AlertCase{"Achtung::", false},
                                           AlertCase{"achtung:: ", false},
                                           AlertCase{"achtung::\r\n", false}));

// While the channel holds the word, the user reads each box for a second: every box is followed by
// the word spoken once, and the next box comes with the first poll after the last one closed (that
// poll at most 2 seconds on, its line spoken 1 second later, after the alert's 3-second wait).
TEST_F(OffersTest, EachAlertIsSpokenOnceAndComesBackAtThePollAfterItsBox) {
  for (int i = 0; i < 10; ++i) boxes.answer(mb::Ok, 1);
  startWith("achtung::");
  rt.advance(40);
  std::vector<std::string> steps;
  std::vector<double> boxTimes;
  for (const LogEntry& entry : rt.log().entries()) {
    const std::string detail = toUtf8(entry.detail);
    if (entry.channel == "msgbox") {
      steps.push_back("box");
      boxTimes.push_back(entry.time);
    } else if (entry.channel == "speech" && detail.rfind("speak", 0) == 0 && detail.size() >= 9 &&
               detail.substr(detail.size() - 9) == "achtung::") {
      steps.push_back("spoken");
    }
  }
  ASSERT_GE(boxTimes.size(), 5u);
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(steps[i], i % 2 == 0 ? "box" : "spoken") << "step " << i;
  for (std::size_t i = 1; i < boxTimes.size(); ++i) {
    const double closed = boxTimes[i - 1] + 1;
    EXPECT_GT(boxTimes[i], closed + 4 - 1e-6) << "box " << i;
    EXPECT_LE(boxTimes[i], closed + 2 + 1 + 3 + 1e-6) << "box " << i;
  }
}

// The channel file changes while the address question is open: the shared line has been stored
// and is spoken all the same, and so is the line after it.
TEST_F(OffersTest, ALineOfferingAnAddressIsSpokenWhateverTheChannelDoesMeanwhile) {
  const std::string offer = "KVURL :www.example.org: schau";
  boxes.answer(mb::No, 5);
  startWith(offer);
  // The first poll at 2 seconds opens the question; the file changes before the next one.
  rt.loop().schedule(rt.loop().now() + toMicros(3), [&] {
    fakes.http.answers[kChannel1] = {true, 200, "Anna :: Hallo"};
  });
  rt.advance(12);
  std::vector<std::string> said;
  for (const std::string& entry : logged("speech"))
    if (entry.rfind("speak", 0) == 0 && entry.find(" :") != std::string::npos)
      said.push_back(entry.substr(entry.find(':') + 2));
  EXPECT_EQ(said, (std::vector<std::string>{offer, "Anna :: Hallo"}));
  EXPECT_EQ(shownBoxes().size(), 1u);
}

struct AddressCase {
  const char* line;
  bool urlBox;
  const char* opened;  // nullptr: no question
};

class AddressOfferTest : public OffersTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressOfferTest, OnlyAWebAddressIsOfferedAndOpened) {
  boxes.answer(mb::Yes);
  startWith(GetParam().line, GetParam().urlBox);
  rt.advance(5);
  if (!GetParam().opened) {
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_TRUE(logged("shell").empty());
    return;
  }
  ASSERT_EQ(shownBoxes().size(), 1u);
  EXPECT_EQ(logged("shell"), std::vector<std::string>{std::string("open ") + GetParam().opened});
  EXPECT_EQ(gastSounds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AddressOfferTest,
    ::testing::Values(AddressCase{"KVURL :http://www.example.org/seite.html: schau", true,
                                  "http://www.example.org/seite.html"},
                      AddressCase{"KVURL :https://chat.example.org:8443/a?b=1: hier", true,
                                  "https://chat.example.org:8443/a?b=1"},
                      AddressCase{"KVURL :www.example.org: hier", true, "http://www.example.org"},
                      AddressCase{"KVURL :calc: los", true, nullptr},
                      AddressCase{"KVURL :/etc/passwd: los", true, nullptr},
                      AddressCase{"KVURL :file:///etc/passwd: los", true, nullptr},
                      AddressCase{"Nick :www.example.org: Gruss von KVURL", true,
                                  "http://www.example.org"},
                      AddressCase{"KVURL :www.example.org: hier", false, nullptr}));

// No blank and no control character anywhere: the desktop's opener never gets one.
struct RefusedAddressCase {
  const char* name;
  Text field;
};

class RefusedAddress : public ::testing::TestWithParam<RefusedAddressCase> {};

TEST_P(RefusedAddress, IsNotOffered) {
  EXPECT_EQ(SharedWebAddress(GetParam().field), std::nullopt);
}

Text withCharacter(const char16_t* before, char16_t c, const char16_t* after) {
  return Text(before) + c + after;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedAddress,
    ::testing::Values(RefusedAddressCase{"VerticalTabAndDelete", u"http://a.de/x\x0b\x7fy"},
                      RefusedAddressCase{"Nul", withCharacter(u"http://a.de/x", u'\0', u"y")},
                      RefusedAddressCase{"FormFeed", u"http://a.de/\x0c"},
                      RefusedAddressCase{"Escape", u"https://a.de/?q=\x1b[2J"},
                      RefusedAddressCase{"C1NextLine", u"http://a.de/x\x85y"},
                      RefusedAddressCase{"TabInPath", u"http://a.de/x\ty"},
                      RefusedAddressCase{"BlankInQuery", u"http://a.de/?a=b c"},
                      RefusedAddressCase{"ControlInBareHost", u"www.example.org\x7f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChatAddress, TheVoiceFieldRunsFromTheFirstBlankColonToTheNextColonBlank) {
  EXPECT_EQ(ChatLineVoiceField(u"Nick :#voice=name:lgx.de.silke# : Hallo"),
            std::optional<Text>(u"#voice=name:lgx.de.silke# "));
  EXPECT_EQ(ChatLineVoiceField(u"Nick :: Hallo"), std::optional<Text>(u""));
  EXPECT_EQ(ChatLineVoiceField(u"keine Felder"), std::nullopt);
}

}  // namespace
}  // namespace qkv
