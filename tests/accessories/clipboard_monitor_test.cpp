// The clipboard monitor: what each copy hands over (speech, Morse, the picture cue), the read
// again with its wait, the ends of the watch, a hand-over file that cannot be written, and the
// picture save.
#include "accessories/clipboard_monitor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "accessories/clipboard_picture.h"
#include "frame/help_window.h"
#include "frame/program.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/bmp_file.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// A two-by-one picture with two pixel values; the tests use it as the copied picture and, through
// bmpBytes, as the bytes a saved file must hold.
Bitmap smallPicture() {
  return {2, 1, {0x000000FF, 0x00FF0000}};
}

// The constructor points Form1's browser at the program folder's "sp" and runs one loop pass at
// the same virtual moment, so its effects settle. It then clears the log, so each test sees only
// the entries its own steps make.
struct MonitorTest : testing::ProgramFixture {
  MonitorTest() {
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    rt.advance(0);
    rt.log().clear();
  }
  Zwischablage& monitor() { return rt.form<Zwischablage>(); }
  // The show runs inside rt.run, so the monitor's load and its join with the clipboard happen as a
  // user action would.
  void open() {
    rt.run([&] { monitor().show(); });
  }
  // Another program copies; the monitor hears it at the loop's next pass.
  void copy(std::optional<Text> text, std::optional<Bitmap> picture = std::nullopt) {
    // advance(0) runs the loop's next pass without moving virtual time, so everything the copy
    // starts happens at the same moment.
    fakes.clipboard.copy(std::move(text), std::move(picture));
    rt.advance(0);
  }
  // What reached the user, in order: the speech page's words and the sound cues.
  Lines handedOver() {
    // Other channels, such as "clipboard", "window" and "save-dialog", stay out; the tests read
    // those through logged().
    Lines out;
    for (const LogEntry& entry : rt.log().entries())
      if (entry.channel == "speech" || entry.channel == "sound")
        out.push_back((entry.channel == "sound" ? "cue " : "") + toUtf8(entry.detail));
    return out;
  }
  std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unreadable or absent file reads as "(none)", so the cases that expect no file can compare
    // against that one string.
    if (!in) return "(none)";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string helpFile() { return fileBytes(programFolder / "hilfe.txt"); }
  int leaves() {
    // Each end of the watch logs "leave"; the tests expect exactly 1, so a second leave from
    // another path of the end shows up as 2.
    const Lines calls = logged("clipboard");
    return static_cast<int>(std::count(calls.begin(), calls.end(), "leave"));
  }
  void at(double seconds, std::function<void()> action) {
    // The action is captured by value because the lambda runs later, after this call has returned.
    rt.loop().schedule(toMicros(seconds), [this, action] { rt.run(action); });
  }
  // Each press of the Morse window's Start, with its moment and the text it plays.
  struct StartPress {
    double time;
    Text text;
  };
  std::vector<StartPress> starts;
  morse& spiedMorseWindow() {
    morse& player = rt.form<morse>();
    // The old handler is copied into the lambda and called after the record, so Start still plays;
    // the record takes the moment and Text14's text as they stand when Start is pressed.
    player.Command19.Click = [this, &player, old = player.Command19.Click] {
      starts.push_back({now(), player.Text14.text()});
      if (old) old();
    };
    return player;
  }
};

// ---- What each copy hands over ----

struct Copy {
  // No text means the copy carries only a picture; picture true adds smallPicture().
  std::optional<Text> text;
  bool picture = false;
};

struct CopyCase {
  const char* name;
  std::vector<Copy> copies;
  Lines handedOver;
  const char* helpFile;  // the bytes hilfe.txt holds afterwards
};

