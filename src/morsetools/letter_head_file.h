#pragma once
// The letter head's file "briefkopf1.txt": one quoted record in Windows-1252, the head's line
// breaks kept inside the quotes and a double quote inside doubled, so that reading gives back
// exactly the saved head.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace qkv {

inline constexpr char kLetterHeadFile[] = "briefkopf1.txt";

// The bytes of the file for this head.
std::string LetterHeadRecord(TextView head);

// The fields of the file read one after the other: `last` holds the last field read, and
// `complete` is false when the file ended inside a quoted field.
struct LetterHeadFields {
  std::optional<Text> last;
  bool complete = true;
};
LetterHeadFields ReadLetterHeadFields(std::string_view bytes);

}  // namespace qkv
