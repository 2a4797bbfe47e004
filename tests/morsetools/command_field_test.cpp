// The command field: every decoded line, manual text and playback text is compared with the 43
// command words, and a word acts at once, inside the write that brought it. Another user's chat
// line never acts.
#include <algorithm>
#include <functional>

#include "accessories/clipboard_monitor.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "morse/morse_codec.h"
#include "morse/morse_fixture.h"
#include "morsetools/command_field.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// The translation ends with the Morse line taking the focus and saying its sentence; what a word
// said or focused before is read from the record of the help label.
struct CommandFieldTest : ::testing::Test, testing::MorseWorld {
  // Places the window at 0,0 and stores its height. Words without an effect must leave that height
  // unchanged.
  CommandFieldTest() {
    rt.run([&] { window().move(0, 0); });
    keyingHeight = window().height();
    // Wraps Label22's handler: each caption is recorded, and then the earlier handler still runs.
    auto mirror = window().Label22.Change;
    window().Label22.Change = [this, mirror] {
      said.push_back(window().Label22.caption());
      if (mirror) mirror();
    };
    // Clears the log so that entries from construction do not count in any check.
    rt.log().clear();
  }
  bool hasSaid(TextView sentence) {
    return std::find(said.begin(), said.end(), sentence) != said.end();
  }
  // The word keyed as Morse and translated after the translation delay.
  void decode(TextView word) {
    // Blanks on both sides frame the encoded word, in the same form as the collected list's keyed
    // lines.
    rt.run([&] { window().Text1.setText(u" " + encodeMorse(word) + u" "); });
    at(now() - start + 3);
  }
  void letter(const char16_t* text) {
    rt.run([&] { window().Text7.setText(text); });
  }

  int keyingHeight = 0;
  std::vector<Text> said;  // every sentence of the help label, in order
};

// What a word without an effect leaves: its line spoken as every translation is, nothing else.
void nothingElse(CommandFieldTest& t, const std::string& word) {
  EXPECT_EQ(t.logged("speech"), Lines{"speak: " + word});
  EXPECT_EQ(t.logged("pointer"), Lines{});
  EXPECT_EQ(t.logged("printer"), Lines{});
  EXPECT_EQ(t.logged("shell"), Lines{});
  EXPECT_EQ(t.window().height(), t.keyingHeight);
  EXPECT_EQ(t.said, std::vector<Text>{u"Morse Code Feld "});
}

struct WordCase {
  const char16_t* word;
  std::function<void(CommandFieldTest&)> check;
  // Optional; it runs before the log is cleared, so its own entries are not checked.
  std::function<void(CommandFieldTest&)> setup = {};
};

// Gives each parameterised test the word as its name.
std::string nameOf(const WordCase& c) {
  return toUtf8(c.word);
}

class CommandWordsTest : public CommandFieldTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(CommandWordsTest, ADecodedWordRunsItsStepsInOrder) {
  const WordCase& c = GetParam();
  if (c.setup) {
    c.setup(*this);
    rt.log().clear();
  }
  decode(c.word);
  // Checked only while the window exists, because "xzx" closes it.
  if (rt.isOpen<morse>()) {
    EXPECT_EQ(window().Label2.caption(), c.word);
  }
  c.check(*this);
}

// Takes the spoken word from Label2, which the test body has already compared with the case.
auto none() {
  return [](CommandFieldTest& t) { nothingElse(t, toUtf8(t.window().Label2.caption())); };
}

auto pointerTo(Lines moves) {
  return [moves](CommandFieldTest& t) {
    EXPECT_EQ(t.logged("pointer"), moves);
    EXPECT_EQ(t.window().height(), t.keyingHeight);
  };
}

const char16_t* const kSelection2 =
    u"Automatische Auswahl 2. Mit rechtem Mausklick Ihre Auswahl Aktiviren!";

