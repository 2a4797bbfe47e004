// The letter panel: editing by buttons, reading the letter aloud, opening and closing the panel.
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

struct LetterTest : ::testing::Test, testing::MorseWorld {
  // Presses brief first so the letter panel is open, then sets the text, then the caret, so that
  // the caret is an offset into the new text; in "ab\r\ncd" offset 2 is just before the break and
  // offset 4 just after it.
  void letter(const char16_t* text, int caret) {
    rt.run([&] {
      window().brief.press();
      window().Text7.setText(text);
      window().Text7.setSelStart(caret);
    });
  }
};

struct EditCase {
  const char* name;
  int caret;
  // Pointers to the panel's buttons, pressed one after another on the same window, so each press
  // starts from the caret the one before left.
  std::vector<Button morse::*> buttons;
  // Put on the clipboard before the letter is opened; only the paste cases use it, and the empty
  // one shows that pasting nothing leaves the letter as it was.
  const char16_t* clipboard;
  const char16_t* after;
};

class EditingTest : public LetterTest, public ::testing::WithParamInterface<EditCase> {};

// The letter "ab" CR LF "cd", the caret where the case puts it.
TEST_P(EditingTest, EachButtonActsAsItsKeyInTheLetter) {
  // Besides the text, the test checks that Text7 still has the focus after the presses, so no
  // button leaves the focus on itself.
  const EditCase& c = GetParam();
  rt.clipboard().setText(c.clipboard);
  letter(u"ab\r\ncd", c.caret);
  for (Button morse::*button : c.buttons) press(window().*button);
  EXPECT_EQ(window().Text7.text(), c.after);
  EXPECT_TRUE(window().Text7.hasFocus());
}

// Offsets in "ab\r\ncd": a0 b1 CR2 LF3 c4 d5 end6. For UpAndDown, caret 1 goes down to column 1
// (offset 5), the blank moves it to column 2, and up lands after b, giving "ab \r\nc d". For
// HomeAndEnd, caret 5 goes home to 4, the blank gives "ab\r\n cd", and End then puts the second
// blank after d. For Mark cases, the mark runs from the caret to its line's end without the break:
// caret 5 loses "d", caret 1 loses "b".
INSTANTIATE_TEST_SUITE_P(
    Buttons, EditingTest,
    ::testing::Values(
        EditCase{"LineBreakMidLine", 5, {&morse::briefenter}, u"", u"ab\r\nc\r\nd"},
        EditCase{"BackspaceBesideABreakTakesItWhole", 4, {&morse::textrueck}, u"", u"abcd"},
        EditCase{"DeleteBeforeABreakTakesItWhole", 2, {&morse::entfern}, u"", u"abcd"},
        EditCase{"Blank", 1, {&morse::LEERBRIEF}, u"", u"a b\r\ncd"},
        EditCase{"MarkToTheLineEndAndDelete",
                 5,
                 {&morse::zeilemarkiren, &morse::textrueck},
                 u"",
                 u"ab\r\nc"},
        EditCase{"MarkTheFirstLineAndDelete",
                 1,
                 {&morse::zeilemarkiren, &morse::textrueck},
                 u"",
                 u"a\r\ncd"},
        EditCase{"HomeAndEndOnTheCurrentLine",
                 5,
                 {&morse::zeilenanfang, &morse::LEERBRIEF, &morse::endetexBrie, &morse::LEERBRIEF},
                 u"",
                 u"ab\r\n cd "},
        EditCase{"UpAndDownKeepTheColumn",
                 1,
                 {&morse::runterT, &morse::LEERBRIEF, &morse::hochT, &morse::LEERBRIEF},
                 u"",
                 u"ab \r\nc d"},
        EditCase{
            "RightStepsOverTheBreak", 2, {&morse::rechts, &morse::LEERBRIEF}, u"", u"ab\r\n cd"},
        EditCase{"Paste", 0, {&morse::einfuegen}, u"xy", u"xyab\r\ncd"},
        EditCase{"PasteWithoutTextChangesNothing", 0, {&morse::einfuegen}, u"", u"ab\r\ncd"},
        EditCase{"CaretMovesThenBlank",
                 0,
                 {&morse::rechts, &morse::rechts, &morse::links, &morse::LEERBRIEF},
                 u"",
                 u"a b\r\ncd"}),
    [](const auto& info) { return std::string(info.param.name); });

