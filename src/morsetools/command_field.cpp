#include "morsetools/command_field.h"

#include "morse/morse_window.h"

namespace qkv {

Text lowerCase(TextView text) {
  Text lower(text);
  for (char16_t& c : lower) {
    const bool ascii = c >= u'A' && c <= u'Z';
    const bool latin1 = c >= 0xC0 && c <= 0xDE && c != 0xD7;  // À to Þ, but not ×
    if (ascii || latin1) c = static_cast<char16_t>(c + 0x20);
  }
  return lower;
}

// The field holds lower case only; the lowering is itself a change and comes back here once.
void morse::Text1Be_Change() {
  const Text text = Text1Be.text();
  const Text lower = lowerCase(text);
  if (lower != text) {
    Text1Be.setText(lower);
    return;
  }
  Text1Be.setSelStart(static_cast<int>(text.size()));
}

}  // namespace qkv