// The order must match CommandWordTable, which the test below checks. There are 43 cases, one per
// command word.
const WordCase kWords[] = {
    {u"xu1", none()},
    {u"xu2", none()},
    {u"xg1", none()},
    {u"saf", none()},
    {u"oal", none()},  // already chosen
    {u"onl",
     [](CommandFieldTest& t) {
       EXPECT_TRUE(t.window().Option1[1].value());
       EXPECT_EQ(t.logged("speech"), Lines{}) << "collected, not spoken";
       EXPECT_EQ(t.window().List1.items(), std::vector<Text>{u"onl"});
     }},
    {u"lsl",
     [](CommandFieldTest& t) {
       // "lsl" speaks the word's line, and the translation that follows then finds an empty list.
       EXPECT_EQ(t.logged("speech"), (Lines{"speak: lsl", "speak:"}))
           << "the word speaks the list, the translation then an empty one";
       EXPECT_EQ(t.helpFile(), "");
     }},
    {u"pte",
     [](CommandFieldTest& t) {
       EXPECT_FALSE(t.window().tonan.visible());
       EXPECT_TRUE(t.window().Tonaus.visible());
     },
     [](CommandFieldTest& t) { t.rt.run([&] { t.window().Tonaus.press(); }); }},
    {u"pta",
     [](CommandFieldTest& t) {
       for (CheckBox* box : {&t.window().Check1, &t.window().Check2, &t.window().Check3})
         EXPECT_EQ(box->value(), 0);
       EXPECT_TRUE(t.window().tonan.visible());
       EXPECT_FALSE(t.window().Tonaus.visible());
     }},
    {u"lle",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().List1.listCount(), 0);
       EXPECT_EQ(t.window().Label4.caption(), u"");
       EXPECT_EQ(t.logged("speech"), Lines{"speak:"});
       EXPECT_EQ(t.window().Text1.text(), u" ");
     }},
    {u"xak1", pointerTo({"move 565 153"})},
    {u"xak2",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().height(), 8235);
       EXPECT_EQ(t.logged("pointer"), Lines{"move 489 505"});
       ASSERT_GE(t.said.size(), 2u);
       // The last sentence is the Morse line's own, so the second to last is the one said during
       // the word.
       EXPECT_EQ(t.said[t.said.size() - 2], kSelection2)
           << "said while \"Kopfzeile\" took the focus";
     }},
    {u"xak3", pointerTo({"move 213 113"})},
    {u"aaw", pointerTo({"move 213 89"})},
    {u"bmz", none()},
    {u"tra", none()},
    {u"trae",
     [](CommandFieldTest& t) {
       EXPECT_TRUE(t.window().Option2[1].value());
       EXPECT_TRUE(t.hasSaid(u"Translator Menü Englisch-Deutsch aktivieren !"));
       EXPECT_EQ(t.helpFile(), "") << "the list was emptied before it was read";
     }},
    {u"xm3",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().height(), 5910);
       EXPECT_TRUE(t.window().Frame3.visible());
       EXPECT_EQ(t.logged("pointer"), (Lines{"move 217 333", "move 217 333"}));
       EXPECT_TRUE(t.hasSaid(
           u"Morse Code Feld:Zeichen Rückgängig machen 3 Sekunden linke Maustaste gedrückt halten"))
           << "the sign line had the focus";
     }},
    {u"xm1", pointerTo({"move 49 205"})},
    {u"empf", none()},
    {u"xzen", [](CommandFieldTest& t) { EXPECT_TRUE(t.rt.form<vergleich>().visible()); }},
    {u"xhil",
     [](CommandFieldTest& t) {
       hilfe1& help = t.rt.form<hilfe1>();
       EXPECT_TRUE(help.visible());
       EXPECT_EQ((std::vector<int>{help.top(), help.left(), help.width(), help.HLabel1.width()}),
                 (std::vector<int>{0, 0, 9915, 9515}));
       EXPECT_EQ(t.window().left(), 0);
       EXPECT_EQ(t.window().top(), 1800);
       EXPECT_EQ(t.logged("pointer"), Lines{"move 245 329"});
     }},
    {u"xzw", [](CommandFieldTest& t) { EXPECT_TRUE(t.rt.form<Zwischablage>().visible()); }},
    {u"xzx",
     [](CommandFieldTest& t) {
       EXPECT_FALSE(t.rt.isOpen<morse>());
       // Closing by "xzx" must not create the clipboard monitor as a side effect.
       EXPECT_FALSE(t.rt.isOpen<Zwischablage>()) << "a closed monitor is not created";
     }},
    {u"xzux",
     [](CommandFieldTest& t) {
       EXPECT_TRUE(t.rt.isOpen<morse>());
       EXPECT_FALSE(t.window().visible());
     }},
    {u"xdru",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.logged("printer"), Lines{"print Brief"});
       EXPECT_EQ(t.logged("sound"), Lines{"ausdrucken"});
     },
     [](CommandFieldTest& t) { t.letter(u"Brief"); }},
    {u"xbl",
     [](CommandFieldTest& t) {
       // The letter is spoken first, then the translation's own line.
       EXPECT_EQ(t.logged("speech"), (Lines{"speak: Brief", "speak: xbl"}));
     },
     [](CommandFieldTest& t) { t.letter(u"Brief"); }},
    {u"xwbl", none()},
    {u"xbe",
     [](CommandFieldTest& t) {
       ASSERT_EQ(t.logged("shell").size(), 1u);
       EXPECT_TRUE(t.logged("shell")[0].ends_with("hilfe1/morsebefehle.html"));
     }},
    {u"xae", pointerTo({"move 213 113"})},
    {u"xwb1", none()},
    {u"xm2", pointerTo({"move 245 209"})},
    {u"xbs",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().height(), 8235);
       EXPECT_TRUE(t.window().Option1[1].value());
       EXPECT_TRUE(t.window().Option3[1].value());
     }},
    {u"xfv", none()},  // ticked already: no change, nothing announced
    {u"xfh",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().Check4.value(), 0);
       EXPECT_TRUE(t.hasSaid(u"Fenster immer in Hintergrund"));
     }},
    {u"wbm", none()},
    {u"xabc",
     [](CommandFieldTest& t) {
       ASSERT_EQ(t.logged("shell").size(), 1u);
       EXPECT_TRUE(t.logged("shell")[0].ends_with("hilfe1/Morsealphabet.htm"));
     }},
    {u"xud", none()},
    {u"xbri",
     [](CommandFieldTest& t) {
       EXPECT_TRUE(t.window().Option3[1].value());
       EXPECT_EQ(t.window().height(), 8235);
       EXPECT_EQ(t.window().Text6.text(), u"");
       EXPECT_EQ(t.window().Label8.caption(), u"");
       // Stops 1 ms before 2.5 s; the next millisecond empties the letter.
       t.rt.advance(2.499);
       EXPECT_EQ(t.window().Text7.text(), u"Brief");
       t.rt.advance(0.001);
       EXPECT_EQ(t.window().Text7.text(), u"") << "the letter is emptied 2.5 s later";
     },
     [](CommandFieldTest& t) {
       t.letter(u"Brief");
       t.rt.run([&] { t.window().Text6.setText(u".-"); });
     }},
    {u"xble", [](CommandFieldTest& t) { EXPECT_TRUE(t.window().Option3[0].value()); },
     [](CommandFieldTest& t) { t.rt.run([&] { t.window().Option3[1].setValue(true); }); }},
    {u"xbrk",
     [](CommandFieldTest& t) {
       EXPECT_EQ(t.window().Frame6.top(), 4320);
       EXPECT_EQ(t.window().height(), 8235);
       EXPECT_TRUE(t.window().Option3[1].value());
       EXPECT_TRUE(t.window().Timer22.enabled());
       // Two message boxes are logged: one when opening and one at the end.
       EXPECT_EQ(t.logged("msgbox").size(), 2u) << "no head saved: read at opening and at the end";
     }},
    {u"xbril", [](CommandFieldTest& t) { EXPECT_EQ(t.window().Text7.text(), u""); },
     [](CommandFieldTest& t) { t.letter(u"Brief"); }},
    {u"xbzu",
     [](CommandFieldTest& t) {
       EXPECT_TRUE(t.window().Option3[0].value());
       EXPECT_EQ(t.window().Text7.text(), u"");
       EXPECT_EQ(t.window().height(), 5730);
     },
     [](CommandFieldTest& t) {
       t.rt.run([&] { t.window().Option3[1].setValue(true); });
       t.letter(u"Brief");
     }},
};

