#pragma once
// Writing a picture as a BMP file: 24 bits a pixel, uncompressed, as every picture program reads.

#include <filesystem>
#include <string>

#include "platform/pictures.h"

namespace qkv {

// The file's bytes: the two headers, then the rows bottom-up, each pixel blue, green, red, each
// row padded to a multiple of four bytes.
std::string bmpBytes(const Bitmap& picture);

// Writes the picture to the file, replacing it; false when it could not be written.
bool writeBmpFile(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace qkv
