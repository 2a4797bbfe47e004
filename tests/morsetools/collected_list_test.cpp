// The collected list: each translation read aloud and emptied, or collected and routed.
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

struct CollectedListTest : ::testing::Test, testing::MorseWorld {
  void translate(const char16_t* line) {
    rt.run([&] { window().Text1.setText(line); });
    at(now() - start + 3);
  }
};

TEST_F(CollectedListTest, ReadingAloudSpeaksTheListAndEmptiesItButTheListTextStays) {
  translate(u" .... .. ");
  EXPECT_EQ(helpFile(), "hi\r\n");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: hi"});
  EXPECT_EQ(window().List1.listCount(), 0);
  EXPECT_EQ(window().Label4.caption(), u"hi\r\n");
}

TEST_F(CollectedListTest, CollectingKeepsEveryTranslationAndRoutesTheManualText) {
  rt.run([&] { window().Option1[1].setValue(true); });
  rt.log().clear();
  translate(u" .... .. ");
  translate(u" -.. ..- ");
  EXPECT_EQ(window().List1.items(), (std::vector<Text>{u"hi", u"du"}));
  EXPECT_EQ(window().Label4.caption(), u"hi\r\ndu\r\n");
  EXPECT_EQ(window().Label22.caption(), u"Den  gemorsten Text lesen");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{});
}

TEST_F(CollectedListTest, ForTheLetterTheManualTextIsHandedOver) {
  rt.run([&] {
    window().Text9.setText(u"Lieber Hans");
    window().Option3[1].setValue(true);
  });
  EXPECT_TRUE(window().Option1[1].value());
  EXPECT_EQ(window().Label8.caption(), u"Lieber Hans");
  EXPECT_EQ(window().Label22.caption(),
            u"Den gemorsten Text als Brief sammeln um ihn später auszudrucken ");
}

TEST_F(CollectedListTest, ChoosingReadingAloudSpeaksWhatWasCollected) {
  rt.run([&] { window().Option1[1].setValue(true); });
  translate(u" .- ");
  translate(u" -... ");
  rt.log().clear();
  rt.run([&] { window().Option1[0].setValue(true); });
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: a|b"});
  EXPECT_EQ(window().List1.listCount(), 0);
}

}  // namespace
}  // namespace qkv
