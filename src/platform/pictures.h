#pragma once
// Pictures of the program folder as pixels, for shaping a window by its picture.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qkv {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row, each &H00BBGGRR& like the program's colours
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class Pictures {
 public:
  virtual ~Pictures() = default;
  // The picture's pixels; nothing when the file is missing or no picture.
  virtual std::optional<Bitmap> load(const std::filesystem::path& file) = 0;
};

}  // namespace qkv
