#pragma once
// Text procedures of the Morse window that the chats and the mouse keyboard share: replacing a
// pattern, splitting a token text into a list, and asking an option group which button is ticked.

#include <optional>
#include <vector>

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/text.h"

namespace qkv {

// Replaces every occurrence of `pattern` by `replacement`, comparing exactly; the search resumes
// just behind the inserted text, so inserted text is never searched again. An empty pattern
// leaves the text as it is.
Text ZeichenErsetzen(TextView text, TextView pattern, TextView replacement);

// The most items a token text may give, and the longest text the splitter takes.
inline constexpr int kMaxTokens = 1501;
inline constexpr size_t kMaxTokenText = 32767;

// Cuts `text` at every run of `separator`: a run at the end adds nothing, a run at the start
// gives an empty first item, an empty text gives one empty item. Nothing when the text would give
// more than kMaxTokens items or is longer than kMaxTokenText characters.
std::optional<std::vector<Text>> splitTokens(TextView text, char16_t separator);

// Appends the items of `text` to the end of `list`; with too many items shows `tooMany` in a
// message box and appends nothing. Returns whether items were appended.
bool appendTokens(ListControl& list, TextView text, char16_t separator, TextView tooMany);

// The index of the lowest ticked button of the group; 0 when none is ticked.
int SelectedOptionIndex(ControlArray<OptionButton>& group);

}  // namespace qkv
