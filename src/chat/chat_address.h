#pragma once
// The web address that a chat line shares under the nick "KVURL": the line's voice field, offered
// to the user and handed to the desktop only as a web address.

#include <optional>

#include "runtime/text.h"

namespace qkv {

// The voice field of a chat line: after its first " :" up to the next ": ".
std::optional<Text> ChatLineVoiceField(TextView line);

// The field as a web address to open: an http or https address with a host as it stands, a bare
// host ("www.example.org") with "http://" before it; nothing for anything else, and nothing for
// a field with a blank or a control character anywhere.
std::optional<Text> SharedWebAddress(TextView field);

}  // namespace qkv
