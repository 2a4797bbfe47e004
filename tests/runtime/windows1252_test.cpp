#include "runtime/windows1252.h"

#include <gtest/gtest.h>

#include <set>

namespace qkv {
namespace {

TEST(Windows1252, GermanTextHasItsSingleBytes) {
  const std::string bytes = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\x80\x84\x93\x96";
  EXPECT_EQ(toWindows1252(u"ÄÖÜäöüß€„“–"), bytes);
  EXPECT_EQ(fromWindows1252(bytes), u"ÄÖÜäöüß€„“–");
}

TEST(Windows1252, EveryByteSurvivesARoundTripAsItsOwnCharacter) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const Text text = fromWindows1252(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(std::set<char16_t>(text.begin(), text.end()).size(), 256u);
  EXPECT_EQ(toWindows1252(text), all);
}

TEST(Windows1252, BytesMapToTheirCharacters) {
  const struct {
    unsigned char byte;
    char16_t character;
  } cases[] = {
      {0x41, u'A'},
      {0x80, u'\u20AC'},
      {0x82, u'\u201A'},
      {0x8A, u'\u0160'},
      {0x91, u'\u2018'},
      {0x97, u'\u2014'},
      {0x9F, u'\u0178'},
      {0xA0, u'\u00A0'},
      {0xFF, u'\u00FF'},
      // Undefined in Windows-1252: carried as the C1 control of the same number.
      {0x81, u'\u0081'},
      {0x8D, u'\u008D'},
      {0x8F, u'\u008F'},
      {0x90, u'\u0090'},
      {0x9D, u'\u009D'},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(fromWindows1252(byte), Text(1, c.character)) << int(c.byte);
    EXPECT_EQ(toWindows1252(Text(1, c.character)), byte) << int(c.byte);
  }
}

TEST(Windows1252, CharactersWithoutAByteBecomeOneQuestionMarkEach) {
  const struct {
    Text text;
    std::string bytes;
  } cases[] = {
      {u"\u0080", "?"},                 // a C1 control that the table gives to the euro sign
      {u"\u009F", "?"},                 // likewise, the byte belongs to Ÿ
      {u"\u0100\u4E2D", "??"},          // beyond Latin-1 and not in the table
      {u"a😀b", "a?b"},                  // a surrogate pair is one character
      {u"a\xD800", "a?"},               // a lone high surrogate at the end
      {Text(u"\xDC00\xD800x"), "??x"},  // surrogates in the wrong order are two characters
  };
  for (const auto& c : cases) EXPECT_EQ(toWindows1252(c.text), c.bytes) << toUtf8(c.text);
}

}  // namespace
}  // namespace qkv
