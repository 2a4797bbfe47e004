// What the user reads when a file could not be written: German, naming the file or its folder.
// The failures a test can make for real (a missing or locked folder) are shown through the
// windows that save; these are the ones it cannot make.
#include "platform/file_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace qkv {
namespace {

struct ErrorTextCase {
  const char* name;
  int error;
  const char* text;
};
void PrintTo(const ErrorTextCase& c, std::ostream* os) {
  *os << c.name;
}

class FileErrorTextTest : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(FileErrorTextTest, SaysWhyInGerman) {
  const std::error_code error(GetParam().error, std::generic_category());
  EXPECT_EQ(toUtf8(fileWriteErrorText(error, "/home/anna/briefkopf1.txt")), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FileErrorTextTest,
    ::testing::Values(
        ErrorTextCase{"DiskFull", ENOSPC,
                      "Der Datenträger ist voll: Für „briefkopf1.txt“ ist kein Platz mehr frei."},
        ErrorTextCase{"QuotaUsedUp", EDQUOT,
                      "Der Datenträger ist voll: Für „briefkopf1.txt“ ist kein Platz mehr frei."},
        ErrorTextCase{"ReadOnlyDisk", EROFS,
                      "Der Datenträger mit dem Ordner „/home/anna“ ist schreibgeschützt."},
        ErrorTextCase{"AnyOther", EIO,
                      "Die Datei „briefkopf1.txt“ konnte nicht geschrieben werden (Systemfehler "
                      "5)."}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace qkv
