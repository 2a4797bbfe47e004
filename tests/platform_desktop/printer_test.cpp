// Printing without a printer: the letter goes into a PDF file in the given folder, on as many pages
// as it needs, and no earlier file is overwritten.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/linux/desktop/qt_printer.h"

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
  QtPrinter printer{[this] { return std::filesystem::path(folder.path().toStdString()); }};
};

struct PagesCase {
  int lines;
  int pages;
};

class PrinterPagesTest : public PrinterTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PrinterPagesTest, ALongLetterGoesOnToFurtherPages) {
  Text letter;
  for (int i = 1; i <= GetParam().lines; ++i)
    letter += u"Zeile " + fromUtf8(std::to_string(i)) + u"\r\n";
  ASSERT_TRUE(printer.print(letter, Font{.points = 12}));
  ASSERT_TRUE(std::filesystem::exists(printer.lastPdf()));
  EXPECT_EQ(printer.lastPdf().parent_path(), folder.path().toStdString());
  EXPECT_EQ(pageCount(printer.lastPdf()), GetParam().pages);
}

// A4 at 12 pt holds somewhat above fifty lines a page.
INSTANTIATE_TEST_SUITE_P(Letters, PrinterPagesTest,
                         ::testing::Values(PagesCase{1, 1}, PagesCase{20, 1}, PagesCase{130, 3}));

TEST_F(PrinterTest, ASecondPrintNeverOverwritesTheFirstFile) {
  ASSERT_TRUE(printer.print(u"eins", Font{.points = 12}));
  const std::filesystem::path first = printer.lastPdf();
  ASSERT_TRUE(printer.print(u"zwei", Font{.points = 12}));
  EXPECT_NE(printer.lastPdf(), first);
  EXPECT_TRUE(std::filesystem::exists(first));
}

TEST_F(PrinterTest, AFolderThatCannotBeWrittenFailsThePrint) {
  QtPrinter nowhere{[] { return std::filesystem::path("/nonexistent/folder"); }};
  EXPECT_FALSE(nowhere.print(u"eins", Font{.points = 12}));
}

}  // namespace
}  // namespace qkv
