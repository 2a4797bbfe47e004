#pragma once
// Bytes in a named charset turned into text, by glibc's converter: every charset it knows, under
// the names pages use for them. Bytes that are no character of the charset become U+FFFD, one
// for each byte that cannot start a character, so no page can stop or slow the decoding.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace qkv {

// Nothing when the charset's name is unknown (or no charset name at all).
std::optional<Text> decodeCharset(std::string_view bytes, const std::string& charset);

}  // namespace qkv
