#pragma once
// The voices a speaking-chat line can ask for: the entries of the speaking chat's voice box.

#include <vector>

#include "runtime/text.h"

namespace qkv {

// The 92 entries in their fixed order: "#Standart Stimme# ", then one voice tag
// "#voice=name:lgx.<language>.<voice># " per voice, with a separator entry before the English
// voices. Every entry ends with one blank.
const std::vector<Text>& VoiceList();

inline constexpr char16_t kDefaultVoiceEntry[] = u"#Standart Stimme# ";
inline constexpr char16_t kVoiceSeparatorEntry[] = u"#----Englische-Stimmen----# ";

}  // namespace qkv
