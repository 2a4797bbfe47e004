#include "view/key_translation.h"

namespace qkv::view {

namespace {

struct KeyCode {
  int qtKey;
  int code;
};

// Keys that type no character, or whose code does not depend on the layout.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, key::Back},
    {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Return, key::Return},
    {Qt::Key_Enter, key::Return},
    {Qt::Key_Shift, key::Shift},
    {Qt::Key_Control, key::Control},
    {Qt::Key_Alt, key::Menu},
    {Qt::Key_AltGr, key::Menu},
    {Qt::Key_Pause, key::Pause},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
    {Qt::Key_Clear, 12},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Dead_Circumflex, 220},
    {Qt::Key_Dead_Acute, 221},
    {Qt::Key_Dead_Grave, 221},
};

// The keypad's operator keys; its digits are handled by number.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, key::Multiply}, {Qt::Key_Plus, key::Add},
    {Qt::Key_Minus, key::Subtract},    {Qt::Key_Period, key::Decimal},
    {Qt::Key_Comma, key::Decimal},     {Qt::Key_Slash, key::Divide},
};

struct CharacterKey {
  char16_t character;
  int code;
};

// The German layout: every character that a key types alone, with Shift or with AltGr, and the
// code of that key. Letters and digits are their own codes and not listed.
constexpr CharacterKey kGermanLayout[] = {
    {u'!', '1'},  {u'"', '2'}, {u'²', '2'}, {u'§', '3'},  {u'³', '3'},        {u'$', '4'},
    {u'%', '5'},  {u'&', '6'}, {u'/', '7'}, {u'{', '7'},  {u'(', '8'},        {u'[', '8'},
    {u')', '9'},  {u']', '9'}, {u'=', '0'}, {u'}', '0'},  {u'@', 'Q'},        {u'€', 'E'},
    {u'µ', 'M'},  {u'ß', 219}, {u'?', 219}, {u'\\', 219}, {u'´', 221},        {u'`', 221},
    {u'^', 220},  {u'°', 220}, {u'ü', 186}, {u'Ü', 186},  {u'+', 187},        {u'*', 187},
    {u'~', 187},  {u'ö', 192}, {u'Ö', 192}, {u'ä', 222},  {u'Ä', 222},        {u'#', 191},
    {u'\'', 191}, {u'<', 226}, {u'>', 226}, {u'|', 226},  {u',', 188},        {u';', 188},
    {u'.', 190},  {u':', 190}, {u'-', 189}, {u'_', 189},  {u' ', key::Space},
};

template <size_t N>
std::optional<int> find(const KeyCode (&table)[N], int qtKey) {
  for (const auto& entry : table)
    if (entry.qtKey == qtKey) return entry.code;
  return std::nullopt;
}

std::optional<int> codeOfCharacter(char16_t c) {
  if (c >= u'a' && c <= u'z') return c - u'a' + 'A';
  if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return static_cast<int>(c);
  for (const auto& entry : kGermanLayout)
    if (entry.character == c) return entry.code;
  return std::nullopt;
}

// Qt names a key that types a character by that character (upper case); other keys lie above.
bool isCharacterKey(int qtKey) {
  return qtKey > 0 && qtKey < Qt::Key_Escape && qtKey <= 0xFFFF;
}

std::optional<int> keypadCode(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return key::Numpad(qtKey - Qt::Key_0);
  if (qtKey == Qt::Key_Enter || qtKey == Qt::Key_Return) return key::Return;
  return find(kKeypadKeys, qtKey);
}

std::optional<int> codeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (modifiers & Qt::KeypadModifier)
    if (auto code = keypadCode(qtKey)) return code;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return key::F(qtKey - Qt::Key_F1 + 1);
  if (auto code = find(kNamedKeys, qtKey)) return code;
  if (isCharacterKey(qtKey))
    if (auto code = codeOfCharacter(static_cast<char16_t>(qtKey))) return code;
  if (text.size() == 1) {
    if (auto code = codeOfCharacter(text[0].unicode())) return code;
    if (text[0].isPrint()) return kPacketKey;
  }
  if (isCharacterKey(qtKey)) return kPacketKey;
  return std::nullopt;
}

// The character that the key types, as KeyPress reports it: none with Ctrl or Alt held, whose
// characters are the runtime's to derive, and none with Super held, which types nothing.
char16_t typedCharacter(int code, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  if (code == key::Return) return u'\r';
  if (text.size() != 1) return 0;
  const QChar c = text[0];
  return c.isPrint() ? c.unicode() : 0;
}

}  // namespace

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
  int state = shift::None;
  if (modifiers & Qt::ShiftModifier) state |= shift::Shift;
  if (modifiers & Qt::ControlModifier) state |= shift::Ctrl;
  if (modifiers & Qt::AltModifier) state |= shift::Alt;
  return state;
}

std::optional<KeyStroke> keyStrokeFor(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
  const auto code = codeOf(qtKey, modifiers, text);
  if (!code) return std::nullopt;
  int state = shiftStateOf(modifiers);
  if (qtKey == Qt::Key_Backtab) state |= shift::Shift;
  KeyStroke stroke{*code, state, typedCharacter(*code, modifiers, text)};
  stroke.super = modifiers.testFlag(Qt::MetaModifier);
  return stroke;
}

bool reachesWidget(Qt::KeyboardModifiers modifiers, const QString& text) {
  if (modifiers & Qt::MetaModifier) return false;
  const bool typesACharacter = !text.isEmpty() && text[0].isPrint();
  return !(typesACharacter && (modifiers & Qt::AltModifier));
}

}  // namespace qkv::view
