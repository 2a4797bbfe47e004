/*
 * Tests the text helpers that playback and the word list rely on. ZeichenErsetzen replaces a
 * pattern from left to right. splitTokens cuts a text at runs of a separator and refuses oversized
 * input. appendTokens adds the pieces to a list box or shows a message and adds nothing.
 * SelectedOptionIndex reads an option array. The small Player form holds only the list and the
 * eight option buttons that the runtime fixture needs to create these controls.
 */
#include "morse/text_procedures.h"

#include "runtime/control_array.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

// Matching goes forward and continues after the inserted replacement. So "a" to "aa" ends, and
// "aaa" with "aa" to "b" replaces only at 0, leaving "ba".
TEST(ZeichenErsetzen, ReplacesForwardWithoutSearchingInsertedText) {
  struct Case {
    const char16_t *text, *pattern, *replacement, *result;
  };
  const Case cases[] = {
      {u"", u".", u"punkt#", u""},
      {u".-", u".", u"punkt#", u"punkt#-"},
      {u"Aa", u"a", u"x", u"Ax"},  // letter case counts
      {u"a", u"a", u"aa", u"aa"},  // ends although the replacement holds the pattern
      {u"aaa", u"aa", u"b", u"ba"},
      {u"aabb", u"ab", u"", u"ab"},  // a join formed by the removal stays
      {u"ohne", u"x", u"y", u"ohne"},
      {u"abc", u"", u"x", u"abc"},                         // an empty pattern ends at once
      {u".-..", u".", u"punkt#", u"punkt#-punkt#punkt#"},  // every match, text between kept
      {u"xaxax", u"x", u"", u"aa"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZeichenErsetzen(c.text, c.pattern, c.replacement), c.result) << toUtf8(c.text);
}

// A run of separators counts as one cut. A trailing run adds nothing, and a leading run gives one
// empty first item. Empty text still gives one empty item.
TEST(SplitTokens, CutsAtRunsOfTheSeparator) {
  struct Case {
    const char16_t* text;
    std::vector<Text> items;
  };
  const Case cases[] = {
      {u"punkt#strich#,#", {u"punkt", u"strich", u","}},
      {u"a##b", {u"a", u"b"}},
      {u"a#", {u"a"}},
      {u"a###", {u"a"}},
      {u"#a", {u"", u"a"}},
      {u"##a", {u"", u"a"}},
      {u"", {u""}},
      {u"###", {u""}},
  };
  for (const Case& c : cases) {
    auto items = splitTokens(c.text, u'#');
    ASSERT_TRUE(items) << toUtf8(c.text);
    EXPECT_EQ(*items, c.items) << toUtf8(c.text);
  }
}

// Builds count "x" items joined by '#'. For example, tokens(3) is "x#x#x", which is 2*count-1
// characters.
Text tokens(int count) {
  Text text;
  for (int i = 0; i < count; ++i) text += i ? u"#x" : u"x";
  return text;
}

// 1501 items pass and 1502 fail. Trailing separators add no item, so the count stays 1501.
// Separately, 32767 characters pass and 32768 fail.
TEST(SplitTokens, TakesAtMost1501ItemsAnd32767Characters) {
  EXPECT_EQ(splitTokens(tokens(1501), u'#')->size(), 1501u);
  EXPECT_EQ(splitTokens(tokens(1501) + u"###", u'#')->size(), 1501u);
  EXPECT_FALSE(splitTokens(tokens(1502), u'#'));
  EXPECT_TRUE(splitTokens(Text(32767, u'x'), u'#'));
  EXPECT_FALSE(splitTokens(Text(32768, u'x'), u'#'));
}

struct Player : Form {
  static constexpr const char* kName = "Player";
  Player() : Form(kName, {}) {
    // Creates buttons 0 to 7 so that Option7[7] exists.
    for (int i = 0; i < 8; ++i) Option7.add(i);
  }
  ListBox List6{this, "List6", {.items = {u"vorher"}}};
  ControlArray<OptionButton> Option7{this, "Option7"};
};

using TokenListTest = testing::RuntimeFixture;

TEST_F(TokenListTest, AppendsBehindWhatTheListHeld) {
  auto& p = rt.form<Player>();
  EXPECT_TRUE(appendTokens(p.List6, u"punkt#leer", u'#', u"Zu viele Worte!"));
  EXPECT_EQ(p.List6.items(), (std::vector<Text>{u"vorher", u"punkt", u"leer"}));
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TokenListTest, TooManyItemsShowTheMessageAndAppendNothing) {
  auto& p = rt.form<Player>();
  // On refusal nothing is appended, and one OK-only box shows the given text.
  EXPECT_FALSE(appendTokens(p.List6, tokens(1502), u'#', u"Zu viele Worte!"));
  EXPECT_EQ(p.List6.items(), std::vector<Text>{u"vorher"});
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, u"Zu viele Worte!");
  EXPECT_EQ(boxes.shown()[0].title, u"Quillet-KV");
  EXPECT_EQ(boxes.shown()[0].flags, mb::OkOnly);
}

// No tick also gives 0, so 0 cannot tell "none" from the first button.
TEST_F(TokenListTest, SelectedOptionIndexIsTheLowestTickedOrZero) {
  auto& p = rt.form<Player>();
  EXPECT_EQ(SelectedOptionIndex(p.Option7), 0) << "none ticked";
  p.Option7[7].setValue(true);
  EXPECT_EQ(SelectedOptionIndex(p.Option7), 7);
  p.Option7[0].setValue(true);
  EXPECT_EQ(SelectedOptionIndex(p.Option7), 0);
}

}  // namespace
}  // namespace qkv