// Each instance is named after its word, such as ".../xdru".
INSTANTIATE_TEST_SUITE_P(AllWords, CommandWordsTest, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return nameOf(info.param); });

TEST(CommandWordTableTest, HoldsTheWordsOfTheCasesInTheirTestOrder) {
  std::vector<Text> table, cases;
  // Compares words in order, so any word added to the table also needs a case in kWords at the
  // same position.
  for (const CommandWord& word : CommandWordTable()) table.push_back(word.word);
  for (const WordCase& c : kWords) cases.push_back(c.word);
  EXPECT_EQ(table, cases);
}

TEST_F(CommandFieldTest, CapitalsActAsLowerCaseOnceAndTheFieldShowsLowerCase) {
  letter(u"Brief");
  // Capitals act as the lower-case word, and the print is logged once.
  rt.run([&] { window().Text14.setText(u"XDRU"); });
  EXPECT_EQ(logged("printer"), Lines{"print Brief"});
  EXPECT_EQ(window().Text1Be.text(), u"xdru");
  // The caret sits at 4, the end of "xdru".
  EXPECT_EQ(window().Text1Be.selStart(), 4);
}

TEST_F(CommandFieldTest, AWordWithABlankBeforeOrAfterItRunsNothing) {
  // Only an exact word runs: a blank before or after, a non-word text and empty text run nothing.
  for (const char16_t* text : {u" xdru", u"xdru ", u"Befehle", u""})
    rt.run([&] { window().Text1Be.setText(text); });
  EXPECT_EQ(logged("printer"), Lines{});
}

