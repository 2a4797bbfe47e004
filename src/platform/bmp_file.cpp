/*
 * Encodes a bitmap as an uncompressed 24-bit BMP in memory: a 14-byte file header and a 40-byte
 * info header, every field little-endian, then the pixel rows. Writing a file only saves those
 * bytes.
 */
#include "platform/bmp_file.h"

#include <fstream>

namespace qkv {

namespace {

void put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

constexpr std::uint32_t kHeaderSize = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

std::string bmpBytes(const Bitmap& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  // Each row is padded to a multiple of four bytes: a width of 5 takes 15 bytes, rounded up to 18.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * height;
  std::string out;
  out.reserve(kHeaderSize + pixelBytes);
  out += "BM";
  put32(out, kHeaderSize + pixelBytes);
  put32(out, 0);
  put32(out, kHeaderSize);
  put32(out, 40);
  put32(out, width);
  put32(out, height);
  put16(out, 1);   // planes
  put16(out, 24);  // bits a pixel
  put32(out, 0);   // no compression
  put32(out, pixelBytes);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 0);
  put32(out, 0);
  // A positive height in the header means the rows run bottom-up, so the last row is written
  // first.
  for (int y = picture.height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = picture.at(x, y);  // &H00BBGGRR&
      out.push_back(static_cast<char>((colour >> 16) & 0xFF));
      out.push_back(static_cast<char>((colour >> 8) & 0xFF));
      out.push_back(static_cast<char>(colour & 0xFF));
    }
    out.resize(rowStart + rowBytes, '\0');
  }
  return out;
}

bool writeBmpFile(const Bitmap& picture, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << bmpBytes(picture);
  out.close();
  // The stream's state after close also reflects a failed write or flush.
  return static_cast<bool>(out);
}

}  // namespace qkv
