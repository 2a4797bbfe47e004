// The user's keys: translated to the program's key codes, seen by the runtime before any widget,
// and left to the widget only when nobody swallowed them. Tab and access keys are the runtime's.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "view/key_translation.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

TEST(KeyTranslationTest, QtKeysBecomeTheGermanKeyboardsCodes) {
  const auto shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
             pad = Qt::KeypadModifier;
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int code, shiftState;
    char16_t ch;
  };
  const Case cases[] = {
      {Qt::Key_A, {}, "a", 65, 0, u'a'},
      {Qt::Key_A, shift, "A", 65, 1, u'A'},
      {Qt::Key_A, ctrl, "\x01", 65, 2, 0},
      {Qt::Key_S, alt, "s", 83, 4, 0},
      {Qt::Key_7, {}, "7", 55, 0, u'7'},
      {Qt::Key_Slash, shift, "/", 55, 1, u'/'},  // the top-row 7, shifted
      {Qt::Key_Exclam, shift, "!", 49, 1, u'!'},
      {Qt::Key_F5, {}, "", 116, 0, 0},
      {Qt::Key_F12, {}, "", 123, 0, 0},
      {Qt::Key_Escape, {}, "\x1b", 27, 0, 0},
      {Qt::Key_Return, {}, "\r", 13, 0, u'\r'},
      {Qt::Key_Enter, pad, "\r", 13, 0, u'\r'},
      {Qt::Key_Tab, {}, "\t", 9, 0, 0},
      {Qt::Key_Backtab, shift, "", 9, 1, 0},
      {Qt::Key_Backspace, {}, "\b", 8, 0, 0},
      {Qt::Key_Delete, {}, "\x7f", 46, 0, 0},
      {Qt::Key_Space, {}, " ", 32, 0, u' '},
      {Qt::Key_Left, {}, "", 37, 0, 0},
      {Qt::Key_Down, {}, "", 40, 0, 0},
      {Qt::Key_Home, {}, "", 36, 0, 0},
      {Qt::Key_PageDown, {}, "", 34, 0, 0},
      {Qt::Key_Insert, {}, "", 45, 0, 0},
      // The keypad with NumLock on, and off.
      {Qt::Key_0, pad, "0", 96, 0, u'0'},
      {Qt::Key_9, pad, "9", 105, 0, u'9'},
      {Qt::Key_Asterisk, pad, "*", 106, 0, u'*'},
      {Qt::Key_Plus, pad, "+", 107, 0, u'+'},
      {Qt::Key_Minus, pad, "-", 109, 0, u'-'},
      {Qt::Key_Comma, pad, ",", 110, 0, u','},
      {Qt::Key_Slash, pad, "/", 111, 0, u'/'},
      {Qt::Key_End, pad, "", 35, 0, 0},
      {Qt::Key_PageDown, pad, "", 34, 0, 0},
      {Qt::Key_Insert, pad, "", 45, 0, 0},
      {Qt::Key_Delete, pad, "", 46, 0, 0},
      // The German layout's own keys.
      {Qt::Key_Plus, {}, "+", 187, 0, u'+'},
      {Qt::Key_Asterisk, shift, "*", 187, 1, u'*'},
      {Qt::Key_Comma, {}, ",", 188, 0, u','},
      {Qt::Key_Minus, {}, "-", 189, 0, u'-'},
      {Qt::Key_Period, {}, ".", 190, 0, u'.'},
      {Qt::Key_Colon, shift, ":", 190, 1, u':'},
      {Qt::Key_NumberSign, {}, "#", 191, 0, u'#'},
      {Qt::Key_Adiaeresis, {}, "ä", 222, 0, u'ä'},
      {Qt::Key_Odiaeresis, shift, "Ö", 192, 1, u'Ö'},
      {Qt::Key_Udiaeresis, {}, "ü", 186, 0, u'ü'},
      {Qt::Key_ssharp, {}, "ß", 219, 0, u'ß'},
      {Qt::Key_Question, shift, "?", 219, 1, u'?'},
      {Qt::Key_Less, {}, "<", 226, 0, u'<'},
      {Qt::Key_At, {}, "@", 81, 0, u'@'},  // AltGr+Q
      {Qt::Key_Dead_Circumflex, {}, "", 220, 0, 0},
      // A character no key types alone still reaches KeyPress and the widget.
      {Qt::Key_Eacute, {}, "é", view::kPacketKey, 0, u'é'},
  };
  for (const auto& c : cases) {
    const auto stroke = view::keyStrokeFor(c.qtKey, c.modifiers, c.text);
    ASSERT_TRUE(stroke.has_value()) << c.text.toStdString() << " " << std::hex << c.qtKey;
    EXPECT_EQ(stroke->code, c.code) << c.text.toStdString() << " " << std::hex << c.qtKey;
    EXPECT_EQ(stroke->shift, c.shiftState) << c.text.toStdString() << " " << std::hex << c.qtKey;
    EXPECT_EQ(stroke->ch, c.ch) << c.text.toStdString() << " " << std::hex << c.qtKey;
  }
  EXPECT_FALSE(view::keyStrokeFor(Qt::Key_VolumeUp, {}, "").has_value());
}

