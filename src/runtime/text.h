#pragma once
// Text inside the program is UTF-16: every position, length and comparison counts 16-bit units,
// as the program's texts always have. Conversions to bytes happen only at the boundaries.

#include <string>
#include <string_view>

namespace qkv {

using Text = std::u16string;
using TextView = std::u16string_view;

// UTF-8 <-> UTF-16, lossless for valid input; invalid UTF-8 bytes become U+FFFD.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);
// One character (a code point, no surrogate) appended as UTF-8.
void appendUtf8(std::string& out, char32_t character);

// A number written as decimal digits, as the program shows numbers in captions.
Text textOf(long long number);

// The bytes with the ASCII letters in lower case, as names in protocols and files compare.
std::string asciiLowerCase(std::string_view bytes);

}  // namespace qkv
