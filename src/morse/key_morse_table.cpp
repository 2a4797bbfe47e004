/*
 * Maps a key code and shift state to the text the echo display shows and the signs the echo
 * sounds, by a linear search of a fixed table in which the first matching code wins.
 */
#include "morse/key_morse_table.h"

#include "runtime/keys.h"

namespace qkv {

namespace {

struct Entry {
  int code;
  KeyMorse morse;
};

constexpr int kPeriodKey = 190;

// Each entry holds the shown text, the signs, an extra silent pause and the short-first-dash flag.
// X's first dash waits 0.3 s instead of 0.345 s. The space shows nothing, sounds no sign and, with
// sound on, adds a 0.68 s silence. Two pairs of codes share the minus and plus signs.
constexpr Entry kKeys[] = {
    {65, {u" A .-", u".-"}},
    {66, {u" B -...", u"-..."}},
    {67, {u" C -.-.", u"-.-."}},
    {68, {u" D -..", u"-.."}},
    {69, {u" E .", u"."}},
    {70, {u" F ..-.", u"..-."}},
    {71, {u" G --.", u"--."}},
    {72, {u" H ....", u"...."}},
    {73, {u" I ..", u".."}},
    {74, {u" J .---", u".---"}},
    {75, {u" K -.-", u"-.-"}},
    {76, {u" L .-..", u".-.."}},
    {77, {u" M --", u"--"}},
    {78, {u" N -.", u"-."}},
    {79, {u" O ---", u"---"}},
    {80, {u" P .--.", u".--."}},
    {81, {u" Q --.-", u"--.-"}},
    {82, {u" R .-.", u".-."}},
    {83, {u" S ...", u"..."}},
    {84, {u" T -", u"-"}},
    {85, {u" U ..-", u"..-"}},
    {86, {u" V ...-", u"...-"}},
    {87, {u" W .--", u".--"}},
    {88, {u" X -..-", u"-..-", 0, true}},
    {89, {u" Y -.--", u"-.--"}},
    {90, {u" Z --..", u"--.."}},
    {55, {u" / -..-.", u"-..-."}},
    {48, {u" = -...-", u"-...-"}},
    {219, {u" ? ..--..", u"..--.."}},
    {97, {u" 1 .----", u".----"}},
    {98, {u" 2 ..---", u"..---"}},
    {99, {u" 3 ...--", u"...--"}},
    {100, {u" 4 ....-", u"....-"}},
    {101, {u" 5 .....", u"....."}},
    {102, {u" 6 -....", u"-...."}},
    {103, {u" 7 --...", u"--..."}},
    {104, {u" 8 ---..", u"---.."}},
    {105, {u" 9 ----.", u"----."}},
    {96, {u" 0 -----", u"-----"}},
    {188, {u" , --..--", u"--..--"}},
    {kPeriodKey, {u" .  .-.-.-", u".-.-.-"}},
    {189, {u" -  -....-", u"-....-"}},
    {187, {u" + --.--", u"--.--"}},
    {109, {u" -  -....-", u"-....-"}},
    {107, {u" + --.--", u"--.--"}},
    {222, {u" ä .-.-", u".-.-"}},
    {186, {u" Ü .-..----", u".-..----"}},
    {192, {u" ö ---.", u"---."}},
    {key::Space, {nullptr, u"", 0.68}},
};

constexpr KeyMorse kColon{u" : ---...", u"---..."};

}  // namespace

std::optional<KeyMorse> KeyMorseTable(int keyCode, int shift) {
  // With shift, the period's code yields the colon before the table is searched; without shift,
  // the period's own entry applies, and all other keys ignore shift.
  if (keyCode == kPeriodKey && (shift & shift::Shift)) return kColon;
  for (const Entry& entry : kKeys)
    if (entry.code == keyCode) return entry.morse;
  return std::nullopt;
}

}  // namespace qkv
