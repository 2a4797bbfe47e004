// Decoding the Morse line: every code of the decode table and the table's own examples, by the
// translation timer and by Enter, and what the translation hands on.
#include "frame/maker_addresses.h"
#include "morse/morse_decoding.h"
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

using testing::MorseFixture;

struct DecodeCase {
  const char16_t* line;
  const char16_t* decoded;
};

// Each case reads by its Morse line in the test's name.
void PrintTo(const DecodeCase& c, std::ostream* os) {
  *os << '"' << toUtf8(c.line) << '"';
}

// Each code as keyed: a leading blank and one blank after it.
const DecodeCase kCodes[] = {
    {u" ..--.... ", u"_"},  {u" -..-. ", u"/"},   {u" -....- ", u"-"}, {u" -----.-. ", u"#"},
    {u" ........ ", u"HH"}, {u" .-..--.. ", u""}, {u" ..--.. ", u"?"}, {u" .-.-.- ", u"."},
    {u" --.-- ", u","},     {u" .--.-. ", u"@"},  {u" -...- ", u"="},  {u" .---- ", u"1"},
    {u" ..--- ", u"2"},     {u" ...-- ", u"3"},   {u" ....- ", u"4"},  {u" ..... ", u"5"},
    {u" -.... ", u"6"},     {u" --... ", u"7"},   {u" ---.. ", u"8"},  {u" ----. ", u"9"},
    {u" ----- ", u"0"},     {u" -..- ", u"x"},    {u" ...- ", u"v"},   {u" .-.. ", u"l"},
    {u" .--. ", u"p"},      {u" ---. ", u"ö"},    {u" ---- ", u"ch"},  {u" -... ", u"b"},
    {u" -.-. ", u"c"},      {u" -.-- ", u"y"},    {u" ..-. ", u"f"},   {u" .... ", u"h"},
    {u" --.- ", u"q"},      {u" .--- ", u"j"},    {u" ..-- ", u"ü"},   {u" .-.- ", u"ä"},
    {u" -.- ", u"k"},       {u" --.. ", u"z"},    {u" --. ", u"g"},    {u" --- ", u"o"},
    {u" .-. ", u"r"},       {u" ... ", u"s"},     {u" .-- ", u"w"},    {u" ..- ", u"u"},
    {u" -.. ", u"d"},       {u" -- ", u"m"},      {u" -. ", u"n"},     {u" .- ", u"a"},
    {u" .. ", u"i"},        {u" - ", u"t"},       {u" . ", u"e"},
};

// The table's own examples: the order of its steps decides each of them.
const DecodeCase kExamples[] = {
    {u" .... .- .-.. .-.. --- ", u"hallo"},
    {u" ... --- ... ", u"sos"},
    {u" .--. .-. --- --. .-. .- -- -- ", u"programm"},
    {u" --..-- ", u"zm"},
    {u" .-.-. ", u".k."},
    {u" .... .- .-.. .-.. ---", u"hall---"},
    {u" -...- .- ", u"=.-"},
    {u" ...-- .- ", u"3.-"},
    {u" .---- .---- ", u"11"},
    {u"   ", u""},
    {u"", u""},
    {u"ab cd", u"abcd"},
    {u"a+b", u"ab"},
};

struct Decoding : MorseFixture, ::testing::WithParamInterface<DecodeCase> {};

TEST_P(Decoding, EnterDecodesInPlace) {
  rt.run([&] {
    window().Text1.setFocus();
    window().Text1.setText(GetParam().line);
    rt.userKey(KeyStroke::plain(key::Return));
  });
  EXPECT_EQ(window().Text1.text(), GetParam().decoded);
}

TEST_P(Decoding, TheTimerDecodesListsAndHandsOn) {
  window().Option1[1].setValue(true);  // collect: the list keeps the entry
  rt.run([&] { window().Text1.setText(GetParam().line); });
  at(3);
  EXPECT_EQ(window().List1.items(), std::vector<Text>{GetParam().decoded});
  EXPECT_EQ(window().Label2.caption(), GetParam().decoded);
  EXPECT_EQ(window().Text1.text(), u" ");
  EXPECT_FALSE(window().Timer2.enabled());
}

INSTANTIATE_TEST_SUITE_P(Codes, Decoding, ::testing::ValuesIn(kCodes));
INSTANTIATE_TEST_SUITE_P(Examples, Decoding, ::testing::ValuesIn(kExamples));

TEST(DecodeTable, HasItsFiftyTwoStepsWithTheMarkerBehindEveryLetter) {
  int marked = 0;
  for (const MorseDecodeStep& step : MorseDecodeTable)
    if (step.replacement && Text(step.replacement).ends_with(u"+")) ++marked;
  EXPECT_EQ(marked, 50) << "all but the removal and the doubling of blanks";
}

// The parameter boxes are read by the steps, not copied into the table.
TEST_F(MorseFixture, TheParameterBoxesAreReadAtEachPass) {
  rt.run([&] {
    window().leee.setText(u"<weg>");
    window().Text1.setText(u" .-..--.. ");
    window().Command1.press();
  });
  EXPECT_EQ(window().Text1.text(), u"<weg>  ");
}

// The same text twice: the label does not change, so the command field is not written again,
// but the list and the reading still get it.
TEST_F(MorseFixture, TheSameTextAgainStillReachesTheList) {
  rt.run([&] { window().Text1.setText(u" ... "); });
  at(3);
  rt.run([&] { window().Text1Be.setText(u"anders"); });
  rt.run([&] { window().Text1.setText(u" ... "); });
  rt.log().clear();
  at(6);
  EXPECT_EQ(window().Text1Be.text(), u"anders");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: s"});
}

TEST_F(MorseFixture, TheCommandFieldTakesTheLabelInLowerCaseWithTheCaretAtTheEnd) {
  rt.run([&] { window().Label2.setCaption(u"HH"); });
  EXPECT_EQ(window().Text1Be.text(), u"hh");
  EXPECT_EQ(window().Text1Be.selStart(), 2);
}

// ---- The maker's addresses ----

TEST_F(MorseFixture, TheAddressLabelsDecodeToTheAddressesTheyShow) {
  for (auto [label, address] : {std::pair{&window().Label3, kMakerWebAddress},
                                std::pair{&window().mail, kMakerMailAddress}}) {
    EXPECT_EQ(label->caption(), address);
    press(*label);
    at(now() - start + 3);
    EXPECT_EQ(window().Label2.caption(), address);
  }
}

}  // namespace
}  // namespace qkv
