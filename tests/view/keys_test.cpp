// The user's keys: translated to the program's key codes, seen by the runtime before any widget,
// and left to the widget only when nobody swallowed them. Tab and access keys are the runtime's.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "view/key_translation.h"
#include "view/qt_text.h"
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
      {Qt::Key_1, ctrl | alt, "1", 49, 6, 0},
      // Super, the desktop's key, is in no shift state, and the key types nothing.
      {Qt::Key_Q, Qt::MetaModifier, "q", 81, 0, 0},
      {Qt::Key_Return, Qt::MetaModifier, "\r", 13, 0, 0},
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

// Alt with a character that no control and no menu takes types nothing, in a one-line box as in a
// multi-line one: the platform the windows were made for looks for an access key and finds none.
// Ctrl with Alt types nothing either (the program runs on X, where AltGr comes without them), nor
// does a key held with Super, the desktop's key, Enter included. AltGr types its characters.
TEST_F(KeysTest, AnAltCtrlAltOrSuperKeyNobodyTakesTypesNothingWhileAltGrTypes) {
  // Qt reports AltGr on X as the group switch, where it names no key for the euro sign.
  const Qt::KeyboardModifiers alt = Qt::AltModifier, altGr = Qt::GroupSwitchModifier,
                              ctrlAlt = Qt::ControlModifier | Qt::AltModifier,
                              super = Qt::MetaModifier;
  const auto euro = static_cast<Qt::Key>(0x20AC);
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text, typed;
  };
  const Case cases[] = {
      {"Alt+Q", Qt::Key_Q, alt, "q", ""},
      {"Alt+Shift+E", Qt::Key_E, alt | Qt::ShiftModifier, "E", ""},
      {"Alt+5", Qt::Key_5, alt, "5", ""},
      {"Alt+Space", Qt::Key_Space, alt, " ", ""},
      {"Alt+Enter", Qt::Key_Return, alt, "\r", ""},
      {"Ctrl+Alt+Q", Qt::Key_Q, ctrlAlt, "q", ""},
      {"Ctrl+Alt+1", Qt::Key_1, ctrlAlt, "1", ""},
      {"Ctrl+Alt+ß", Qt::Key_ssharp, ctrlAlt, "ß", ""},
      {"Ctrl+Alt+.", Qt::Key_Period, ctrlAlt, ".", ""},
      {"Ctrl+Alt+Shift+7", Qt::Key_Slash, ctrlAlt | Qt::ShiftModifier, "/", ""},
      {"Super+Q", Qt::Key_Q, super, "q", ""},
      {"Super+Shift+K", Qt::Key_K, super | Qt::ShiftModifier, "K", ""},
      {"Super+Space", Qt::Key_Space, super, " ", ""},
      {"Super+Enter", Qt::Key_Return, super, "\r", ""},
      {"AltGr+Q", Qt::Key_At, altGr, "@", "@"},
      {"AltGr+E", euro, altGr, "€", "€"},
      {"AltGr+7", Qt::Key_BraceLeft, altGr, "{", "{"},
      {"AltGr+8", Qt::Key_BracketLeft, altGr, "[", "["},
      {"AltGr+9", Qt::Key_BracketRight, altGr, "]", "]"},
      {"AltGr+0", Qt::Key_BraceRight, altGr, "}", "}"},
      {"AltGr+ß", Qt::Key_Backslash, altGr, "\\", "\\"},
      {"AltGr++", Qt::Key_AsciiTilde, altGr, "~", "~"},
      {"AltGr+<", Qt::Key_Bar, altGr, "|", "|"},
      {"AltGr+M", Qt::Key_mu, altGr, "µ", "µ"},
      {"AltGr+2", Qt::Key_twosuperior, altGr, "²", "²"},
      {"AltGr+3", Qt::Key_threesuperior, altGr, "³", "³"},
  };
  auto& w = shown<Showcase>();
  struct Box {
    TextBox& box;
    std::function<QString()> shows;
  };
  const Box shownBoxes[] = {
      {w.Text1, [&] { return widget<QLineEdit>(w, "Text1")->text(); }},
      {w.Memo, [&] { return widget<QPlainTextEdit>(w, "Memo")->toPlainText(); }},
  };
  for (const Box& b : shownBoxes)
    for (const Case& c : cases) {
      SCOPED_TRACE(b.box.name() + " " + c.name);
      rt.run([&] {
        b.box.setText(u"ab");
        b.box.setSelStart(2);
        b.box.setFocus();
      });
      QTest::sendKeyEvent(QTest::Click, window(w)->windowHandle(), c.key, c.text, c.modifiers);
      EXPECT_EQ(b.shows().toStdString(), ("ab" + c.typed).toStdString());
      EXPECT_EQ(b.box.text(), u"ab" + view::toText(c.typed));
    }
}