// Each case lists its copies in order. Each new text is handed over as "[]" followed by the text,
// and the same text copied twice is spoken again; "[]" copied twice gives a single line. A copy
// without text leaves hilfe.txt as it was ("(none)" or the earlier text). The file holds the text
// in quotes followed by CR LF, one byte per character (ü and ß as FC and DF). The Umlauts literal
// is split after \xDF because a following "e" would otherwise become part of the hex escape.
const CopyCase kCopies[] = {
    {"TextTwice",
     {{u"Guten Morgen"}, {u"Guten Morgen"}},
     {"speak: []", "speak: Guten Morgen", "speak: []", "speak: Guten Morgen"},
     "\"Guten Morgen\"\r\n"},
    {"BracketsTwice", {{u"[]"}, {u"[]"}}, {"speak: []"}, "\"[]\"\r\n"},
    {"Umlauts",
     {{u"Grüße"}},
     {"speak: []", "speak: Grüße"},
     "\"Gr\xFC\xDF"
     "e\"\r\n"},
    {"PictureAlone", {{std::nullopt, true}}, {"cue Zwischen"}, "(none)"},
    {"TextAndPicture",
     {{u"Bild", true}},
     {"speak: []", "speak: Bild", "cue Zwischen"},
     "\"Bild\"\r\n"},
    {"PictureKeepsTheText",
     {{u"eins"}, {std::nullopt, true}},
     {"speak: []", "speak: eins", "cue Zwischen"},
     "\"eins\"\r\n"},
};

struct CopySequenceTest : MonitorTest, ::testing::WithParamInterface<CopyCase> {};

// Each copy is heard at its own loop pass, so the hand-overs of several copies queue in the order
// they were made.
TEST_P(CopySequenceTest, HandsOverWhatWasCopied) {
  const CopyCase& c = GetParam();
  open();
  for (const Copy& each : c.copies)
    copy(each.text, each.picture ? std::optional(smallPicture()) : std::nullopt);
  EXPECT_EQ(handedOver(), c.handedOver);
  EXPECT_EQ(helpFile(), c.helpFile);
}

// The name generator turns each case's name into the test's name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Copies, CopySequenceTest, ::testing::ValuesIn(kCopies),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A text box holds 32,767 UTF-16 units; a character of two units that the cut would halve (an
// emoji, a rare CJK sign) stays out whole.
struct LongCopyCase {
  const char* name;
  Text copied;
  Text kept;
};
// gtest finds this overload by argument-dependent lookup and prints only the name, so a failure
// does not dump a 40,000-unit text.
void PrintTo(const LongCopyCase& c, std::ostream* os) {
  *os << c.name;
}

const Text kEmoji = u"\U0001F600";  // two units: a high and a low surrogate

// count pairs give 2 × count UTF-16 units; for example, emojis(3) is six units long.
Text emojis(size_t count) {
  Text out;
  for (size_t i = 0; i < count; ++i) out += kEmoji;
  return out;
}

// Worked cuts at 32,767 units: PairAcrossTheCut has the pair at units 32,767 and 32,768, so
// keeping 32,767 would split it and the box keeps 32,766. PairEndingAtTheCut fills exactly 32,765
// + 2 = 32,767 units and keeps the pair. PairsOnly has 40,000 units, and since 32,767 is odd,
// 16,383 pairs (32,766 units) stay. ExactlyWhatItHolds is cut nowhere.
const LongCopyCase kLongCopies[] = {
    {"PlainLetters", Text(40000, u'a'), Text(32767, u'a')},
    {"PairAcrossTheCut", Text(32766, u'a') + kEmoji + u"b", Text(32766, u'a')},
    {"PairEndingAtTheCut", Text(32765, u'a') + kEmoji + u"b", Text(32765, u'a') + kEmoji},
    {"PairsOnly", emojis(20000), emojis(16383)},
    {"ExactlyWhatItHolds", Text(32765, u'a') + kEmoji, Text(32765, u'a') + kEmoji},
};

struct LongCopyTest : MonitorTest, ::testing::WithParamInterface<LongCopyCase> {};

TEST_P(LongCopyTest, ALongTextIsCutToWhatATextBoxHoldsWithoutHalvingACharacter) {
  open();
  copy(GetParam().copied);
  const Text shown = monitor().Text1.text();
  // Comparing the sizes first gives a readable number on failure. The contents are then compared
  // with EXPECT_TRUE and a short message, so neither long text is printed.
  EXPECT_EQ(shown.size(), GetParam().kept.size());
  EXPECT_TRUE(shown == GetParam().kept) << "the box holds other than the copy's beginning";
}

INSTANTIATE_TEST_SUITE_P(Copies, LongCopyTest, ::testing::ValuesIn(kLongCopies),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MonitorTest, ALongTextGoesWholeIntoTheHandOverFile) {
  open();
  copy(Text(40000, u'a'));
  // The file holds 32,767 one-byte letters; the 4 extra bytes are the two quotes and the CR LF
  // around the text.
  EXPECT_EQ(helpFile().size(), 32767u + 4);
}

