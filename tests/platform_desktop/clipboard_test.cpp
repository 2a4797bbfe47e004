// The system clipboard through Qt: text both ways, change notices, the picture saved as BMP.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "platform/linux/desktop/qt_clipboard.h"

namespace qkv {
namespace {

class QtClipboardTest : public ::testing::Test {
 protected:
  QtClipboardTest() {
    QGuiApplication::clipboard()->clear();
    clipboard.changed = [this] { ++changes; };
  }
  std::filesystem::path file(const char* name) const {
    return std::filesystem::path(folder.path().toStdString()) / name;
  }

  QtClipboard clipboard;
  int changes = 0;
  QTemporaryDir folder;
};

TEST_F(QtClipboardTest, TextRoundTripsWithUmlautsAndNotesTheChange) {
  clipboard.setText(u"Grüße, Übung ß €");
  EXPECT_EQ(clipboard.text(), u"Grüße, Übung ß €");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Grüße, Übung ß €");
  EXPECT_GE(changes, 1);
}

TEST_F(QtClipboardTest, AChangeByAnotherProgramIsNotedAndRead) {
  QGuiApplication::clipboard()->setText("von außen");
  EXPECT_GE(changes, 1);
  EXPECT_EQ(clipboard.text(), u"von außen");
}

TEST_F(QtClipboardTest, APictureIsSavedAsBmp) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  picture.setPixel(2, 1, qRgb(200, 100, 50));
  QGuiApplication::clipboard()->setImage(picture);
  ASSERT_TRUE(clipboard.hasPicture());

  ASSERT_TRUE(clipboard.savePicture(file("bild.bmp")));
  QImage saved(QString::fromStdString(file("bild.bmp").string()), "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(3, 2));
  EXPECT_EQ(saved.pixel(2, 1), qRgb(200, 100, 50));
  EXPECT_EQ(saved.pixel(0, 0), qRgb(10, 20, 30));
}

TEST_F(QtClipboardTest, NoPictureOrNoPlaceToWriteSavesNothing) {
  clipboard.setText(u"nur Text");
  EXPECT_FALSE(clipboard.hasPicture());
  EXPECT_FALSE(clipboard.savePicture(file("leer.bmp")));
  EXPECT_FALSE(std::filesystem::exists(file("leer.bmp")));

  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  EXPECT_FALSE(clipboard.savePicture(file("fehlt") / "bild.bmp"));
}

}  // namespace
}  // namespace qkv
