// The shell on the desktop: what the opener is handed, and programs started without a command
// interpreter.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

#include "platform/linux/desktop/qt_shell.h"
#include "platform/linux/desktop/shell_target.h"

namespace qkv {
namespace {

class ShellTest : public ::testing::Test {
 protected:
  // Gives the relative targets something to resolve to: a folder "Ordner" and an empty
  // "hilfe.txt"; opening the QFile for writing creates the file, and it is closed when the QFile
  // goes out of scope.
  ShellTest() {
    std::filesystem::create_directory(here() / "Ordner");
    QFile file(QString::fromStdString((here() / "hilfe.txt").string()));
    file.open(QIODevice::WriteOnly);
  }
  std::filesystem::path here() const { return folder.path().toStdString(); }
  // The encoded file URL of a name under the temporary folder, in the form shellTargetUrl is
  // expected to give for an existing local target.
  std::string local(const char* name) const {
    return QUrl::fromLocalFile(QString::fromStdString((here() / name).string()))
        .toEncoded()
        .toStdString();
  }

  QTemporaryDir folder;
  std::vector<QUrl> opened;
  // The opener records every address it is handed and reports success, so the tests see what
  // reached the desktop without anything being opened.
  QtShell shell{[this](const QUrl& url) {
    opened.push_back(url);
    return true;
  }};
};

TEST_F(ShellTest, TargetsBecomeTheAddressesTheDesktopOpens) {
  const struct {
    std::u16string target;
    std::string url;  // empty: nothing to open
  } cases[] = {
      {u"hilfe.txt", local("hilfe.txt")},
      {u"Ordner", local("Ordner")},
      {u"http://www.example.de/seite?a=1&b=2", "http://www.example.de/seite?a=1&b=2"},
      {u"https://example.de", "https://example.de"},
      {u"mailto:jemand@example.de?subject=Gr%C3%BC%C3%9Fe",
       "mailto:jemand@example.de?subject=Gr%C3%BC%C3%9Fe"},
      {u"www.example.de", "http://www.example.de"},
      {u"  https://example.de  ", "https://example.de"},
      {u"fehlt.exe", ""},
      {u"", ""},
      {u"   ", ""},
  };
  // An invalid URL is compared as the empty string, so each case with an empty url expects
  // shellTargetUrl to give an invalid one; "fehlt.exe", for example, does not exist in the folder.
  for (const auto& c : cases) {
    const QUrl url = shellTargetUrl(c.target, here());
    EXPECT_EQ(url.isValid() ? url.toEncoded().toStdString() : "", c.url)
        << QString::fromStdU16String(c.target).toStdString();
  }
  // An absolute path is resolved to the same file URL, even with "/" as the base folder.
  const std::filesystem::path absolute = here() / "hilfe.txt";
  EXPECT_EQ(shellTargetUrl(fromUtf8(absolute.string()), "/").toEncoded().toStdString(),
            local("hilfe.txt"));
}

TEST_F(ShellTest, OpenHandsTheAddressOverAndRefusesWhatCannotBeOpened) {
  EXPECT_TRUE(shell.open(u"mailto:jemand@example.de"));
  EXPECT_FALSE(shell.open(u""));
  EXPECT_FALSE(shell.open(u"gibt_es_nicht.htm"));
  // The empty and the missing targets are refused before the opener is called; only the mailto
  // address reaches it.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toEncoded().toStdString(), "mailto:jemand@example.de");
}

TEST_F(ShellTest, SearchOpensAnExistingFolderOnly) {
  EXPECT_TRUE(shell.searchFolder(here() / "Ordner"));
  EXPECT_FALSE(shell.searchFolder(here() / "fehlt"));
  // A path to a file is refused just like a path that does not exist.
  EXPECT_FALSE(shell.searchFolder(here() / "hilfe.txt"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toEncoded().toStdString(), local("Ordner"));
}

TEST_F(ShellTest, StartingAMissingProgramFails) {
  EXPECT_FALSE(shell.startProgram(here() / "Wegweiser", {}));
  EXPECT_FALSE(shell.startProgram("", {}));
}

TEST_F(ShellTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  // touch makes one file per argument it gets; a command interpreter would have split this one
  // and run the second command.
  const std::filesystem::path made = here() / "a b; touch c";
  ASSERT_TRUE(shell.startProgram("/usr/bin/touch", {fromUtf8(made.string())}));
  // The program runs on its own, so the test polls every 5 ms for up to 10 s until the file
  // appears.
  QDeadlineTimer patience(10000);
  while (!std::filesystem::exists(made) && !patience.hasExpired()) QThread::msleep(5);
  EXPECT_TRUE(std::filesystem::exists(made));
  // Neither "c" nor "a" exists, so the argument was split neither at its semicolon nor at its
  // spaces.
  EXPECT_FALSE(std::filesystem::exists(here() / "c"));
  EXPECT_FALSE(std::filesystem::exists(here() / "a"));
}

}  // namespace
}  // namespace qkv