TEST_F(MonitorTest, OpeningOnAFilledClipboardSpeaksItAtOnce) {
  // The text is put on the fake clipboard without a loop pass, so it is already there when the
  // monitor opens and joins.
  fakes.clipboard.copy(u"Hallo");
  open();
  EXPECT_EQ(handedOver(), (Lines{"speak: []", "speak: Hallo"}));
  EXPECT_EQ(logged("clipboard"), Lines{"join"});
}

// Switching on clipboard Morse in the Morse window opens the monitor without showing it. The text
// is spoken first, and Start comes at 0.5 s of virtual time with the clipboard's text.
TEST_F(MonitorTest, ClipboardMorseOnAClosedMonitorSpeaksFirstThenPlays) {
  fakes.clipboard.copy(u"Hallo");
  spiedMorseWindow();
  rt.run([&] { rt.form<morse>().Check8.setValue(1); });
  ASSERT_TRUE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(monitor().visible());
  EXPECT_EQ(logged("speech"), (Lines{"speak: []", "speak: Hallo"}));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].text, u"Hallo");
  EXPECT_DOUBLE_EQ(starts[0].time, 0.5);
}

// ---- Morse mode ----

struct MorseModeCase {
  const char* name;
  int frontBox;  // the Morse window's "Fenster in Vordergrund"
};

TEST_F(MonitorTest, InMorseModeEachCopyPlaysInTheStripOrTheWindow) {
  // Both cases run in one test. Each round ends with Command1, so the next round starts from a
  // closed monitor.
  for (const MorseModeCase c : {MorseModeCase{"Strip", 1}, MorseModeCase{"Window", 0}}) {
    SCOPED_TRACE(c.name);
    morse& player = spiedMorseWindow();
    rt.run([&] {
      player.Check9.setValue(c.frontBox);
      player.hide();
      open();
      monitor().Check1.setValue(1);
    });
    // The setup's own presses and log lines are dropped, so only the copy's effects are counted.
    starts.clear();
    rt.log().clear();
    copy(u"abc");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].text, u"[]");
    EXPECT_EQ(starts[1].text, u"abc");
    EXPECT_EQ(logged("speech"), Lines{}) << "nothing spoken";
    if (c.frontBox == 1) {
      // With the front box on, the Morse window is laid out as a strip: 1140 twips high, at top
      // 10.
      EXPECT_EQ(player.height(), 1140);
      EXPECT_EQ(player.top(), 10);
    } else {
      EXPECT_TRUE(player.visible());
    }
    rt.run([&] { monitor().Command1.press(); });
  }
}

// Timeline from t0: setting Check1 reads the clipboard again and waits. At t0 + 0.2 s another
// program copies "zwei", which plays at once as a copy heard inside the wait. The read-again's own
// Start still comes at t0 + 0.5 s, with a text that holds "zwei".
TEST_F(MonitorTest, ReadingAgainInMorseStartsAfterItsWaitWithACopyHeardInside) {
  open();
  copy(u"eins");
  spiedMorseWindow();
  const double t0 = now();
  at(t0 + 0.2, [&] { fakes.clipboard.copy(u"zwei"); });
  rt.run([&] { monitor().Check1.setValue(1); });  // the mode change reads again
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].text, u"[]");
  EXPECT_EQ(starts[1].text, u"zwei");
  EXPECT_DOUBLE_EQ(starts[1].time - t0, 0.2);
  EXPECT_DOUBLE_EQ(starts[2].time - t0, 0.5) << "Start at 0.5 s, not before";
  EXPECT_NE(starts[2].text.find(u"zwei"), Text::npos) << "the text heard inside the wait";
  EXPECT_TRUE(rt.form<morse>().visible());
}

TEST_F(MonitorTest, StopReachesTheSpeechOrTheMorsePlayback) {
  open();
  // F3 outside Morse mode stops the speech and creates no Morse window; in Morse mode, Command4
  // speaks nothing.
  rt.run([&] { rt.userKey(KeyStroke::plain(key::F(3))); });
  EXPECT_EQ(logged("speech"), Lines{"stop"});
  EXPECT_FALSE(rt.isOpen<morse>());
  rt.run([&] { monitor().Check1.setValue(1); });
  rt.log().clear();
  rt.run([&] { monitor().Command4.press(); });
  EXPECT_EQ(logged("speech"), Lines{});
}

// ---- The ends of the watch ----

