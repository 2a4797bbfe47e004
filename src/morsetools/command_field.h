#pragma once
// The command field of the Morse window, where every text that reaches it is compared with the
// command words, and a word that matches acts at once.

#include <vector>

#include "runtime/text.h"

namespace qkv {

class morse;

// Lower case as the command field takes it: A to Z and the upper-case letters of Latin-1.
Text lowerCase(TextView text);

// One command word and the steps it runs on the Morse window, in their order.
struct CommandWord {
  const char16_t* word;
  std::vector<void (*)(morse&)> steps;
};

// The 43 command words in the order in which the field tests them.
const std::vector<CommandWord>& CommandWordTable();

}  // namespace qkv
