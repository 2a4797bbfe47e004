// The system clipboard through Qt: text both ways, the watch of copies, the picture as pixels.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/linux/desktop/qt_clipboard.h"

namespace qkv {
namespace {

// Each test starts from an empty system clipboard. QtClipboard gets a poster that only queues
// tasks, so notices run when pass() runs them and never on their own.
class QtClipboardTest : public ::testing::Test {
 protected:
  QtClipboardTest() { QGuiApplication::clipboard()->clear(); }
  // Leaving at teardown means no watch outlives the test.
  ~QtClipboardTest() override { clipboard.leave(); }
  // Runs the notices that reached the program's loop, as its next pass would.
  void pass() {
    // Moving the queue out first lets a task post anew without changing the vector being walked;
    // such tasks wait for the next pass.
    auto due = std::move(posted);
    posted.clear();
    for (auto& task : due) task();
  }

  std::vector<std::function<void()>> posted;
  // Declared after posted, so the queue exists before the clipboard's poster can use it.
  QtClipboard clipboard{[this](std::function<void()> task) { posted.push_back(std::move(task)); }};
  int notices = 0;
};

TEST_F(QtClipboardTest, TextRoundTripsWithUmlauts) {
  clipboard.setText(u"Grüße, Übung ß €");
  EXPECT_EQ(clipboard.text(), u"Grüße, Übung ß €");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Grüße, Übung ß €");
  EXPECT_TRUE(clipboard.hasText());
}

TEST_F(QtClipboardTest, TheWatchHearsTheJoinAndEachCopyThroughTheLoopUntilItIsLeft) {
  clipboard.join([this] { ++notices; });
  EXPECT_EQ(notices, 1) << "the join's own notice comes inside it";
  QGuiApplication::clipboard()->setText("von außen");
  EXPECT_EQ(notices, 1) << "a copy is heard at the loop's next pass";
  pass();
  // The check allows more than one notice for one copy.
  EXPECT_GE(notices, 2);
  EXPECT_EQ(clipboard.text(), u"von außen");

  const int heard = notices;
  QGuiApplication::clipboard()->setText("noch einmal");
  // Leaving twice in a row must do no harm.
  clipboard.leave();
  clipboard.leave();
  pass();
  EXPECT_EQ(notices, heard) << "a notice on its way when the watch was left is dropped";
}

TEST_F(QtClipboardTest, TheMouseSelectionIsNotWatched) {
  QClipboard* system = QGuiApplication::clipboard();
  if (!system->supportsSelection()) GTEST_SKIP() << "no mouse selection on this platform";
  clipboard.join([this] { ++notices; });
  system->setText("markiert", QClipboard::Selection);
  pass();
  EXPECT_EQ(notices, 1);
}

TEST_F(QtClipboardTest, APictureComesAsPixelsInTheProgramsColourOrder) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  picture.setPixel(2, 1, qRgb(200, 100, 50));
  QGuiApplication::clipboard()->setImage(picture);
  const std::optional<Bitmap> copy = clipboard.picture();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 3);
  EXPECT_EQ(copy->height, 2);
  // The channels come reversed: qRgb(200, 100, 50) reads back with 0xC8 = 200 in the low byte,
  // then 0x64 = 100, then 0x32 = 50.
  EXPECT_EQ(copy->at(2, 1), 0x003264C8u);  // &H00BBGGRR&
  EXPECT_EQ(copy->at(0, 0), 0x001E140Au);

  clipboard.setText(u"nur Text");
  // Once text has replaced the picture, there is no picture to read.
  EXPECT_FALSE(clipboard.picture());
}

}  // namespace
}  // namespace qkv
