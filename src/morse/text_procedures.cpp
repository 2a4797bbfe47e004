#include "morse/text_procedures.h"

#include "runtime/message_box.h"
#include "runtime/runtime.h"

namespace qkv {

// Builds the result front to back: the search goes on in the original text behind each match,
// which is what searching the result behind the inserted text amounts to, without moving the
// rest of the text at every match.
Text ZeichenErsetzen(TextView text, TextView pattern, TextView replacement) {
  if (pattern.empty()) return Text(text);
  Text result;
  result.reserve(text.size());
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(pattern, from);
    if (at == TextView::npos) break;
    result.append(text.substr(from, at - from)).append(replacement);
    from = at + pattern.size();
  }
  return result.append(text.substr(from));
}

std::optional<std::vector<Text>> splitTokens(TextView text, char16_t separator) {
  if (text.size() > kMaxTokenText) return std::nullopt;
  std::vector<Text> items(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) {
      items.back().push_back(text[i]);
      continue;
    }
    const bool last = i + 1 == text.size();
    const bool runGoesOn = !last && text[i + 1] == separator;
    if (last || runGoesOn) continue;  // of a run only its last separator counts
    if (static_cast<int>(items.size()) == kMaxTokens) return std::nullopt;
    items.emplace_back();
  }
  return items;
}

bool appendTokens(ListControl& list, TextView text, char16_t separator, TextView tooMany) {
  auto items = splitTokens(text, separator);
  if (!items) {
    MsgBox(tooMany, mb::OkOnly);
    return false;
  }
  for (const Text& item : *items) list.addItem(item);
  return true;
}

int SelectedOptionIndex(ControlArray<OptionButton>& group) {
  int selected = -1;
  group.forEach([&](int index, OptionButton& button) {
    if (selected < 0 && button.value()) selected = index;
  });
  return selected < 0 ? 0 : selected;
}

}  // namespace qkv