constexpr int kSuperKey = 91;

// A window whose box reports the key events it gets.
struct Listening : Form {
  static constexpr const char* kName = "Listening";
  Listening() : Form(kName, {}) {
    Text1.KeyDown = [this](int& code, int shift) { note("KeyDown", code, shift); };
    Text1.KeyPress = [this](int& ascii) { note("KeyPress", ascii); };
    Text1.KeyUp = [this](int& code, int shift) { note("KeyUp", code, shift); };
  }
  // The keys held (Shift, Ctrl, Alt, Super) come as keys of their own, and are left out here.
  void note(const char* event, int value, int shift = -1) {
    if (shift >= 0 &&
        (value == key::Shift || value == key::Control || value == key::Menu || value == kSuperKey))
      return;
    events.push_back(std::string(event) + " " + std::to_string(value) +
                     (shift < 0 ? "" : " " + std::to_string(shift)));
  }
  TextBox Text1{this, "Text1", {.width = 1500, .height = 285}};
  std::vector<std::string> events;
};

// A key held with Alt, with Ctrl+Alt or with Super comes as KeyDown and KeyUp, and KeyPress reports
// no character for it: Super+Enter is no Enter, as Alt+Enter is none.
TEST_F(KeysTest, AChordComesAsKeyDownAndKeyUpWithoutKeyPress) {
  auto& w = shown<Listening>();
  auto send = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, window(w)->windowHandle(), key, text, modifiers);
  };
  send(Qt::Key_Q, Qt::MetaModifier, "q");
  send(Qt::Key_Return, Qt::MetaModifier, "\r");
  send(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, "1");
  send(Qt::Key_Return, Qt::AltModifier, "\r");
  send(Qt::Key_Return, {}, "\r");
  EXPECT_EQ(w.events, (Events{"KeyDown 81 0", "KeyUp 81 0", "KeyDown 13 0", "KeyUp 13 0",
                              "KeyDown 49 6", "KeyUp 49 6", "KeyDown 13 4", "KeyUp 13 4",
                              "KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}));
  EXPECT_EQ(w.Text1.text(), u"");
}

// Ctrl with a letter still edits the box: select all, copy, paste, cut and undo.
TEST_F(KeysTest, CtrlWithALetterStillEditsTheBox) {
  auto& w = shown<Listening>();
  auto* line = widget<QLineEdit>(w, "Text1");
  type(w, "ab");
  auto ctrl = [&](Qt::Key key, const char* control) {
    QTest::sendKeyEvent(QTest::Click, window(w)->windowHandle(), key, control, Qt::ControlModifier);
  };
  ctrl(Qt::Key_A, "\x01");
  ctrl(Qt::Key_C, "\x03");
  press(w, Qt::Key_End);
  ctrl(Qt::Key_V, "\x16");
  EXPECT_EQ(line->text(), "abab");
  EXPECT_EQ(w.Text1.text(), u"abab");
  ctrl(Qt::Key_A, "\x01");
  ctrl(Qt::Key_X, "\x18");
  EXPECT_EQ(w.Text1.text(), u"");
  EXPECT_EQ(QApplication::clipboard()->text(), "abab");
  ctrl(Qt::Key_Z, "\x1a");
  EXPECT_EQ(w.Text1.text(), u"abab");
}

}  // namespace
}  // namespace qkv::testing
