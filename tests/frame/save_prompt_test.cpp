// The save prompt shows the settings window beside the user's work: the keyboard stays where the
// user types, the typed text lands where it was meant to, and only the user's turning to the
// settings window gives it the focus, on "Einstellungen-&Speichern".
#include <fstream>
#include <functional>
#include <sstream>

#include "accessories/mouse_keyboard.h"
#include "frame/default_settings.h"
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

// "Abbrechen" discards the settings window and with it the flags of the windows that were open:
// the next option change brings a new settings window, whose load leaves a window that stayed open
// alone, so that the user's choice there, and whether the window stands in front, stay as they are.
TEST_F(SavePromptTest, AfterAbbrechenTheNextChangeLoadsNothingIntoAWindowThatStayedOpen) {
  std::ofstream(programFolder / "einstellung" / "optionen.txt", std::ios::binary)
      << defaultSettingsBytes();
  struct Case {
    const char* window;
    std::function<void()> open;
    std::function<Form&()> windowOf;
    std::function<CheckBox&()> inFront;
    std::function<OptionButton&(int)> option;
    int first, second, stored;
  };
  const Case cases[] = {
      {"Morsen-Audio, \"S1.\" then \"S2\"",
       [this] {
         rt.activate(start());
         rt.userKey(KeyStroke::plain(key::F(6)));
       },
       []() -> Form& { return form<morse>(); }, []() -> CheckBox& { return form<morse>().Check4; },
       [](int i) -> OptionButton& { return form<morse>().Option7[i]; }, 0, 1, 7},
      {"the mouse keyboard, \"Morsen\" then \"[ Chat ]\"", [] { form<arabisch1>().show(); },
       []() -> Form& { return form<arabisch1>(); },
       []() -> CheckBox& { return form<arabisch1>().Check4; },
       [](int i) -> OptionButton& { return form<arabisch1>().Option1[i]; }, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    rt.run(c.open);
    rt.advance(1);
    int inFront = 0, top = 0;
    rt.run([&] {
      inFront = c.inFront().value();
      top = c.windowOf().top();
    });
    rt.run([&] { c.option(c.first).userClick(); });
    ASSERT_TRUE(settings().visible());
    rt.run([&] { settings().Command24.userClick(); });  // "Abbrechen"
    rt.run([&] { c.option(c.second).userClick(); });
    rt.advance(1);
    rt.run([&] {
      EXPECT_TRUE(settings().visible()) << "the prompt shows a new settings window";
      EXPECT_TRUE(c.option(c.second).value());
      EXPECT_FALSE(c.option(c.stored).value()) << "the stored choice came back";
      EXPECT_EQ(c.inFront().value(), inFront);
      EXPECT_EQ(c.windowOf().top(), top) << "the window was placed anew";
    });
  }
}

}  // namespace
}  // namespace qkv
