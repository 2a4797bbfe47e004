// Alt keys in the program's text fields: what no control and no menu takes types nothing, so an
// Alt key meant for a button never adds its letter to a text, is never spoken or played with it,
// and never completes a command word.
#include <QTest>
#include <QWindow>
#include <cctype>
#include <functional>
#include <string>

#include "all_windows_fixture.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"

namespace qkv::testing {
namespace {

struct Field {
  const char* name;
  std::function<TextBox&(Runtime&)> open;  // shows the field's window as the user meets it
  const char16_t* text;
  Qt::Key key;
};

void PrintTo(const Field& field, std::ostream* out) {
  *out << field.name;
}

TextBox& startWindowsBox(Runtime& rt) {
  rt.run([] { showStartWindow(); });
  return rt.form<Form1>().Text1;
}

TextBox& inAudioLayout(Runtime& rt) {
  rt.run([] { MorseWindowLayout(AudioLayout); });
  return rt.form<morse>().Text14;
}

const Field kFields[] = {
    {"the start window's box, Alt+Q", startWindowsBox, u"www.quillet-kv.de", Qt::Key_Q},
    {"the Morse line, Alt+E", [](Runtime& rt) -> TextBox& { return keyingLayout(rt).Text1; },
     u" .... .- .-.. .-.. ---", Qt::Key_E},
    // The keying panel's keys act on nothing the user sees there.
    {"the playback box in Morsen-Audio, Alt+B", inAudioLayout, u"", Qt::Key_B},
    {"the playback box in Morsen-Audio, Alt+R", inAudioLayout, u"hallo", Qt::Key_R},
    {"the playback box in Morsen-Audio, Alt+C", inAudioLayout, u"hallo", Qt::Key_C},
    {"the playback box in Morsen-Audio, Alt+T", inAudioLayout, u"hallo", Qt::Key_T},
    {"the playback box in Morsen-Audio, Alt+E", inAudioLayout, u"hallo", Qt::Key_E},
    {"the playback box in dictation mode, Alt+B",
     [](Runtime& rt) -> TextBox& {
       rt.run([] { MorseWindowLayout(DictationLayout); });
       return rt.form<morse>().Text14;
     },
     u"", Qt::Key_B},
    {"the command field after \"xb\", Alt+S",
     [](Runtime& rt) -> TextBox& { return keyingLayout(rt).Text1Be; }, u"xb", Qt::Key_S},
    {"the command field after \"xak\", Alt+2",
     [](Runtime& rt) -> TextBox& { return keyingLayout(rt).Text1Be; }, u"xak", Qt::Key_2},
    {"the letter, Alt+Q",
     [](Runtime& rt) -> TextBox& { return pressedInKeyingLayout(rt, &morse::brief).Text7; },
     u"Hallo", Qt::Key_Q},
};

class AltKeysView : public ::testing::TestWithParam<Field> {};

TEST_P(AltKeysView, AnAltKeyThatNothingTakesLeavesTheFieldAsItWas) {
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

  QTest::keyClick(program.view.windowOf(window)->windowHandle(), field.key, Qt::AltModifier);
  program.rt.advance(0.1);
  EXPECT_EQ(toUtf8(box.text()), toUtf8(field.text));
  EXPECT_TRUE(program.rt.log().of("sound").empty()) << "nothing plays";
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