// The letter and the exact help file text that reading it must produce.
struct ReadCase {
  const char16_t* letter;
  std::string helpFile;
};

class ReadingTest : public LetterTest, public ::testing::WithParamInterface<ReadCase> {};

// Reading writes the letter plus one CR LF to the help file, so an empty letter gives just "\r\n";
// List3 stays empty and Text7 keeps its text.
TEST_P(ReadingTest, TheLetterIsSpokenAsOneLineWithItsOwnBreaks) {
  letter(GetParam().letter, 0);
  press(window().brieflesen);
  EXPECT_EQ(helpFile(), GetParam().helpFile);
  EXPECT_EQ(window().List3.listCount(), 0);
  EXPECT_EQ(window().Text7.text(), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(Letters, ReadingTest,
                         ::testing::Values(ReadCase{u"", "\r\n"},
                                           ReadCase{u"ab\r\ncd", "ab\r\ncd\r\n"}));

// With a 2500 ms interval, the letter is still there at 2.499 s and empty at 2.5 s. The timer is
// off afterwards, so it clears only once.
TEST_F(LetterTest, TheClearTimerEmptiesTheLetterOnce) {
  letter(u"Brief", 0);
  rt.run([&] {
    window().Timer22.setEnabled(true);
    window().Timer22.setInterval(2500);
  });
  at(2.499);
  EXPECT_EQ(window().Text7.text(), u"Brief");
  at(2.5);
  EXPECT_EQ(window().Text7.text(), u"");
  EXPECT_FALSE(window().Timer22.enabled());
}

// "zu" beside "&Briefschreiben: " reads the collected texts aloud; "zu" in the panel keeps them.
TEST_F(LetterTest, ClosingBesideTheLetterButtonSpeaksWhatWasCollected) {
  // Pressing zutext closes the panel but keeps List1's item and puts the focus on brief. Only bzu
  // speaks the item as "hallo\r\n", empties List1 and leaves the letter as it was.
  letter(u"Brief", 0);
  rt.run([&] { window().List1.addItem(u"hallo"); });
  press(window().zutext);
  EXPECT_EQ(window().List1.listCount(), 1);
  EXPECT_TRUE(window().brief.hasFocus());
  press(window().bzu);
  EXPECT_EQ(helpFile(), "hallo\r\n");
  EXPECT_EQ(window().List1.listCount(), 0);
  EXPECT_EQ(window().Text7.text(), u"Brief");
}

// Tab goes round the panel from "Kopfzeile" to the letter and back, never onto "Auswahl &2".
TEST_F(LetterTest, TabGoesRoundThePanel) {
  letter(u"", 0);
  rt.run([&] { window().kopf.setFocus(); });
  std::vector<std::string> order;
  // 21 presses go through the 20 controls and land on textuebertragen once more, which shows that
  // the cycle closes.
  for (int i = 0; i < 21; ++i) {
    rt.userKey(KeyStroke::plain(key::Tab));
    order.push_back(rt.focused()->name());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{
                "textuebertragen", "brieflesen",   "textrueck",    "entfern",   "LEERBRIEF",
                "links",           "rechts",       "hochT",        "runterT",   "zutext",
                "auswahl2zu",      "loeschText",   "textausdruck", "einfuegen", "zeilemarkiren",
                "endetexBrie",     "zeilenanfang", "briefenter",   "Text7",     "kopf",
                "textuebertragen"}));
}

}  // namespace
}  // namespace qkv
