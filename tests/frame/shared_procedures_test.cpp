#include "frame/shared_procedures.h"

#include <algorithm>
#include <cmath>

#include "runtime/controls.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct Lists : Form {
  static constexpr const char* kName = "Lists";
  Lists() : Form(kName, {}) {}
  ListBox List1{this, "List1", {.items = {u"Anna", u"HALLO", u"Hallo", u"Über"}}};
  ComboBox Combo1{this, "Combo1", {.items = {u"HALLO"}}};
  ListBox Empty{this, "Empty"};
  TextBox Text1{this, "Text1", {.caption = u"Hallo"}};
};

using SharedProceduresTest = testing::ProgramFixture;

TEST_F(SharedProceduresTest, PlayWavePlaysTheNamedFileOfTheSoundsFolder) {
  PlayWave(u"punkt");
  PlayWave(u"gibt-es-nicht");  // a missing file is the service's silence, not an error
  EXPECT_EQ(logged("sound"), (std::vector<std::string>{"punkt", "gibt-es-nicht"}));
  EXPECT_TRUE(quietFailures().empty());
}

// A window that beeps as the Morse window does: a key's beep, a timer's single beep (the letter
// gap's) and a timer that plays a step of a rhythm.
struct Beeps : Form {
  static constexpr const char* kName = "Beeps";
  Beeps() : Form(kName, {}) {
    Key.Click = [] { PlayWave(u"punkt"); };
    LetterGap.Tick = [this] {
      LetterGap.setEnabled(false);
      PlayWave(u"pipLeer");
    };
    Walk.Tick = [this] {
      Walk.setEnabled(false);
      PlayRhythmWave(u"strich", 1);
    };
  }
  Button Key{this, "Key"};
  Timer LetterGap{this, "LetterGap", {.interval = 1500}};
  Timer Walk{this, "Walk", {.interval = 1000}};
};

// Only a rhythm's cue is heard the output's lead after it fell due; a timer's single cue is one
// of a kind with a key's and sounds when it falls due, so a key pressed just after it is not held
// behind it either.
TEST_F(SharedProceduresTest, OnlyARhythmsCueTakesTheScheduleLead) {
  fakes.sound.setScheduleLead(std::chrono::milliseconds(75));
  auto& w = rt.form<Beeps>();
  userInputAt(1.52, [&] { rt.fire(w.Key.Click); });
  rt.advance(2);
  std::vector<std::pair<long, std::string>> heard;
  for (const LogEntry& cue : rt.log().of("sound"))
    heard.emplace_back(std::lround(cue.time * 1000), toUtf8(cue.detail));
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::pair<long, std::string>>{
                       {1075, "strich"}, {1500, "pipLeer"}, {1520, "punkt"}}));
}

TEST_F(SharedProceduresTest, FindListEntry) {
  auto& w = rt.form<Lists>();
  struct Case {
    Control* list;
    const char16_t* text;
    bool caseSensitive;
    int result;
  };
  const Case cases[] = {
      {&w.List1, u"hallo", false, 1},   // letter case ignored: the first equal entry
      {&w.List1, u"Hallo", true, 2},    // exact, at or after the first case-free match
      {&w.List1, u"hallo", true, -1},   // only capitalised entries exist
      {&w.List1, u"über", false, 3},    // umlauts fold too
      {&w.List1, u"Hal", false, -1},    // whole entries only
      {&w.Combo1, u"hallo", false, 0},  // combo boxes are searched the same way
      {&w.Combo1, u"HALLO", true, 0},  {&w.Empty, u"x", false, -1},
      {&w.Text1, u"Hallo", false, -2},  // a text box is no list
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindListEntry(*c.list, c.text, c.caseSensitive), c.result)
        << c.list->name() << " " << toUtf8(c.text) << " " << c.caseSensitive;
}

TEST_F(SharedProceduresTest, SetTopMostMapsItsModes) {
  auto& w = rt.form<Lists>();
  SetTopMost(w, -1);
  SetTopMost(w, 0);
  SetTopMost(w, 1);
  EXPECT_EQ(logged("window"),
            (std::vector<std::string>{"topmost Lists -1", "topmost Lists 0", "topmost Lists 1"}));
}

TEST_F(SharedProceduresTest, URLGoToHandsTheTargetOverWithTheBusyPointer) {
  auto& w = rt.form<Lists>();
  URLGoTo(w, u"mailto:a@b.de?subject=Hallo & Tschüss");
  fakes.shell.succeed = false;
  URLGoTo(w, u"gibt-es-nicht.html");
  EXPECT_EQ(logged("shell"), (std::vector<std::string>{"open mailto:a@b.de?subject=Hallo & Tschüss",
                                                       "open gibt-es-nicht.html"}));
  EXPECT_EQ(logged("pointer"), (std::vector<std::string>{"busy", "normal", "busy", "normal"}));
}

Bitmap picture(std::vector<std::string> rows) {
  // '#' a coloured pixel, '.' white.
  Bitmap b{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const auto& row : rows)
    for (char c : row) b.pixels.push_back(c == '#' ? 0x000000FFu : kWhite);
  return b;
}

TEST_F(SharedProceduresTest, RegionFromBitmapKeepsThePixelsThatAreNotTransparent) {
  fakes.pictures.bitmaps["voll.bmp"] = picture({"##", "##"});
  fakes.pictures.bitmaps["leer.bmp"] = picture({"..", ".."});
  fakes.pictures.bitmaps["form.bmp"] = picture({".#..", "#.##", "##.."});

  auto full = RegionFromBitmap("voll.bmp", kWhite);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->runs, (std::vector<Region::Run>{{0, 0, 2}, {1, 0, 2}}));

  auto none = RegionFromBitmap("leer.bmp", kWhite);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  auto shaped = RegionFromBitmap("form.bmp", kWhite);
  ASSERT_TRUE(shaped);
  // The transparent run that reaches the right edge is cut up to the edge.
  EXPECT_EQ(shaped->runs, (std::vector<Region::Run>{{0, 1, 2}, {1, 0, 1}, {1, 2, 4}, {2, 0, 2}}));
  EXPECT_FALSE(shaped->contains(3, 2));

  EXPECT_FALSE(RegionFromBitmap("fehlt.bmp", kWhite));
}

TEST_F(SharedProceduresTest, SaveFileDialog) {
  fakes.saveDialog.answers = {std::nullopt, Text(u"/home/anna/Bild 1.bmp")};
  EXPECT_EQ(SaveFileDialog(u"Bild.bmp"), u"");
  EXPECT_EQ(SaveFileDialog(u"Bild.bmp"), u"/home/anna/Bild 1.bmp");
  EXPECT_NO_THROW(SaveFileDialog(Text(128, u'x')));
  EXPECT_THROW(SaveFileDialog(Text(129, u'x')), std::length_error);
  EXPECT_EQ(logged("save-dialog").size(), 3u) << "the long name fails before a dialog shows";
}

TEST_F(SharedProceduresTest, MoveWindowLetsTheWindowSystemDrag) {
  MoveWindow(rt.form<Lists>());
  EXPECT_EQ(logged("window"), std::vector<std::string>{"drag Lists"});
}

}  // namespace
}  // namespace qkv
