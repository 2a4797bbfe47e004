// The letter head frame and printing: the file in the current folder, its messages, the print job
// of head and letter and its spoken cue.
#include <filesystem>

#include "morse/morse_fixture.h"

namespace qkv {
namespace {

struct LetterHeadTest : ::testing::Test, testing::MorseWorld {
  std::filesystem::path headFile() { return programFolder / "briefkopf1.txt"; }
  std::string headBytes() {
    std::ifstream in(headFile(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void head(const char16_t* text) {
    rt.run([&] { window().briefkopf.setText(text); });
  }
};

TEST_F(LetterHeadTest, ASavedHeadIsReadBackUnchanged) {
  head(u"Hans, Muster\r\nSag \"Hallo\"");
  press(window().CmdSpeichern);
  EXPECT_EQ(headBytes(), "\"Hans, Muster\r\nSag \"\"Hallo\"\"\"\r\n");
  head(u"anders");
  press(window().kopf);
  EXPECT_EQ(window().briefkopf.text(), u"Hans, Muster\r\nSag \"Hallo\"");
  EXPECT_EQ(window().Frame6.top(), 4320);
  EXPECT_TRUE(window().briefkopf.hasFocus());
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{});
}

TEST_F(LetterHeadTest, WithoutASavedHeadTheUserIsToldAndTheHeadStays) {
  head(u"bisher");
  press(window().kopf);
  EXPECT_EQ(logged("msgbox"),
            std::vector<std::string>{"Quillet-KV: Sie müssen zuerst Ihren Briefkopf abspeichern!"});
  EXPECT_EQ(window().briefkopf.text(), u"bisher");
}

TEST_F(LetterHeadTest, AFileEndingInsideAQuoteKeepsTheLastFieldAndTellsTheUser) {
  std::ofstream(headFile(), std::ios::binary) << "\"eins\"\r\n\"zwei";
  press(window().kopfeinlesen);
  EXPECT_EQ(window().briefkopf.text(), u"eins");
  EXPECT_EQ(logged("msgbox").size(), 1u);
}

TEST_F(LetterHeadTest, ASaveThatFailsShowsTheSystemsErrorText) {
  std::filesystem::create_directory(headFile());
  head(u"Hans");
  press(window().CmdSpeichern);
  ASSERT_EQ(logged("msgbox").size(), 1u);
  EXPECT_TRUE(logged("msgbox")[0].starts_with("Fehler: "));
  EXPECT_GT(logged("msgbox")[0].size(), std::string("Fehler: ").size());
}

struct PrintCase {
  const char* name;
  bool printerPresent;
  const char16_t* head;
  const char16_t* letter;
  std::vector<std::string> printed;
  std::string cue;
};

class PrintingTest : public LetterHeadTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintingTest, HeadAndLetterArePrintedAsOneTextAndTheCueTellsTheResult) {
  const PrintCase& c = GetParam();
  fakes.printer.present = c.printerPresent;
  head(c.head);
  rt.run([&] {
    window().brief.press();
    window().Text7.setText(c.letter);
  });
  rt.log().clear();
  press(window().textausdruck);
  EXPECT_EQ(logged("printer"), c.printed);
  EXPECT_EQ(logged("sound"), std::vector<std::string>{c.cue});
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintingTest,
    ::testing::Values(
        PrintCase{"Joined", true, u"A", u"B", {"print AB"}, "ausdrucken"},
        PrintCase{"HeadEndingInABreak", true, u"A\r\n", u"B", {"print A\r\nB"}, "ausdrucken"},
        PrintCase{"BeyondTheCodePage", true, u"A\u2192€", u"B", {"print A?€B"}, "ausdrucken"},
        PrintCase{"NoPrinter", false, u"A", u"B", {}, "Kein-Drucker-kontakt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LetterHeadTest, APrintWithTheLetterHiddenFails) {
  rt.run([&] { window().hide(); });
  rt.log().clear();
  press(window().textausdruck);
  EXPECT_EQ(logged("printer"), std::vector<std::string>{});
  EXPECT_EQ(logged("sound"), std::vector<std::string>{"Kein-Drucker-kontakt"});
}

// "A-Druck": the list text arrives at the caret after 2 s, the letter is printed after 5 s.
TEST_F(LetterHeadTest, ListPrintingPutsTheListTextAtTheCaretThenPrints) {
  rt.run([&] {
    window().brief.press();
    window().Text7.setText(u"abcd");
    window().Text7.setSelStart(2);
    window().Label4.setCaption(u"x\r\n");
  });
  at(0);
  rt.log().clear();
  press(window().druckL1);
  at(4.999);
  EXPECT_EQ(logged("printer"), std::vector<std::string>{});
  at(5.0);
  EXPECT_EQ(logged("printer"), std::vector<std::string>{"print ab xcd"});
}

// Tab goes round the letter head's frame; the trap behind the box passes the focus on.
TEST_F(LetterHeadTest, TabGoesRoundTheFrame) {
  press(window().brief);
  press(window().kopf);
  rt.run([&] { window().kopfeinlesen.setFocus(); });
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    rt.userKey(KeyStroke::plain(key::Tab));
    order.push_back(rt.focused()->name());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"CmdSpeichern", "kopfzu", "briefkopf", "kopfeinlesen"}));
}

}  // namespace
}  // namespace qkv
