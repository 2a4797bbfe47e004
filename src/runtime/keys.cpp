#include "runtime/keys.h"

namespace qkv {

KeyStroke KeyStroke::character(char16_t c) {
  if (c >= u'a' && c <= u'z') return {c - u'a' + 'A', shift::None, c};
  if (c >= u'A' && c <= u'Z') return {static_cast<int>(c), shift::Shift, c};
  if (c >= u'0' && c <= u'9') return {static_cast<int>(c), shift::None, c};
  if (c == u' ') return {key::Space, shift::None, c};
  if (c == u'\r') return {key::Return, shift::None, c};
  if (c == u'\b') return {key::Back, shift::None, c};
  // The German layout's own keys.
  if (c == u'ä' || c == u'Ä') return {222, c == u'Ä' ? shift::Shift : shift::None, c};
  if (c == u'ö' || c == u'Ö') return {192, c == u'Ö' ? shift::Shift : shift::None, c};
  if (c == u'ü' || c == u'Ü') return {186, c == u'Ü' ? shift::Shift : shift::None, c};
  if (c == u'ß') return {219, shift::None, c};
  return {0, shift::None, c};  // a character with no key of its own: typed, not pressed
}

}  // namespace qkv
