// The letter head frame and printing: the file in the current folder, its messages, the print job
// of head and letter and its spoken cue.
#include <filesystem>
#include <functional>

#include "morse/morse_fixture.h"
#include "support/ordinary_user.h"

namespace qkv {
namespace {

// The head file is briefkopf1.txt in programFolder. contentsOf reads it in binary, so CR LF and
// single-byte letters are compared exactly as written.
struct LetterHeadTest : ::testing::Test, testing::MorseWorld {
  std::filesystem::path headFile() { return programFolder / "briefkopf1.txt"; }
  std::string headBytes() { return contentsOf(headFile()); }
  static std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Lets the permission restore after a failed save run on without throwing when the folder no
  // longer exists.
  std::error_code ignored;
  void head(const char16_t* text) {
    rt.run([&] { window().briefkopf.setText(text); });
  }
};

TEST_F(LetterHeadTest, ASavedHeadIsReadBackUnchanged) {
  // The head holds a comma and quotes, so the test covers both the field separator and quote
  // doubling on the way out and back in.
  head(u"Hans, Muster\r\nSag \"Hallo\"");
  press(window().CmdSpeichern);
  EXPECT_EQ(headBytes(), "\"Hans, Muster\r\nSag \"\"Hallo\"\"\"\r\n");
  head(u"anders");
  // Pressing kopf loads the saved head over "anders", moves Frame6 to a top of 4320, focuses the
  // box and shows no message box.
  press(window().kopf);
  EXPECT_EQ(window().briefkopf.text(), u"Hans, Muster\r\nSag \"Hallo\"");
  EXPECT_EQ(window().Frame6.top(), 4320);
  EXPECT_TRUE(window().briefkopf.hasFocus());
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{});
}

TEST_F(LetterHeadTest, WithoutASavedHeadTheUserIsToldAndTheHeadStays) {
  head(u"bisher");
  // With no saved file, exactly one message is shown and the box keeps its text.
  press(window().kopf);
  EXPECT_EQ(logged("msgbox"),
            std::vector<std::string>{"Quillet-KV: Sie müssen zuerst Ihren Briefkopf abspeichern!"});
  EXPECT_EQ(window().briefkopf.text(), u"bisher");
}

TEST_F(LetterHeadTest, AFileEndingInsideAQuoteKeepsTheLastFieldAndTellsTheUser) {
  // The file is written directly with its second field's quote never closed.
  std::ofstream(headFile(), std::ios::binary) << "\"eins\"\r\n\"zwei";
  press(window().kopfeinlesen);
  EXPECT_EQ(window().briefkopf.text(), u"eins");
  EXPECT_EQ(logged("msgbox").size(), 1u);
}

// A save that fails says why in German, and the head saved before stays whole in its file.
struct FailedSaveCase {
  const char* name;
  // Makes the current folder one where the save fails; gives the message expected there.
  std::function<std::string(const std::filesystem::path& folder)> spoil;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
  *os << c.name;
}

// Each entry spoils the folder after a good save has been made and returns the exact message, with
// the folder path in German quotes.
const FailedSaveCase kFailedSaves[] = {
    {"FolderMissing",
     [](const std::filesystem::path& folder) {
       // Removes the folder together with the head file saved in it.
       std::filesystem::remove_all(folder);
       return "Fehler: Der Ordner „" + folder.string() + "“ ist nicht vorhanden.";
     }},
    {"FolderReadOnly",
     [](const std::filesystem::path& folder) {
       // Leaves the owner only read and search rights, so no file can be created in the folder;
       // full rights come back after the save.
       std::filesystem::permissions(
           folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       return "Fehler: Zugriff verweigert: In den Ordner „" + folder.string() +
              "“ darf nicht geschrieben werden.";
     }},
    {"FolderInTheFilesPlace",
     [](const std::filesystem::path& folder) {
       std::filesystem::remove(folder / "briefkopf1.txt");
       // A directory now takes the file's name, so writing to that path fails while the folder
       // itself stays writable.
       std::filesystem::create_directory(folder / "briefkopf1.txt");
       return std::string("Fehler: An der Stelle der Datei „briefkopf1.txt“ steht ein Ordner.");
     }},
};

class FailedSaveTest : public LetterHeadTest,
                       public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, SaysWhyInGermanAndKeepsTheSavedHead) {
  // A subfolder is made the current folder through FixedFolders, so every case starts from a good
  // file in a folder the test can spoil.
  const std::filesystem::path folder = programFolder / "briefe";
  std::filesystem::create_directory(folder);
  fakes.folders = FixedFolders(programFolder, folder);
  head(u"Hans Muster\r\nDorfstrasse 1");
  press(window().CmdSpeichern);
  const std::string saved = contentsOf(folder / "briefkopf1.txt");
  // Stops the test if the first save failed, since every later check compares against these bytes.
  ASSERT_EQ(saved, "\"Hans Muster\r\nDorfstrasse 1\"\r\n");

  const std::string message = GetParam().spoil(folder);
  // A head of 20000 characters, far longer than the saved one, so a partly written file could not
  // equal saved.
  head(std::u16string(20000, u'x').c_str());
  {
    testing::AsOrdinaryUser user;
    // The save runs inside the AsOrdinaryUser scope, which ends before the permissions are
    // restored.
    press(window().CmdSpeichern);
  }
  // The rights are restored before the checks so the folder can be read and removed; the error is
  // ignored because in FolderMissing there is no folder.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  EXPECT_EQ(logged("msgbox"), std::vector<std::string>{message});
  // A regular file remains only in FolderReadOnly. FolderMissing removed it, and
  // FolderInTheFilesPlace has a directory there.
  if (std::filesystem::is_regular_file(folder / "briefkopf1.txt")) {
    EXPECT_EQ(contentsOf(folder / "briefkopf1.txt"), saved);
  }
  if (std::filesystem::is_directory(folder)) {
    // The one entry is the head file or the directory in its place, so anything more is a file
    // left behind by the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file is left";
  }
  EXPECT_EQ(window().briefkopf.text(), std::u16string(20000, u'x')) << "the box keeps the text";
}

INSTANTIATE_TEST_SUITE_P(Saves, FailedSaveTest, ::testing::ValuesIn(kFailedSaves),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Mapped at the start of the test onto whether the printer is present and whether its jobs fail.
enum class PrinterIs { Absent, Working, Failing };

struct PrintCase {
  const char* name;
  PrinterIs printer;
  const char16_t* head;
  const char16_t* letter;
  std::vector<std::string> printed;
  std::string cue;
};

class PrintingTest : public LetterHeadTest, public ::testing::WithParamInterface<PrintCase> {};

// Head and letter are printed as one text with nothing between them ("A" + "B" gives "print AB"),
// and a break at the head's end is kept. The arrow, which is outside the code page, prints as "?"
// while € is kept. With no printer nothing is printed; a failing printer still logs the job. Both
// give the "Kein-Drucker-kontakt" cue.
TEST_P(PrintingTest, HeadAndLetterArePrintedAsOneTextAndTheCueTellsTheResult) {
  const PrintCase& c = GetParam();
  fakes.printer.present = c.printer != PrinterIs::Absent;
  fakes.printer.jobsFail = c.printer == PrinterIs::Failing;
  head(c.head);
  rt.run([&] {
    window().brief.press();
    window().Text7.setText(c.letter);
  });
  // Clears what setting up logged, so only the print's printer and sound entries are compared.
  rt.log().clear();
  press(window().textausdruck);
  EXPECT_EQ(logged("printer"), c.printed);
  EXPECT_EQ(logged("sound"), std::vector<std::string>{c.cue});
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintingTest,
    ::testing::Values(
        PrintCase{"Joined", PrinterIs::Working, u"A", u"B", {"print AB"}, "ausdrucken"},
        PrintCase{"HeadEndingInABreak",
                  PrinterIs::Working,
                  u"A\r\n",
                  u"B",
                  {"print A\r\nB"},
                  "ausdrucken"},
        PrintCase{"BeyondTheCodePage",
                  PrinterIs::Working,
                  u"A\u2192€",
                  u"B",
                  {"print A?€B"},
                  "ausdrucken"},
        PrintCase{"NoPrinter", PrinterIs::Absent, u"A", u"B", {}, "Kein-Drucker-kontakt"},
        PrintCase{
            "PrinterFails", PrinterIs::Failing, u"A", u"B", {"print AB"}, "Kein-Drucker-kontakt"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LetterHeadTest, APrintWithTheLetterHiddenFails) {
  // The window is hidden before the press, so no job reaches the printer and only the failure cue
  // sounds.
  rt.run([&] { window().hide(); });
  rt.log().clear();
  press(window().textausdruck);
  EXPECT_EQ(logged("printer"), std::vector<std::string>{});
  EXPECT_EQ(logged("sound"), std::vector<std::string>{"Kein-Drucker-kontakt"});
}

// "A-Druck": the list text arrives at the caret after 2 s, the letter is printed after 5 s.
TEST_F(LetterHeadTest, ListPrintingPutsTheListTextAtTheCaretThenPrints) {
  rt.run([&] {
    window().brief.press();
    window().Text7.setText(u"abcd");
    window().Text7.setSelStart(2);
    window().Label4.setCaption(u"x\r\n");
  });
  // The clock is put at 0 before the press, so 4.999 s and 5.0 s count from it.
  at(0);
  rt.log().clear();
  press(window().druckL1);
  at(4.999);
  EXPECT_EQ(logged("printer"), std::vector<std::string>{});
  at(5.0);
  // The caption "x\r\n" ends up at caret 2 as " x", with a blank before it and without its CR LF,
  // so "abcd" prints as "ab xcd".
  EXPECT_EQ(logged("printer"), std::vector<std::string>{"print ab xcd"});
}

// Tab goes round the letter head's frame; the trap behind the box passes the focus on.
TEST_F(LetterHeadTest, TabGoesRoundTheFrame) {
  // Opens the letter panel and then the head's frame, so its controls can take the focus.
  press(window().brief);
  press(window().kopf);
  rt.run([&] { window().kopfeinlesen.setFocus(); });
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    rt.userKey(KeyStroke::plain(key::Tab));
    order.push_back(rt.focused()->name());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"CmdSpeichern", "kopfzu", "briefkopf", "kopfeinlesen"}));
}

}  // namespace
}  // namespace qkv
