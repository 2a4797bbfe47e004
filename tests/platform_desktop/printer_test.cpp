// Printing without a printer: the letter goes into a PDF file in the given folder, on as many pages
// as it needs, with every letter of a long line, no earlier file is overwritten, and a file that
// cannot be written whole fails the print and leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/linux/desktop/qt_printer.h"
#include "platform/linux/desktop/qt_text.h"
#include "support/ordinary_user.h"
#include "view/fonts.h"

namespace qkv {
namespace {

int pageCount(const std::filesystem::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string content = bytes.str();
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(content.begin(), content.end(), page), {}));
}

struct PrinterTest : ::testing::Test {
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is set up";
  }
  QTemporaryDir folder;
  QtPrinter printer{[this] { return std::filesystem::path(folder.path().toStdString()); },
                    view::toQFont};
};

// What a poppler tool prints about a PDF file; nothing where the tool is not installed.
QString popplerOutput(const char* tool, QStringList arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return {};
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

#define SKIP_WITHOUT(tool)                            \
  if (QStandardPaths::findExecutable(tool).isEmpty()) \
  GTEST_SKIP() << tool " (poppler-utils) is not installed"

// The text of each page as the PDF's reader finds it, line by line, empty lines left out.
std::vector<QStringList> pageLines(const std::filesystem::path& pdf) {
  const QString text =
      popplerOutput("pdftotext", {QString::fromStdString(pdf.string()), QStringLiteral("-")});
  QStringList pages = text.split(QChar('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
  std::vector<QStringList> out;
  for (const QString& page : pages) {
    QStringList lines;
    for (const QString& line : page.split(QChar('\n')))
      if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    out.push_back(lines);
  }
  return out;
}

struct PagesCase {
  int lines;
  int pages;
};
void PrintTo(const PagesCase& c, std::ostream* os) {
  *os << c.lines << "Lines";
}

class PrinterPagesTest : public PrinterTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PrinterPagesTest, ALongLetterGoesOnToFurtherPages) {
  Text letter;
  for (int i = 1; i <= GetParam().lines; ++i)
    letter += u"Zeile " + fromUtf8(std::to_string(i)) + u"\r\n";
  ASSERT_TRUE(printer.print(letter, 12));
  ASSERT_TRUE(std::filesystem::exists(printer.lastPdf()));
  EXPECT_EQ(printer.lastPdf().parent_path(), folder.path().toStdString());
  EXPECT_EQ(pageCount(printer.lastPdf()), GetParam().pages);
}

// A4 at 12 pt holds somewhat above fifty lines a page.
INSTANTIATE_TEST_SUITE_P(Letters, PrinterPagesTest,
                         ::testing::Values(PagesCase{1, 1}, PagesCase{20, 1}, PagesCase{130, 3}),
                         [](const auto& tested) {
                           return std::to_string(tested.param.lines) + "Lines";
                         });

TEST_F(PrinterTest, EveryLineOfAThreePageLetterIsOnExactlyOnePageInOrder) {
  SKIP_WITHOUT("pdftotext");
  Text letter;
  QStringList expected;
  for (int i = 1; i <= 130; ++i) {
    letter += u"Zeile " + fromUtf8(std::to_string(i)) + u"\r\n";
    expected.append(QStringLiteral("Zeile %1").arg(i));
  }
  ASSERT_TRUE(printer.print(letter, 12));
  const std::vector<QStringList> pages = pageLines(printer.lastPdf());
  ASSERT_EQ(pages.size(), 3u);
  QStringList found;
  for (const QStringList& page : pages) {
    EXPECT_FALSE(page.isEmpty());
    found += page;
  }
  EXPECT_EQ(found, expected);
}

TEST_F(PrinterTest, AWrappedLineContinuesOnTheNextLineOfThePage) {
  SKIP_WITHOUT("pdftotext");
  Text words;
  for (int i = 1; i <= 60; ++i) words += u"Wort" + fromUtf8(std::to_string(i)) + u" ";
  ASSERT_TRUE(printer.print(u"Kopf\r\n" + words, 12));
  const std::vector<QStringList> pages = pageLines(printer.lastPdf());
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GT(pages[0].size(), 2) << "sixty words do not fit on one line";
  EXPECT_EQ(pages[0].front(), "Kopf");
  EXPECT_EQ(pages[0].join(' ').split(' ', Qt::SkipEmptyParts).size(), 61);
}

// A line too long for the paper breaks between words where it has them, and inside a word only
// where a word alone is longer than the line, so every letter is printed, in order.
struct LongLineCase {
  const char* name;
  Text line;
};
void PrintTo(const LongLineCase& c, std::ostream* os) {
  *os << c.name;
}

Text letters(int count) {
  Text out;
  for (int i = 0; i < count; ++i) out += static_cast<char16_t>(u'a' + i % 26);
  return out;
}

class PrinterLongLineTest : public PrinterTest,
                            public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(PrinterLongLineTest, EveryLetterOfALongLineIsOnThePage) {
  SKIP_WITHOUT("pdftotext");
  const Text line = GetParam().line;
  ASSERT_TRUE(printer.print(u"Kopf\r\n" + line, 12));
  const std::vector<QStringList> pages = pageLines(printer.lastPdf());
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GT(pages[0].size(), 2) << "the line does not fit on one line of the paper";
  EXPECT_EQ(pages[0].front(), "Kopf");
  const QStringList printed = pages[0].mid(1);
  // The words as printed, line by line, against the words of the letter.
  EXPECT_EQ(printed.join(QString()).remove(' '), toQString(line).remove(' '));
  for (const QString& word : toQString(line).split(' ', Qt::SkipEmptyParts)) {
    if (word.size() < 20) {
      EXPECT_TRUE(printed.join('\n').contains(word)) << word.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, PrinterLongLineTest,
                         ::testing::Values(LongLineCase{"DecodedMorseWithoutBlanks", letters(128)},
                                           LongLineCase{"WordsAroundAnOverlongWord",
                                                        u"am Anfang kurze Worte " + letters(150) +
                                                            u" und am Ende"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The printer's own face, Arial, is drawn in the installed face of the same widths.
TEST_F(PrinterTest, TheLetterIsSetInThePrintersFace) {
  SKIP_WITHOUT("pdffonts");
  ASSERT_TRUE(printer.print(u"Sehr geehrte Damen und Herren", 12));
  const QString fonts =
      popplerOutput("pdffonts", {QString::fromStdString(printer.lastPdf().string())});
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
}

TEST_F(PrinterTest, ASecondPrintNeverOverwritesTheFirstFile) {
  ASSERT_TRUE(printer.print(u"eins", 12));
  const std::filesystem::path first = printer.lastPdf();
  ASSERT_TRUE(printer.print(u"zwei", 12));
  EXPECT_NE(printer.lastPdf(), first);
  EXPECT_TRUE(std::filesystem::exists(first));
}

// For as long as it lives, no file of this process grows past the limit: a write beyond it fails
// with EFBIG as a write to a full disk fails with ENOSPC, the file keeping what went in before.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // The signal that would otherwise end the process at the limit.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

// Writes the first bytes it is given, then finds the disk full.
WriteSome fullAfter(size_t room) {
  return [room](int fd, const char* bytes, size_t size) mutable -> ssize_t {
    if (room == 0) {
      errno = ENOSPC;
      return -1;
    }
    const ssize_t written = ::write(fd, bytes, std::min(size, room));
    if (written > 0) room -= static_cast<size_t>(written);
    return written;
  };
}

// A print whose file cannot be written whole fails, and leaves nothing in the folder: no empty
// file, no part of a letter, no temporary file.
struct FailedPdfCase {
  const char* name;
  WriteSome write;                  // none: the disk's own
  std::optional<rlim_t> sizeLimit;  // the disk holds no more of any file
  bool readOnly = false;            // the folder may not be written to
};
void PrintTo(const FailedPdfCase& c, std::ostream* os) {
  *os << c.name;
}

class FailedPdfTest : public PrinterTest, public ::testing::WithParamInterface<FailedPdfCase> {};

TEST_P(FailedPdfTest, FailsAndLeavesNoFile) {
  const FailedPdfCase& c = GetParam();
  const std::filesystem::path here = folder.path().toStdString();
  QtPrinter printer{[&] { return here; }, view::toQFont, c.write};
  if (c.readOnly)
    std::filesystem::permissions(
        here, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Text letter;
  for (int i = 1; i <= 130; ++i) letter += u"Zeile " + fromUtf8(std::to_string(i)) + u"\r\n";
  bool printed = true;
  {
    testing::AsOrdinaryUser user;
    std::optional<FileSizeLimit> limit;
    if (c.sizeLimit) limit.emplace(*c.sizeLimit);
    printed = printer.print(letter, 12);
  }
  std::filesystem::permissions(here, std::filesystem::perms::owner_all);
  EXPECT_FALSE(printed);
  EXPECT_TRUE(printer.lastPdf().empty());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(here))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Disks, FailedPdfTest,
                         ::testing::Values(FailedPdfCase{"FolderReadOnly", {}, std::nullopt, true},
                                           FailedPdfCase{"DiskFullFromTheStart", {}, rlim_t{0}},
                                           FailedPdfCase{"DiskFullPartWay", {}, rlim_t{4096}},
                                           FailedPdfCase{"WriterFailsPartWay", fullAfter(1000),
                                                         std::nullopt}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PrinterTest, AFolderThatIsNotThereFailsThePrint) {
  QtPrinter nowhere{[] { return std::filesystem::path("/nonexistent/folder"); }, view::toQFont};
  EXPECT_FALSE(nowhere.print(u"eins", 12));
  EXPECT_TRUE(nowhere.lastPdf().empty());
}

}  // namespace
}  // namespace qkv
