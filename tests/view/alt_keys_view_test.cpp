// Alt keys in the program's text fields, and keys held with Ctrl+Alt or with Super: what no control
// and no menu takes types nothing, so a key meant for a button or for the desktop never adds its
// letter to a text, is never spoken or played with it, never completes a command word, and Super
// with Enter sends nothing.
#include <QTest>
#include <QWindow>
#include <cctype>
#include <functional>
#include <string>

#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "frame/start_window.h"
#include "helpbrowser/help_browser_window.h"
#include "morse/morse_window.h"

namespace qkv::testing {
namespace {

// A key as Qt reports it on X with a German keyboard: AltGr comes without Ctrl and Alt.
struct Chord {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

struct Field {
  const char* name;
  std::function<TextBox&(Runtime&)> open;  // shows the field's window as the user meets it
  const char16_t* text;
  Chord chord;
};

void PrintTo(const Field& field, std::ostream* out) {
  *out << field.name;
}

TextBox& startWindowsBox(Runtime& rt) {
  rt.run([] { showStartWindow(); });
  return rt.form<Form1>().Text1;
}

TextBox& miniChat(Runtime& rt) {
  rt.run([&] {
    showStartWindow();
    rt.form<Form1>().Label29.userClick();  // opens the panel with the speaking chat beside
  });
  return rt.form<Form1>().Text3;
}

TextBox& morseChat(Runtime& rt) {
  rt.run([&] { rt.form<chatkv>().show(); });
  return rt.form<chatkv>().Text12;
}

TextBox& helpBrowsersAddress(Runtime& rt) {
  auto& browser = rt.form<wegweiser::Form1>();
  rt.run([&] { browser.show(); });
  rt.advance(12);  // past the greeting
  return browser.Text1;
}

TextBox& commandField(Runtime& rt) {
  return keyingLayout(rt).Text1Be;
}

TextBox& inAudioLayout(Runtime& rt) {
  rt.run([] { MorseWindowLayout(AudioLayout); });
  return rt.form<morse>().Text14;
}

const char16_t* const kAddress = u"www.quillet-kv.de";  // the start window's box as it opens
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier,
                                kCtrlAlt = Qt::ControlModifier | Qt::AltModifier,
                                kSuper = Qt::MetaModifier;

const Field kFields[] = {
    {"the start window's box, Alt+Q",
     startWindowsBox,
     u"www.quillet-kv.de",
     {Qt::Key_Q, kAlt, "q"}},
    {"the Morse line, Alt+E",
     [](Runtime& rt) -> TextBox& { return keyingLayout(rt).Text1; },
     u" .... .- .-.. .-.. ---",
     {Qt::Key_E, kAlt, "e"}},
    // The keying panel's keys act on nothing the user sees there.
    {"the playback box in Morsen-Audio, Alt+B", inAudioLayout, u"", {Qt::Key_B, kAlt, "b"}},
    {"the playback box in Morsen-Audio, Alt+R", inAudioLayout, u"hallo", {Qt::Key_R, kAlt, "r"}},
    {"the playback box in Morsen-Audio, Alt+C", inAudioLayout, u"hallo", {Qt::Key_C, kAlt, "c"}},
    {"the playback box in Morsen-Audio, Alt+T", inAudioLayout, u"hallo", {Qt::Key_T, kAlt, "t"}},
    {"the playback box in Morsen-Audio, Alt+E", inAudioLayout, u"hallo", {Qt::Key_E, kAlt, "e"}},
    {"the playback box in dictation mode, Alt+B",
     [](Runtime& rt) -> TextBox& {
       rt.run([] { MorseWindowLayout(DictationLayout); });
       return rt.form<morse>().Text14;
     },
     u"",
     {Qt::Key_B, kAlt, "b"}},
    {"the command field after \"xb\", Alt+S", commandField, u"xb", {Qt::Key_S, kAlt, "s"}},
    {"the command field after \"xak\", Alt+2", commandField, u"xak", {Qt::Key_2, kAlt, "2"}},
    {"the letter, Alt+Q",
     [](Runtime& rt) -> TextBox& { return pressedInKeyingLayout(rt, &morse::brief).Text7; },
     u"Hallo",
     {Qt::Key_Q, kAlt, "q"}},
    // Ctrl+Alt is no AltGr on X, and Super is the desktop's key.
    {"the start window's box, Ctrl+Alt+1", startWindowsBox, kAddress, {Qt::Key_1, kCtrlAlt, "1"}},
    {"the start window's box, Ctrl+Alt+ß (sharp s)",
     startWindowsBox,
     kAddress,
     {Qt::Key_ssharp, kCtrlAlt, "ß"}},
    {"the start window's box, Ctrl+Alt+. (full stop)",
     startWindowsBox,
     kAddress,
     {Qt::Key_Period, kCtrlAlt, "."}},
    {"the start window's box, Super+Q", startWindowsBox, kAddress, {Qt::Key_Q, kSuper, "q"}},
    {"the command field after \"xak\", Ctrl+Alt+1",
     commandField,
     u"xak",
     {Qt::Key_1, kCtrlAlt, "1"}},
    {"the command field after \"xak\", Super+K", commandField, u"xak", {Qt::Key_K, kSuper, "k"}},
    {"the start window's box, Super+Enter",
     startWindowsBox,
     kAddress,
     {Qt::Key_Return, kSuper, "\r"}},
    {"the mini chat, Super+Enter", miniChat, u"exit", {Qt::Key_Return, kSuper, "\r"}},
    {"the Morse chat, Super+Enter", morseChat, u"hallo", {Qt::Key_Return, kSuper, "\r"}},
    {"the help browser's address, Super+Enter",
     helpBrowsersAddress,
     kAddress,
     {Qt::Key_Return, kSuper, "\r"}},
};

class AltKeysView : public ::testing::TestWithParam<Field> {};

TEST_P(AltKeysView, AKeyThatNothingTakesLeavesTheFieldAsItWasAndDoesNothing) {
  const Field& field = GetParam();
  ViewedProgram program;
  TextBox& box = field.open(program.rt);
  program.rt.advance(1);
  Form& window = box.owner();
  program.view.windowOf(window)->activateWindow();
  QCoreApplication::processEvents();
  program.rt.run([&] {
    box.setFocus();
    box.setText(field.text);
    box.setSelStart(static_cast<int>(Text(field.text).size()));
  });
  ASSERT_EQ(program.rt.focused(), &box);
  program.rt.log().clear();

  const Chord& chord = field.chord;
  QTest::sendKeyEvent(QTest::Click, program.view.windowOf(window)->windowHandle(), chord.key,
                      QString::fromUtf8(chord.text), chord.modifiers);
  program.rt.advance(0.1);
  EXPECT_EQ(toUtf8(box.text()), toUtf8(field.text));
  EXPECT_EQ(program.rt.focused(), &box) << "the focus stays";
  for (const char* channel : {"sound", "speech", "shell", "http"})
    EXPECT_TRUE(program.rt.log().of(channel).empty()) << "nothing " << channel;
}

// "thestartwindowsboxAltQ": the case's words, as a test's name may hold them.
std::string caseName(const ::testing::TestParamInfo<Field>& field) {
  std::string name;
  for (const char* c = field.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(ProgramFields, AltKeysView, ::testing::ValuesIn(kFields), caseName);

}  // namespace
}  // namespace qkv::testing
