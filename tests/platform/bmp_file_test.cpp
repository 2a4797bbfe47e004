// The BMP writer: the headers and the pixel rows as picture programs read them.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

std::uint32_t le(const std::string& bytes, size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(BmpFileTest, RowsGoBottomUpInBlueGreenRedPaddedToFourBytes) {
  // Top row red and green, bottom row blue and &H00102030&.
  const Bitmap picture{2, 2, {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00102030}};
  const std::string bytes = bmpBytes(picture);
  ASSERT_EQ(bytes.size(), 54u + 2 * 8);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(le(bytes, 2, 4), bytes.size());
  EXPECT_EQ(le(bytes, 10, 4), 54u) << "where the pixels begin";
  EXPECT_EQ(le(bytes, 14, 4), 40u);
  EXPECT_EQ(le(bytes, 18, 4), 2u);
  EXPECT_EQ(le(bytes, 22, 4), 2u);
  EXPECT_EQ(le(bytes, 26, 2), 1u);
  EXPECT_EQ(le(bytes, 28, 2), 24u);
  EXPECT_EQ(le(bytes, 30, 4), 0u) << "uncompressed";
  EXPECT_EQ(bytes.substr(54, 8), std::string("\xFF\x00\x00\x10\x20\x30\x00\x00", 8));
  EXPECT_EQ(bytes.substr(62, 8), std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8));
}

TEST(BmpFileTest, AFileThatCannotBeWrittenIsReported) {
  const Bitmap picture{1, 1, {0}};
  EXPECT_FALSE(writeBmpFile(picture, "/nonexistent-folder/bild.bmp"));
}

}  // namespace
}  // namespace qkv
