// Pictures read through Qt, pixels in the program's colour order &H00BBGGRR&.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/linux/desktop/qt_pictures.h"

namespace qkv {
namespace {

// Each test gets its own temporary folder, which QTemporaryDir removes with everything in it when
// the fixture ends, so the pictures written here never outlive the test.
class QtPicturesTest : public ::testing::Test {
 protected:
  // file and qfile name the same place in that folder, once as a std::filesystem path for
  // QtPictures and once as a QString for Qt's own file calls.
  std::filesystem::path file(const char* name) const {
    return std::filesystem::path(folder.path().toStdString()) / name;
  }
  QString qfile(const char* name) const { return QString::fromStdString(file(name).string()); }

  QTemporaryDir folder;
  QtPictures pictures;
};

TEST_F(QtPicturesTest, PixelsComeRowByRowAsBlueGreenRed) {
  // ARGB32 keeps an alpha channel, so the half-transparent pixel at (2, 1) is saved with alpha
  // 0x80 and its load can be checked.
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgb(0, 0, 0));
  image.setPixel(0, 0, qRgb(0xFF, 0x00, 0x00));         // red
  image.setPixel(1, 0, qRgb(0x00, 0xFF, 0x00));         // green
  image.setPixel(2, 0, qRgb(0x00, 0x00, 0xFF));         // blue
  image.setPixel(0, 1, qRgb(0x12, 0x34, 0x56));         // mixed
  image.setPixel(2, 1, qRgba(0xFF, 0x00, 0xFF, 0x80));  // half transparent magenta
  ASSERT_TRUE(image.save(qfile("bild.png"), "PNG"));

  const std::optional<Bitmap> bitmap = pictures.load(file("bild.png"));
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(bitmap->width, 3);
  ASSERT_EQ(bitmap->height, 2);
  ASSERT_EQ(bitmap->pixels.size(), 6u);
  // Red is qRgb(0xFF, 0, 0), 0xFFFF0000 in Qt's order; in the program's order it must come back as
  // 0x0000FF, with red in the lowest byte and no alpha.
  EXPECT_EQ(bitmap->at(0, 0), 0x0000FFu);
  EXPECT_EQ(bitmap->at(1, 0), 0x00FF00u);
  EXPECT_EQ(bitmap->at(2, 0), 0xFF0000u);
  // The mixed pixel 0x12, 0x34, 0x56 (red, green, blue) reverses to 0x563412.
  EXPECT_EQ(bitmap->at(0, 1), 0x563412u);
  EXPECT_EQ(bitmap->at(1, 1), 0x000000u);
  // Only the top byte is checked, so the alpha of 0x80 must not appear there.
  EXPECT_EQ(bitmap->at(2, 1) & 0xFF000000u, 0u) << "the top byte stays empty";
}

// A missing file, a text file with a picture's extension and a folder each give an empty optional
// rather than a bitmap.
TEST_F(QtPicturesTest, AMissingFileOrNoPictureGivesNothing) {
  EXPECT_FALSE(pictures.load(file("fehlt.bmp")));
  QFile text(qfile("kein_bild.bmp"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("kein Bild, nur Text");
  text.close();
  EXPECT_FALSE(pictures.load(file("kein_bild.bmp")));
  EXPECT_FALSE(pictures.load(folder.path().toStdString()));
}

}  // namespace
}  // namespace qkv
