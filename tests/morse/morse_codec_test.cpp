// The Morse page `mco` and the code it rests on: text to Morse and back.
#include "morse/morse_codec.h"

#include "morse/morse_code_page.h"
#include "playback_fixture.h"

namespace qkv {
namespace {

TEST(MorseCodec, EncodesLettersWithOneBlankAndEveryBlankWithThree) {
  struct Case {
    const char16_t *text, *morse;
  };
  const Case cases[] = {
      {u"SOS", u"... --- ..."},
      {u"sos", u"... --- ..."},
      {u"SOS ", u"... --- ...   "},  // Start's blank ends in a word gap
      {u"a b", u".-   -..."},
      {u"a  b", u".-      -..."},
      {u"a\tb", u".-   -..."},
      {u"a\r\nb", u".-   -..."},  // one line break, one word gap
      {u"a\nb", u".-   -..."},
      {u" a", u"   .-"},
      {u"Ää Öö Üü ß", u".-.- .-.-   ---. ---.   ..-- ..--   ...--.."},
      {u"09", u"----- ----."},
      {u".,?=+-/:", u".-.-.- --..-- ..--.. -...- .-.-. -....- -..-. ---..."},
      {u"a€b", u".- -..."},  // no code: left out
      {u"€", u""},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(encodeMorse(c.text), c.morse) << toUtf8(c.text);
}

TEST(MorseCodec, DecodesToLowerCaseWithWordGapsAsOneBlank) {
  struct Case {
    const char16_t *morse, *text;
  };
  const Case cases[] = {
      {u"... --- ...", u"sos"},
      {u".-   -...", u"a b"},
      {u".-     -...", u"a b"},  // five blanks: one word gap
      {u".-  -...", u"ab"},      // two blanks still part letters
      {u"---- .-", u"cha"},
      {u".-.- ---. ..-- ...--..", u"äöüß"},
      {u"........ .-", u"a"},  // an unknown code gives nothing
      {u".-x .-", u"a"},
      {u"   .-", u" a"},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeMorse(c.morse), c.text) << toUtf8(c.morse);
}

TEST(MorseCodec, EveryCodedCharacterComesBack) {
  const Text all = u"abcdefghijklmnopqrstuvwxyz0123456789äöüß.,?'!/()&:;=+-_\"$@";
  for (char16_t c : all)
    EXPECT_EQ(decodeMorse(encodeMorse(Text(1, c))), Text(1, c)) << toUtf8(Text(1, c));
}

using MorseCodePageTest = testing::PlaybackTest;

TEST_F(MorseCodePageTest, ItsButtonsConvertBetweenItsFields) {
  auto& player = this->player();
  EXPECT_EQ(player.MorsePageCall(u"Hallo Welt"), Text(u".... .- .-.. .-.. ---   .-- . .-.. -"));
  EXPECT_EQ(player.MorsePageDecodeCall(u".... .. "), Text(u"hi"));
}

TEST_F(MorseCodePageTest, AMissingPageGivesNothingAndLeavesTheMorseLine) {
  player().WebBrowser4.navigate(fromUtf8((programFolder / "fehlt").string()));
  rt.advance(0);
  player().Text6.setText(u".-");
  EXPECT_EQ(player().MorsePageCall(u"SOS"), std::nullopt);
  player().Text14.setText(u"SOS");
  EXPECT_EQ(player().Text6.text(), u".-");
  EXPECT_FALSE(quietFailures().empty());
}

}  // namespace
}  // namespace qkv
