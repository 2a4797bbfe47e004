#pragma once
// The words and numbers that the system writes into its files and reads back from them. They are
// fixed, whatever language or locale the desktop runs with, because the settings file and its
// template are written for one German system.

#include <optional>

#include "runtime/text.h"

namespace qkv {

// "Wahr" or "Falsch": how an option button's state is stored.
Text booleanWord(bool value);

// "Wahr"/"Falsch" and "True"/"False" in any letter case, or a whole number (0 is false, any other
// true); blanks around the text are allowed. Nothing for any other text, including "".
std::optional<bool> readBooleanWord(TextView text);

// A decimal number with a point as separator ("0.7", "-1.5", "3", " 2 "), never the locale's
// comma. Nothing for "", "1,5", "1.2.3" or anything that is not such a number.
std::optional<double> readPointNumber(TextView text);

// A whole number such as "1500" or "-3", blanks around it allowed. Nothing for other texts or for
// a number too large for the type.
std::optional<long long> readWholeNumber(TextView text);

}  // namespace qkv
