/*
 * Checks that UTF-8 survives a round trip through UTF-16, astral characters as surrogate pairs,
 * and that malformed bytes decode to U+FFFD.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

TEST(Utf8, RoundTripsGermanAndAstralText) {
  const std::string samples[] = {"", "Hallo", "ÄÖÜäöüß€„“–", "a😀b"};
  for (const auto& s : samples) EXPECT_EQ(toUtf8(fromUtf8(s)), s) << s;
  EXPECT_EQ(fromUtf8("a😀b").size(), 4u);  // the emoji is a surrogate pair
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(fromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  // A lead byte cut off at the end gives one replacement character.
  EXPECT_EQ(fromUtf8("\xC3"), u"\uFFFD");
}

}  // namespace
}  // namespace qkv
