#pragma once
// The international Morse code with the German letters, as the Morse page `mco` uses it: text to
// dots, dashes and blanks, and back.

#include "runtime/text.h"

namespace qkv {

// The text's characters as Morse: one blank between the codes of a word, three blanks for every
// blank, tab or line break (a CR LF pair is one break), so a text ending in a blank ends in a word
// gap. Letters count in either case; characters without a code are left out.
Text encodeMorse(TextView text);

// Morse back to text, in lower case: one or two blanks part the letters of a word, three or more
// part words and give one blank; "----" is "ch"; a code that means nothing gives nothing.
Text decodeMorse(TextView morse);

}  // namespace qkv
