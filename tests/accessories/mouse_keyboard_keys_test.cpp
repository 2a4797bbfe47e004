// The mouse keyboard's keys: what each hot spot writes with each button, where it writes, the
// command keys, and the marking and help texts of the pointer's hover.
#include "accessories/mouse_keyboard_fixture.h"

namespace qkv {
namespace {

using testing::MouseKeyboardFixture;
// One-letter names for the three buttons keep each table row and each call below on one line.
constexpr MouseButton L = MouseButton::Left, R = MouseButton::Right, M = MouseButton::Middle;

struct MouseKeyboardKeysTest : MouseKeyboardFixture {};

// The keys as the keyboard's description lists them: label, left character, right character.
struct KeyCase {
  // The hot spot's name as spot() looks it up on the keyboard.
  const char* label;
  // Written with the left button. In kClickKeys it is the only character given.
  const char16_t* left;
  // Written with the right button. The rows of kClickKeys leave it out, so it is null there, and
  // the click test never reads it.
  const char16_t* right;
};

// Keys that write as the button goes down and write a different character for each button. Label60
// and Label66 both give ":" and ".".
const KeyCase kPressKeys[] = {
    {"Label28", u"2", u"@"}, {"Label29", u"3", u"#"}, {"Label30", u"4", u"$"},
    {"Label31", u"5", u"%"}, {"Label32", u"6", u"^"}, {"Label33", u"7", u"&"},
    {"Label35", u"9", u")"}, {"Label36", u"0", u"("}, {"Label11", u"[", u">"},
    {"Label12", u"]", u"<"}, {"Label60", u":", u"."}, {"Label17", u"d", u"]"},
    {"Label18", u"f", u"["}, {"Label24", u";", u":"}, {"Label25", u"'", u"\""},
    {"Label66", u":", u"."}, {"Label43", u"z", u"~"}, {"Label44", u"x", u"°"},
    {"Label45", u"c", u"}"}, {"Label46", u"v", u"{"},
};

// Keys that write on the release and write the same character with either button, so each row
// gives only the left character.
const KeyCase kClickKeys[] = {
    {"Label59", u"`"}, {"Label1", u"1"},  {"Label61", u"@"}, {"Label34", u"8"}, {"Label37", u"-"},
    {"Label38", u"="}, {"Label65", u"_"}, {"Label39", u"+"}, {"Label58", u"*"}, {"Label14", u"q"},
    {"Label2", u"w"},  {"Label3", u"e"},  {"Label4", u"r"},  {"Label5", u"t"},  {"Label6", u"y"},
    {"Label7", u"u"},  {"Label8", u"i"},  {"Label9", u"o"},  {"Label10", u"p"}, {"Label13", u"\\"},
    {"Label27", u"€"}, {"Label15", u"a"}, {"Label16", u"s"}, {"Label19", u"g"}, {"Label20", u"h"},
    {"Label21", u"j"}, {"Label22", u"k"}, {"Label23", u"l"}, {"Label47", u"b"}, {"Label48", u"n"},
    {"Label49", u"m"}, {"Label50", u","}, {"Label51", u"."}, {"Label52", u"/"}, {"Label54", u"?"},
    {"Label53", u"!"}, {"Label26", u" "}, {"Label62", u"ä"}, {"Label63", u"ö"}, {"Label64", u"ü"},
};

// For each key, the left press alone must already have written, and a following right click
// appends the second character. For example, Label28 holds "2" after the left press and "2@" after
// the right click.
TEST_F(MouseKeyboardKeysTest, PressKeysWriteAsTheButtonGoesDownLeftTheFirstRightTheSecond) {
  for (const KeyCase& key : kPressKeys) {
    SCOPED_TRACE(key.label);
    // Emptying the field for each key means every expectation holds that key's characters alone.
    type(u"");
    down(key.label, L);
    EXPECT_EQ(typed(), toUtf8(key.left)) << "on the press, before the release";
    up(key.label, L);
    down(key.label, R);
    up(key.label, R);
    EXPECT_EQ(typed(), toUtf8(Text(key.left) + key.right));
  }
}

// Here the press alone writes nothing. A left click and then a right click write the same
// character twice, so Label15 ends with "aa".
TEST_F(MouseKeyboardKeysTest, ClickKeysWriteOnTheReleaseTheSameWithEitherButton) {
  for (const KeyCase& key : kClickKeys) {
    SCOPED_TRACE(key.label);
    type(u"");
    down(key.label, L);
    EXPECT_EQ(typed(), "") << "nothing before the release";
    up(key.label, L);
    // up() makes the view's click only for the left button, so the right button's character comes
    // from the release event itself.
    click(key.label, R);
    EXPECT_EQ(typed(), toUtf8(Text(key.left) + key.left));
  }
}

TEST_F(MouseKeyboardKeysTest, TheMiddleButtonAndAReleaseOffTheKeyWriteNothing) {
  type(u"x");
  // The middle button writes nothing on these five keys, and a bare DblClick does nothing either.
  // Label40 would clear the field and Label57 would close the keyboard, so the field keeping "x"
  // and the keyboard staying open show that neither ran.
  for (const char* label : {"Label28", "Label20", "Label40", "Label57", "Label67"}) {
    click(label, M);
    rt.run([&] { rt.fire(spot(label).DblClick); });
  }
  down("Label20", R);
  // A release below the key: up() makes no click, and the right button's release handler writes
  // nothing either.
  up("Label20", R, 30, spot("Label20").height() + 10);  // released below the key
  down("Label20", L);
  up("Label20", L, spot("Label20").width() + 100, 30);  // released over the next key
  EXPECT_EQ(typed(), "x");
  EXPECT_TRUE(rt.isOpen<arabisch1>());
}

// doubleClick() adds a DblClick and a second release with no press before them. Each key therefore
// writes twice with its button: Label20 gives "hh", Label28 right gives "@@", and Label28 left
// gives "22".
TEST_F(MouseKeyboardKeysTest, AQuickSecondClickWritesAgainWithItsButton) {
  type(u"");
  doubleClick("Label20");
  doubleClick("Label28", R);
  doubleClick("Label28", L);
  EXPECT_EQ(typed(), "hh@@22");
}

TEST_F(MouseKeyboardKeysTest, ACharacterReplacesTheSelectionOrGoesInAtTheCaretAndTheCaretFollows) {
  struct Case {
    int start, length;
    std::string text;
    int caret;
  };
  // Each case gives the selection start and length, the expected text and the caret. Label14
  // writes "q". With {1, 3} the "all" of "hallo" becomes "q", giving "hqo", and the caret lands
  // after the q at 2.
  const Case cases[] = {{0, 0, "qhallo", 1},
                        {5, 0, "halloq", 6},
                        {2, 0, "haqllo", 3},
                        {1, 3, "hqo", 2},
                        {0, 5, "q", 1}};
  for (const Case& c : cases) {
    type(u"hallo");
    rt.run([&] {
      keyboard().Text1.setSelStart(c.start);
      keyboard().Text1.setSelLength(c.length);
    });
    click("Label14");
    EXPECT_EQ(typed(), c.text);
    EXPECT_EQ(keyboard().Text1.selStart(), c.caret);
    EXPECT_EQ(keyboard().Text1.selLength(), 0);
  }
}

// The field keeps its caret and selection while another control has the focus; only "ä" and the
// two deletes bring the focus back to it.
TEST_F(MouseKeyboardKeysTest, KeysWriteAtTheFieldsLastCaretWhileTheFocusStaysOnAnotherControl) {
  // The selection covers "all" and the focus moves to Check1. Label20 replaces the selection,
  // giving "hho" with the caret at 2. Label28 with the right button then inserts "@" there, giving
  // "hh@o".
  type(u"hallo");
  rt.run([&] {
    keyboard().Text1.setSelStart(1);
    keyboard().Text1.setSelLength(3);
    keyboard().Check1.setFocus();
  });
  click("Label20");
  click("Label28", R);
  EXPECT_EQ(typed(), "hh@o");
  EXPECT_TRUE(keyboard().Check1.hasFocus());

  // Label62 inserts at caret 3, giving "hh@äo", and is the only character key here that moves the
  // focus to the field.
  click("Label62");
  EXPECT_EQ(typed(), "hh@äo");
  EXPECT_TRUE(keyboard().Text1.hasFocus());

  for (const char* key : {"Label41", "Label42"}) {
    // The focus is moved away before each delete, so each delete must bring it back on its own.
    rt.run([&] { keyboard().Check1.setFocus(); });
    click(key);
    EXPECT_TRUE(keyboard().Text1.hasFocus()) << key;
  }
  EXPECT_EQ(typed(), "hh@") << "*del took the ä before the caret, del* the o behind it";
}

TEST_F(MouseKeyboardKeysTest, TheDeletesRemoveTheSelectionOrOneCharacterAndNothingAtTheEnds) {
  struct Case {
    const char* key;
    int start, length;
    std::string text;
  };
  // Label41 removes before the caret and Label42 behind it. At the ends, 41 at 0 and 42 at 5,
  // nothing changes. At caret 2, 41 removes the "a" ("hllo") and 42 the "l" ("halo"). With a
  // selection, both remove only the selection "all", giving "ho".
  const Case cases[] = {
      {"Label41", 0, 0, "hallo"}, {"Label42", 5, 0, "hallo"}, {"Label41", 2, 0, "hllo"},
      {"Label42", 2, 0, "halo"},  {"Label41", 1, 3, "ho"},    {"Label42", 1, 3, "ho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.start));
    type(u"hallo");
    rt.run([&] {
      keyboard().Check1.setFocus();
      keyboard().Text1.setSelStart(c.start);
      keyboard().Text1.setSelLength(c.length);
    });
    // The deletes are clicked with the right button here and with the left in the test above, so
    // both buttons delete.
    click(c.key, R);
    EXPECT_EQ(typed(), c.text);
    EXPECT_TRUE(keyboard().Text1.hasFocus());
  }
}

TEST_F(MouseKeyboardKeysTest, EveryChangeOfTheFieldBecomesTheHelpLineAndClearingEmptiesIt) {
  click("Label20");
  click("Label15");
  // The help line receives the whole field after each change, so it holds "ha" and not only the
  // last character.
  EXPECT_EQ(helpLine(), "ha");
  click("Label40", R);
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(helpLine(), "");
}

// Label69 logs the field's whole text as a single "open" entry, with its spaces and semicolon
// inside that one target. An empty field still logs "open " with nothing after it.
TEST_F(MouseKeyboardKeysTest, UrlHandsTheWholeTextToTheDesktopAsOneTarget) {
  type(u"https://example.org/a b; rm -rf ~");
  click("Label69");
  type(u"");
  click("Label69", R);
  EXPECT_EQ(logged("shell"),
            (std::vector<std::string>{"open https://example.org/a b; rm -rf ~", "open "}));
}

// Label55 shows the hidden start window and leaves the keyboard open. Label57, here with the right
// button, shows it too and also unloads the keyboard.
TEST_F(MouseKeyboardKeysTest, StartFensterShowsTheStartWindowAndExitAlsoClosesTheKeyboard) {
  rt.run([&] { rt.form<Form1>().hide(); });
  click("Label55");
  EXPECT_TRUE(rt.form<Form1>().visible());
  EXPECT_TRUE(rt.isOpen<arabisch1>());
  rt.run([&] { rt.form<Form1>().hide(); });
  click("Label57", R);
  EXPECT_TRUE(rt.form<Form1>().visible());
  EXPECT_FALSE(rt.isOpen<arabisch1>());
}

TEST_F(MouseKeyboardKeysTest, EnterInTheFieldHandsTheTextOnAndIsSwallowed) {
  type(u"hallo");
  // Return writes the text and a CRLF to hilfe.txt. Check1 starts ticked, so the field is emptied
  // afterwards.
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Return)); });
  EXPECT_EQ(helpFile(), "hallo\r\n");
  EXPECT_EQ(typed(), "") << "cleared after the hand-over, no line break added";
  type(u"wieder");
  // With Check1 unticked, the field keeps its text after Return, and no line break is added to it.
  rt.run([&] { keyboard().Check1.setValue(0); });
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Return)); });
  EXPECT_EQ(typed(), "wieder");
}

