// The save prompt shows the settings window beside the user's work: the keyboard stays where the
// user types, the typed text lands where it was meant to, and only the user's turning to the
// settings window gives it the focus, on "Einstellungen-&Speichern".
#include <fstream>
#include <sstream>

#include "frame/morse_layouts.h"
#include "launch_fixture.h"

namespace qkv {
namespace {

struct SavePromptTest : testing::LaunchFixture {
  SavePromptTest() {
    std::filesystem::create_directories(programFolder / "einstellung");
    rt.run([&] { settings().Command25.GotFocus = [this] { ++saveButtonFocused; }; });
  }
  Form2& settings() { return rt.form<Form2>(); }

  // The user's keys, one every tenth of a second from now, then as long as their handlers wait.
  void typeNow(TextView keys) {
    const double t0 = now();
    for (size_t i = 0; i < keys.size(); ++i) {
      const char16_t key = keys[i];
      userInputAt(t0 + 0.1 * static_cast<double>(i), [this, key] {
        if (key != u'\r') return userTypes(key);
        KeyStroke enter = KeyStroke::plain(key::Return);
        enter.ch = u'\r';
        rt.userKey(enter);
      });
    }
    rt.advance(0.1 * static_cast<double>(keys.size()) + 1);
  }
  // The settings window stands open beside the window that keeps the keyboard.
  void expectPromptBeside(Form& working, Control& focused) {
    EXPECT_TRUE(settings().visible());
    EXPECT_EQ(rt.activeForm(), &working);
    EXPECT_EQ(rt.focused(), &focused) << (rt.focused() ? rt.focused()->name() : "none");
    EXPECT_EQ(saveButtonFocused, 0) << "a screen reader would call out \"Einstellungen-Speichern\"";
  }
  std::string settingsFile() {
    std::ifstream in(programFolder / "einstellung" / "optionen.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  int saveButtonFocused = 0;
};

TEST_F(SavePromptTest, AltTThenTypedTextAndEnterSpeakItAndSaveNothing) {
  Form1& w = start();
  rt.run([&] { rt.userKey(KeyStroke::alt('T')); });
  rt.advance(1);
  expectPromptBeside(w, w.Text1);
  typeNow(u"guten morgen\r");
  std::ifstream spoken(programFolder / "hilfe.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << spoken.rdbuf();
  EXPECT_EQ(bytes.str(), "guten morgen\r\n");
  EXPECT_EQ(settingsFile(), "") << "no question asked, nothing saved";
  expectPromptBeside(w, w.Text1);
}

TEST_F(SavePromptTest, AltBInTheMorseWindowOpensTheLetterForTheTypedText) {
  rt.run([] { MorseWindowLayout(KeyingLayout); });
  rt.advance(1);
  morse& m = rt.form<morse>();
  rt.run([&] { rt.userKey(KeyStroke::alt('B')); });
  rt.advance(1);
  expectPromptBeside(m, m.Text7);
  typeNow(u"Hallo Welt");
  EXPECT_EQ(m.Text7.text(), u"Hallo Welt");
  expectPromptBeside(m, m.Text7);
}

// Each keyed sign presses the prompt: the focus goes to the hidden page for the copy and back to
// the Morse line, never into the settings window.
TEST_F(SavePromptTest, KeyedSignsLeaveTheFocusInTheMorseWindow) {
  rt.run([] { MorseWindowLayout(KeyingLayout); });
  rt.advance(1);
  morse& m = rt.form<morse>();
  std::vector<std::string> focused;
  rt.run([&] {
    m.Text1.GotFocus = [&, old = m.Text1.GotFocus] {
      focused.push_back("Text1");
      old();
    };
  });
  for (int i = 0; i < 3; ++i) {
    rt.run([&] {
      rt.fire(m.mausLR.MouseDown, i == 1 ? MouseButton::Right : MouseButton::Left, 0, 1.0, 1.0);
    });
    rt.advance(0.3);
  }
  rt.advance(2);
  EXPECT_TRUE(m.Text1.text().ends_with(u" .-. ")) << toUtf8(m.Text1.text());
  expectPromptBeside(m, m.Text1);
  EXPECT_EQ(focused.size(), 3u) << "the line took the focus back once per sign";
}

// Turned to by the user (a click, the window system), by its own opener or after the prompt, the
// settings window has its first button focused.
TEST_F(SavePromptTest, TheUserTurningToTheShownWindowFocusesEinstellungenSpeichern) {
  Form1& w = start();
  rt.run([&] { w.Check2.userClick(); });
  ASSERT_TRUE(settings().visible());
  rt.run([&] { rt.activate(settings()); });
  EXPECT_EQ(rt.focused(), &settings().Command25);

  rt.run([&] { settings().Command24.press(); });  // "Abbrechen"
  rt.run([&] { rt.activate(w); });
  rt.run([&] { rt.userKey(KeyStroke::alt('O')); });  // the options panel
  rt.run([&] { rt.userKey(KeyStroke::alt('E')); });
  EXPECT_EQ(rt.activeForm(), &settings());
  EXPECT_EQ(rt.focused(), &settings().Command25);
}

}  // namespace
}  // namespace qkv
