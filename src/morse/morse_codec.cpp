/*
 * Converts text to Morse and back with one table searched from the start. Encoding looks each
 * character up in lower case and puts blanks only between codes; decoding splits at blanks, looks
 * each code up and turns a run of three or more blanks into one word gap.
 */
#include "morse/morse_codec.h"

#include <optional>

namespace qkv {

namespace {

struct Code {
  char16_t character;  // lower case
  const char16_t* signs;
};

constexpr Code kCodes[] = {
    {u'a', u".-"},      {u'b', u"-..."},   {u'c', u"-.-."},   {u'd', u"-.."},
    {u'e', u"."},       {u'f', u"..-."},   {u'g', u"--."},    {u'h', u"...."},
    {u'i', u".."},      {u'j', u".---"},   {u'k', u"-.-"},    {u'l', u".-.."},
    {u'm', u"--"},      {u'n', u"-."},     {u'o', u"---"},    {u'p', u".--."},
    {u'q', u"--.-"},    {u'r', u".-."},    {u's', u"..."},    {u't', u"-"},
    {u'u', u"..-"},     {u'v', u"...-"},   {u'w', u".--"},    {u'x', u"-..-"},
    {u'y', u"-.--"},    {u'z', u"--.."},   {u'0', u"-----"},  {u'1', u".----"},
    {u'2', u"..---"},   {u'3', u"...--"},  {u'4', u"....-"},  {u'5', u"....."},
    {u'6', u"-...."},   {u'7', u"--..."},  {u'8', u"---.."},  {u'9', u"----."},
    {u'ä', u".-.-"},    {u'ö', u"---."},   {u'ü', u"..--"},   {u'ß', u"...--.."},
    {u'.', u".-.-.-"},  {u',', u"--..--"}, {u'?', u"..--.."}, {u'\'', u".----."},
    {u'!', u"-.-.--"},  {u'/', u"-..-."},  {u'(', u"-.--."},  {u')', u"-.--.-"},
    {u'&', u".-..."},   {u':', u"---..."}, {u';', u"-.-.-."}, {u'=', u"-...-"},
    {u'+', u".-.-."},   {u'-', u"-....-"}, {u'_', u"..--.-"}, {u'"', u".-..-."},
    {u'$', u"...-..-"}, {u'@', u".--.-."},
};

char16_t lowerCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  // Ä, Ö and Ü lie 32 code points below ä, ö and ü, as A to Z lie below a to z.
  if (c == u'Ä' || c == u'Ö' || c == u'Ü') return static_cast<char16_t>(c + 32);
  return c;
}

const char16_t* signsOf(char16_t c) {
  c = lowerCase(c);
  for (const Code& code : kCodes)
    if (code.character == c) return code.signs;
  return nullptr;
}

Text textOf(TextView signs) {
  // No table entry holds "----", so it is tested before the search.
  if (signs == u"----") return u"ch";
  for (const Code& code : kCodes)
    if (signs == code.signs) return Text(1, code.character);
  return {};
}

bool isBreak(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

Text encodeMorse(TextView text) {
  Text morse;
  bool afterCode = false;  // a code needs a blank before it only after another code
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (isBreak(c)) {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      morse += u"   ";
      afterCode = false;
      continue;
    }
    const char16_t* signs = signsOf(c);
    // A character without a code keeps afterCode, so "a#b" gives ".- -..." with a single blank.
    if (!signs) continue;
    if (afterCode) morse += u' ';
    morse += signs;
    afterCode = true;
  }
  return morse;
}

Text decodeMorse(TextView morse) {
  Text text;
  size_t i = 0;
  while (i < morse.size()) {
    // A blank at i gives an empty code, which textOf turns into nothing.
    size_t end = morse.find(u' ', i);
    if (end == TextView::npos) end = morse.size();
    text += textOf(morse.substr(i, end - i));
    size_t blanks = 0;
    while (end + blanks < morse.size() && morse[end + blanks] == u' ') ++blanks;
    // Example: ".-   -..." reads ".-", counts three blanks and adds " ", then reads "-...", giving
    // "a b"; one or two blanks add nothing.
    if (blanks >= 3) text += u' ';
    i = end + blanks;
  }
  return text;
}

}  // namespace qkv