struct Previewing : Form {
  static constexpr const char* kName = "Previewing";
  Previewing() : Form(kName, {.keyPreview = true}) {
    KeyDown = [this](int& code, int) {
      events.push_back("Form_KeyDown " + std::to_string(code));
      if (code == 'X') code = 0;
    };
    Text1.KeyPress = [this](int& ascii) {
      events.push_back("Text1_KeyPress " + std::to_string(ascii));
    };
  }
  TextBox Text1{this, "Text1", {.width = 1500, .height = 285}};
  std::vector<std::string> events;
};

using KeysTest = ViewFixture;
using Events = std::vector<std::string>;

TEST_F(KeysTest, AKeySwallowedByTheWindowNeverReachesTheWidget) {
  auto& w = shown<Previewing>();
  type(w, "axb");
  EXPECT_EQ(widget<QLineEdit>(w, "Text1")->text(), "ab") << "each key typed once, x never";
  EXPECT_EQ(w.Text1.text(), u"ab");
  EXPECT_EQ(w.events, (Events{"Form_KeyDown 65", "Text1_KeyPress 97", "Form_KeyDown 88",
                              "Form_KeyDown 66", "Text1_KeyPress 98"}));
}

TEST_F(KeysTest, AKeyTheWidgetIgnoresReachesTheRuntimeOnce) {
  auto& w = shown<Previewing>();
  press(w, Qt::Key_F5);  // a line edit has no use for it, so Qt passes it on to the window
  EXPECT_EQ(w.events, (Events{"Form_KeyDown 116"}));
}

TEST_F(KeysTest, TabMovesTheRuntimesFocusAndQtsFollowsEvenOutOfTheWindow) {
  auto& w = shown<Showcase>();
  auto focusIs = [&](const char* name) {
    return rt.focused() && rt.focused()->fullName() == name &&
           QApplication::focusWidget() == widget(w, name);
  };
  ASSERT_TRUE(focusIs("Text1"));
  press(w, Qt::Key_Tab);
  EXPECT_TRUE(focusIs("Memo"));
  press(w, Qt::Key_Tab);
  EXPECT_TRUE(focusIs("Save")) << "Tab in a multi-line box moves on, it types no tab";
  press(w, Qt::Key_Tab);
  EXPECT_TRUE(focusIs("Check1")) << "Tab passes over the button below the window's edge";
  rt.run([&] { w.Outside.setFocus(); });
  EXPECT_TRUE(focusIs("Outside")) << "code still reaches it";
  press(w, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(focusIs("Save"));
  EXPECT_EQ(w.Memo.text(), u"");
}

TEST_F(KeysTest, AccessKeysAreTheRuntimesAndQtActsOnNoneOfItsOwn) {
  auto& w = shown<Showcase>();
  press(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w.events, (Events{"Outside_GotFocus", "Outside_Click"})) << "pressed once";
  EXPECT_EQ(QApplication::focusWidget(), widget(w, "Outside"));

  // The frame's key goes on to the next tab stop, where Qt would pick the frame's first option.
  press(w, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(rt.focused(), &w.List1);
  EXPECT_EQ(QApplication::focusWidget(), widget(w, "List1"));
  EXPECT_TRUE(widget<QListWidget>(w, "List1")->selectedItems().isEmpty());
}

}  // namespace
}  // namespace qkv::testing