// The second translation leaves the decoded line as it was, whatever the field showed between.
TEST_F(CommandFieldTest, AWordDecodedTwiceRunsOnce) {
  decode(u"xdru");
  // Writing "hallo" changes the field but not the decoded line.
  rt.run([&] { window().Text14.setText(u"hallo"); });
  EXPECT_EQ(window().Text1Be.text(), u"hallo");
  decode(u"xdru");
  // A single entry: the second decode of the same word did not run it again. The letter was never
  // set, so the print text is empty.
  EXPECT_EQ(logged("printer"), Lines{"print "});
}

// Each key that changes the field is a change, as the view writes the typed text back.
TEST_F(CommandFieldTest, TypingAWordRunsEachWordItPassesThrough) {
  letter(u"Brief");
  // "xbri" runs at the fourth write. "xbril" later runs as a separate word and empties the letter.
  for (const char16_t* typed : {u"x", u"xb", u"xbr", u"xbri"})
    rt.run([&] { window().Text1Be.setText(typed); });
  EXPECT_TRUE(window().Option3[1].value()) << "\"xbri\" ran at the fourth key";
  EXPECT_EQ(window().Text7.text(), u"Brief");
  rt.run([&] { window().Text1Be.setText(u"xbril"); });
  EXPECT_EQ(window().Text7.text(), u"");
}

TEST_F(CommandFieldTest, ATickedForegroundBoxAnnouncesNothing) {
  // Ticks the foreground box beforehand, so "xfv" finds nothing to change.
  rt.run([&] { window().Option5[1].setValue(true); });
  said.clear();
  decode(u"xfv");
  EXPECT_EQ(said, std::vector<Text>{u"Morse Code Feld "}) << "only the Morse line's own sentence";
}

// After "trae", even "abc" leaves the help file empty.
TEST_F(CommandFieldTest, TheTranslatorEmptiesEveryTranslationUntilTheWindowIsCreatedAnew) {
  decode(u"trae");
  decode(u"abc");
  EXPECT_EQ(helpFile(), "");
  // Closing and showing the window again is what resets the translator choice to Option2[2].
  rt.run([&] { window().Command12.press(); });
  rt.run([&] { window().show(); });
  emptyLine();
  EXPECT_TRUE(window().Option2[2].value());
  decode(u"abc");
  EXPECT_EQ(helpFile(), "abc\r\n");
}

struct CloseCase {
  const char* name;
  bool monitorOpen;
};

class ClosingWordTest : public CommandFieldTest, public ::testing::WithParamInterface<CloseCase> {};

// Nothing of the translation runs on after the window closed, so it stays closed.
TEST_P(ClosingWordTest, NothingRunsAfterTheWindowClosed) {
  // With the monitor open, "xzx" must close it together with the window.
  if (GetParam().monitorOpen) rt.run([&] { rt.form<Zwischablage>().show(); });
  rt.log().clear();
  decode(u"xzx");
  EXPECT_FALSE(rt.isOpen<morse>());
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_EQ(logged("speech"), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Monitor, ClosingWordTest,
                         ::testing::Values(CloseCase{"Closed", false}, CloseCase{"Open", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another user's line plays and fills the manual text, but no word runs and the field keeps its
// text.
TEST_F(CommandFieldTest, AReceivedChatLineRunsNoWord) {
  letter(u"Brief");
  const int height = window().height();
  // Writes every table word as a received line: the window stays open, Text9 takes the word, and
  // the field keeps "Befehle".
  for (const CommandWord& word : CommandWordTable()) {
    rt.run([&] { window().writeReceivedText(word.word); });
    ASSERT_TRUE(rt.isOpen<morse>()) << toUtf8(word.word);
    EXPECT_EQ(window().Text9.text(), word.word);
    EXPECT_EQ(window().Text1Be.text(), u"Befehle") << toUtf8(word.word);
  }
  EXPECT_TRUE(window().visible());
  EXPECT_EQ(window().height(), height);
  EXPECT_EQ(window().Text7.text(), u"Brief");
  EXPECT_TRUE(window().Option2[2].value());
  // None of the effect channels may have any entry after all 43 words.
  for (const char* channel : {"pointer", "printer", "shell", "msgbox"})
    EXPECT_EQ(logged(channel), Lines{}) << channel;
}

TEST_F(CommandFieldTest, TheFieldTellsItsWordsOnFocusAndKeepsItsColours) {
  rt.run([&] { window().Text1Be.setFocus(); });
  // Focus puts the list of words into Label22 and leaves the field's background white.
  EXPECT_TRUE(window().Label22.caption().starts_with(u"Befehlsfeld : [xzent] = "));
  EXPECT_EQ(window().Text1Be.backColor(), kWhite);
}

}  // namespace
}  // namespace qkv
