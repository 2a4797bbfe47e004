/*
 * Tests the runtime's text readers. booleanWord writes true and false as "Wahr" and "Falsch".
 * readBooleanWord, readPointNumber and readWholeNumber each turn text into an optional value,
 * giving std::nullopt when the text is not one whole value of their kind. On a failure, each table
 * case names its input in UTF-8.
 */
#include "runtime/words.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

TEST(BooleanWords, AreTheGermanWordsAndReadBack) {
  EXPECT_EQ(booleanWord(true), u"Wahr");
  EXPECT_EQ(booleanWord(false), u"Falsch");
  EXPECT_EQ(readBooleanWord(booleanWord(true)), true);
  EXPECT_EQ(readBooleanWord(booleanWord(false)), false);
}

// Words match in any letter case. A whole number of any length reads as true unless every digit is
// zero. Surrounding blanks are allowed, but other words, fractions, inner blanks and a lone sign
// give nothing.
TEST(BooleanWords, ReadWordsInAnyCaseAndWholeNumbers) {
  const struct {
    Text text;
    std::optional<bool> expected;
  } cases[] = {
      {u"WAHR", true},
      {u"falsch", false},
      {u"True", true},
      {u"fALSE", false},
      {u" \tWahr  ", true},
      {u"0", false},
      {u"-0", false},
      {u"000", false},
      {u"1", true},
      {u"-1", true},
      {u" 7 ", true},
      {u"+2", true},
      {u"100000000000000000000000", true},  // too long for any integer, still not zero
      {u"", std::nullopt},
      {u"  ", std::nullopt},
      {u"Wahrheit", std::nullopt},
      {u"ja", std::nullopt},
      {u"0.5", std::nullopt},
      {u"1 0", std::nullopt},
      {u"-", std::nullopt},
      {u"W\u00E4hr", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readBooleanWord(c.text), c.expected) << toUtf8(c.text);
}

// Only a point separates the fraction, and either side of it may lack digits. Commas, exponents,
// hexadecimal, infinity, not-a-number and full-width digits give nothing.
TEST(PointNumbers, ReadDecimalsWithAPointAsSeparator) {
  const struct {
    Text text;
    std::optional<double> expected;
  } cases[] = {
      {u"0.7", 0.7},
      {u"0.01", 0.01},
      {u"3", 3.0},
      {u"-1.5", -1.5},
      {u" 2 ", 2.0},
      {u"\t0.1", 0.1},
      {u".5", 0.5},
      {u"5.", 5.0},
      {u"+4.25", 4.25},
      {u"", std::nullopt},
      {u" ", std::nullopt},
      {u"abc", std::nullopt},
      {u"1,5", std::nullopt},
      {u"1.2.3", std::nullopt},
      {u".", std::nullopt},
      {u"-", std::nullopt},
      {u"1e3", std::nullopt},
      {u"0x10", std::nullopt},
      {u"inf", std::nullopt},
      {u"nan", std::nullopt},
      {u"1 .5", std::nullopt},
      {u"--1", std::nullopt},
      {u"\uFF11", std::nullopt},  // a full-width digit
  };
  for (const auto& c : cases) EXPECT_EQ(readPointNumber(c.text), c.expected) << toUtf8(c.text);
}

TEST(PointNumbers, HugeNumbersGiveNothingInsteadOfInfinity) {
  // Four hundred nines lie beyond the range of double, so the read yields nothing rather than
  // infinity.
  EXPECT_EQ(readPointNumber(Text(400, u'9')), std::nullopt);
}

// The range is that of long long, and one past its largest value reads as nothing rather than
// wrapping around.
TEST(WholeNumbers, ReadDigitsWithSignAndBlanks) {
  const struct {
    Text text;
    std::optional<long long> expected;
  } cases[] = {
      {u"1500", 1500},
      {u" 3000\t", 3000},
      {u"-3", -3},
      {u"+12", 12},
      {u"0", 0},
      {u"9223372036854775807", 9223372036854775807LL},
      {u"-9223372036854775808", -9223372036854775807LL - 1},
      {u"9223372036854775808", std::nullopt},  // one past the largest
      {u"", std::nullopt},
      {u"abc", std::nullopt},
      {u"1.5", std::nullopt},
      {u"15x", std::nullopt},
      {u"1 5", std::nullopt},
      {u"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readWholeNumber(c.text), c.expected) << toUtf8(c.text);
}

}  // namespace
}  // namespace qkv
