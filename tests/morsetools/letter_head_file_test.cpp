// The letter head's file: the bytes written and what reading gives back.
#include "morsetools/letter_head_file.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

// A head text and the exact bytes of its record in the file.
struct RecordCase {
  const char16_t* head;
  std::string bytes;
};

class LetterHeadRecordTest : public ::testing::TestWithParam<RecordCase> {};

// The record puts the head in double quotes and ends it with CR LF. Quotes inside are doubled, and
// line breaks inside stay raw within the quotes. Reading the record back must give the same text
// and mark it complete.
TEST_P(LetterHeadRecordTest, WritesOneQuotedRecordAndReadsItBackUnchanged) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(LetterHeadRecord(c.head), c.bytes);
  LetterHeadFields read = ReadLetterHeadFields(c.bytes);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.last, Text(c.head));
}

// In the last case the literal is split after "\xDF" because a hex escape would otherwise take the
// following "e" as one more digit. Each of the two letters is written as a single byte.
INSTANTIATE_TEST_SUITE_P(
    Heads, LetterHeadRecordTest,
    ::testing::Values(RecordCase{u"Hans Muster\r\nHauptstr 1", "\"Hans Muster\r\nHauptstr 1\"\r\n"},
                      RecordCase{u"", "\"\"\r\n"},
                      RecordCase{u"Berlin, 1.\r\nMai, 2026\r\n",
                                 "\"Berlin, 1.\r\nMai, 2026\r\n\"\r\n"},
                      RecordCase{u"Sag \"Hallo\"", "\"Sag \"\"Hallo\"\"\"\r\n"},
                      RecordCase{u"Grüße",
                                 "\"Gr\xFC\xDF"
                                 "e\"\r\n"}));

// 1 quote + 11 + CR LF (2) + 11 + 1 quote + CR LF (2) = 28 bytes.
TEST(LetterHeadRecordTest, TwoLinesOfElevenAreTwentyEightBytes) {
  EXPECT_EQ(LetterHeadRecord(u"12345678901\r\n12345678901").size(), 28u);
}

struct ReadCase {
  std::string bytes;
  // Empty when no field is found at all.
  std::optional<Text> last;
  bool complete;
};

class LetterHeadReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LetterHeadReadTest, EachFieldReplacesTheHead) {
  // Each field that is read replaces the one before, so "abc,def" gives "def". When a quote is
  // still open at the end, the last whole field ("eins") is kept and complete is false. Empty
  // input, or input of only blanks and breaks, gives no field and still counts as complete.
  LetterHeadFields read = ReadLetterHeadFields(GetParam().bytes);
  EXPECT_EQ(read.last, GetParam().last);
  EXPECT_EQ(read.complete, GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LetterHeadReadTest,
    ::testing::Values(ReadCase{"abc,def", Text(u"def"), true},
                      ReadCase{"\"eins\"\r\n\"zwei\"\r\n", Text(u"zwei"), true},
                      ReadCase{"\"eins\"\r\n\"zwei", Text(u"eins"), false},
                      ReadCase{"", std::nullopt, true}, ReadCase{"  \r\n ", std::nullopt, true}));

}  // namespace
}  // namespace qkv
