#pragma once
// The command field of the Morse window, where a decoded line is compared with the command words.

#include "runtime/text.h"

namespace qkv {

// Lower case as the command field takes it: A to Z and the upper-case letters of Latin-1.
Text lowerCase(TextView text);

}  // namespace qkv