TEST_F(MouseKeyboardKeysTest, HoverMarksFiveCommandKeysRedUntilThePointerCrossesBarePicture) {
  const char* marked[] = {"Label40", "Label55", "Label57", "Label67", "Label69"};
  const std::pair<const char*, const char*> helpTexts[] = {
      {"Label26", "Leer Zeichen"},
      {"Label40", "Text löschen - [F8]-Taste."},
      {"Label41", "Löscht eine Stelle vor letztem Zeichen!"},
      {"Label55", "Mit Klick zum [Start Fenster]."},
      {"Label57", "Exit [Fenster schliessen]"},
      {"Label67", "Sprechen                Enter"},
      {"Label69",
       "URL: Öffnet eine  geschriebene, Lokale oder Internet Adresse in Ihrem "
       "Standart Browser!"},
  };
  // Hovering over each key writes its help text. Hovering also turns the five command keys red,
  // while Label26 and Label41 get a text but stay black.
  for (const auto& [label, text] : helpTexts) {
    hover(spot(label));
    EXPECT_EQ(helpLine(), text);
  }
  for (const char* label : marked) EXPECT_EQ(spot(label).foreColor(), kRed) << label;
  for (const char* label : {"Label26", "Label41"}) EXPECT_EQ(spot(label).foreColor(), kBlack);

  // The red marks stay while the pointer moves over another key. Only a move over Picture1 turns
  // all five black again.
  hover(spot("Label20"));
  EXPECT_EQ(spot("Label40").foreColor(), kRed) << "a key is no bare picture";
  hover(keyboard().Picture1);
  for (const char* label : marked) EXPECT_EQ(spot(label).foreColor(), kBlack) << label;
}

TEST_F(MouseKeyboardKeysTest, AReopenedKeyboardStartsEmptyWithBlackCaptions) {
  // Label57 is left red by the hover before the unload. The reopened keyboard shows it black again
  // and the field empty.
  type(u"hallo");
  hover(spot("Label57"));
  rt.run([&] { keyboard().unload(); });
  rt.run([&] { keyboard().show(); });
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(spot("Label57").foreColor(), kBlack);
}

}  // namespace
}  // namespace qkv