TEST_F(MonitorTest, EndingInMorseModeSpeaksTheTextOnceThenTheEmptyText) {
  open();
  copy(u"Guten Morgen");
  rt.run([&] { monitor().Check1.setValue(1); });
  rt.log().clear();
  rt.run([&] { monitor().Command1.press(); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>()) << "its Morse window closed with it";
  EXPECT_EQ(logged("speech"), (Lines{"speak: Guten Morgen", "speak: "}));
  EXPECT_EQ(helpFile(), "\"\"\r\n");
  EXPECT_EQ(leaves(), 1);
  copy(u"danach");
  EXPECT_FALSE(rt.isOpen<Zwischablage>()) << "a copy after the end is not heard";
}

TEST_F(MonitorTest, TheCloseBoxRunsTheSameEndAndCreatesNoMorseWindow) {
  open();
  copy(u"x");
  rt.log().clear();
  // UnloadMode::ControlMenu is the close box's unload; only the empty text is handed over, and no
  // picture cue.
  rt.run([&] { monitor().unload(UnloadMode::ControlMenu); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
  EXPECT_EQ(handedOver(), Lines{"speak: "});
  EXPECT_EQ(leaves(), 1);
}

TEST_F(MonitorTest, EndingThroughClipboardMorseAndEscLeavesOnceAndMakesNoMorseWindow) {
  fakes.clipboard.copy(u"Hallo");
  rt.run([&] {
    rt.form<morse>().show();
    rt.form<morse>().Check8.setValue(1);
    monitor().show();
  });
  rt.log().clear();
  rt.run([&] { rt.userKey(KeyStroke::plain(key::Escape)); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
  EXPECT_EQ(leaves(), 1);
  // A further second of virtual time lets any work still scheduled run, so a Morse window created
  // late would show here.
  rt.advance(1);
  EXPECT_FALSE(rt.isOpen<morse>()) << "no Morse window created after the end";
}

TEST_F(MonitorTest, EveryEndOfTheProgramLeavesTheWatch) {
  installProgramEnd(rt, {});
  open();
  // endProgram runs inside rt.run with the program end installed; the monitor must leave the watch
  // exactly once.
  rt.run([] { endProgram(); });
  EXPECT_EQ(leaves(), 1);
}

TEST_F(MonitorTest, OpenedAgainItJoinsAnewWithAFreshState) {
  // A picture and the on-top box are set before the close, so the reopened monitor shows whether
  // any of that state survives. The fake clipboard still holds "eins", which fills Text1 again at
  // the new join.
  open();
  copy(u"eins", smallPicture());
  rt.run([&] {
    monitor().Check2.setValue(1);
    monitor().Command1.press();
  });
  rt.log().clear();
  open();
  EXPECT_EQ(logged("clipboard"), Lines{"join"});
  EXPECT_EQ(monitor().Check1.value(), 0);
  EXPECT_EQ(monitor().Check2.value(), 0);
  EXPECT_EQ(monitor().Text1.text(), u"eins") << "the clipboard's text, handed over at the join";
  rt.run([&] { monitor().Command1.press(); });
  EXPECT_EQ(leaves(), 1);
}

// ---- Failures ----

TEST_F(MonitorTest, AHandOverFileThatCannotBeWrittenIsSaidAndNotSpoken) {
  // A folder named hilfe.txt makes every write of the hand-over file fail. The "[]" write and the
  // text write each show a box, and nothing is spoken.
  std::filesystem::create_directory(programFolder / "hilfe.txt");
  open();
  copy(u"x");
  EXPECT_EQ(handedOver(), Lines{});
  ASSERT_EQ(boxes.shown().size(), 2u);  // "[]" and the text
  EXPECT_EQ(boxes.shown()[0].text, u"Achtung : Schreibschutz entfernen [hilfe.txt]!");
}

TEST_F(MonitorTest, TheHandOverFileIsTheProgramFoldersWhereverTheProgramStarted) {
  // The hand-over file lands in programFolder and none appears in the other folder, which is
  // removed afterwards.
  const auto elsewhere = makeFolder();
  fakes.folders = FixedFolders(programFolder, elsewhere);
  open();
  copy(u"Guten Morgen");
  EXPECT_EQ(helpFile(), "\"Guten Morgen\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "hilfe.txt"));
  std::filesystem::remove_all(elsewhere);
}

// ---- The picture ----

TEST_F(MonitorTest, WithoutAPictureNothingIsSaved) {
  open();
  // Without a picture, the save shows one box and never opens the save dialog.
  rt.run([&] { monitor().bildspeichern.press(); });
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, u"Kein Bild geladen, Bild wird nicht gespeichert!");
  EXPECT_EQ(logged("save-dialog"), Lines{});
}

struct SaveCase {
  const char* name;
  std::optional<Text> answer;  // the dialog's; none: Cancel
};

// The clock reads 2026-03-07, and 9·3600 + 5·60 + 3 = 32,703 s is 09:05:03, giving the name
// 20260307_090503.bmp. Each press saves the picture under that name in the other folder before
// asking, and the dialog proposes that name. Cancel writes nothing more; a chosen path gets the
// same bytes.
TEST_F(MonitorTest, APictureIsSavedByTheClockAndOnceMoreWhereTheDialogSays) {
  const auto elsewhere = makeFolder();
  fakes.folders = FixedFolders(programFolder, elsewhere);
  backend.setDate(2026, 3, 7);
  backend.setWallClock(9 * 3600 + 5 * 60 + 3);
  open();
  copy(std::nullopt, smallPicture());
  const std::string expected = bmpBytes(smallPicture());
  const std::filesystem::path chosen = elsewhere / "mein bild.bmp";
  for (const SaveCase& c :
       {SaveCase{"Cancel", std::nullopt}, SaveCase{"Chosen", fromUtf8(chosen.string())}}) {
    SCOPED_TRACE(c.name);
    rt.log().clear();
    fakes.saveDialog.answers = {c.answer};
    rt.run([&] { monitor().bildspeichern.press(); });
    EXPECT_EQ(logged("save-dialog"), Lines{"ask 20260307_090503.bmp"});
    EXPECT_EQ(fileBytes(elsewhere / "20260307_090503.bmp"), expected);
    EXPECT_EQ(fileBytes(chosen), c.answer ? expected : "(none)");
  }
  std::filesystem::remove_all(elsewhere);
}

TEST(ClipboardPictureFileTest, NamesTheDateAndTimeOfTheSaving) {
  // 23·3600 + 59·60 + 59.9 = 86,399.9 s names 23:59:59: the fraction is dropped, not rounded up
  // into the next day.
  EXPECT_EQ(ClipboardPictureFile({2026, 12, 31, 23 * 3600 + 59 * 60 + 59.9}),
            u"20261231_235959.bmp");
  EXPECT_EQ(ClipboardPictureFile({2027, 1, 2, 0}), u"20270102_000000.bmp");
}

// ---- The bar ----

TEST_F(MonitorTest, OnTopIsAppliedAtEachPaintAndTheTickMovesTheWindowByATwip) {
  // Switching Check2 on moves the window by one twip right and down and logs topmost -1; switching
  // it off moves left back and logs 0.
  open();
  const int left = monitor().left(), top = monitor().top();
  rt.log().clear();
  rt.run([&] { monitor().Check2.setValue(1); });
  EXPECT_EQ(monitor().left(), left + 1);
  EXPECT_EQ(monitor().top(), top + 1);
  EXPECT_EQ(logged("window").back(), "topmost Zwischablage -1");
  rt.run([&] { monitor().Check2.setValue(0); });
  EXPECT_EQ(monitor().left(), left);
  EXPECT_EQ(logged("window").back(), "topmost Zwischablage 0");
}

TEST_F(MonitorTest, EndingItClosesAnOpenMorseWindow) {
  // Clipboard Morse in the Morse window opens the monitor; ending the monitor then closes that
  // Morse window too.
  rt.run([&] {
    rt.form<morse>().show();
    rt.form<morse>().Check8.setValue(1);
  });
  ASSERT_TRUE(rt.isOpen<Zwischablage>());
  rt.run([&] { monitor().Command1.press(); });
  EXPECT_FALSE(rt.isOpen<Zwischablage>());
  EXPECT_FALSE(rt.isOpen<morse>());
}

TEST_F(MonitorTest, HidingKeepsTheWatch) {
  open();
  // Command2 hides the window but keeps the watch, so a later copy is still spoken.
  rt.run([&] { monitor().Command2.press(); });
  EXPECT_FALSE(monitor().visible());
  copy(u"still");
  EXPECT_EQ(handedOver(), (Lines{"speak: []", "speak: still"}));
}

}  // namespace
}  // namespace qkv
