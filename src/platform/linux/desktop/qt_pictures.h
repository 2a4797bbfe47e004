#pragma once
// Pictures read with QImage (BMP, PNG, JPEG, GIF, ...), pixels turned into the program's colour
// order &H00BBGGRR&.

#include "platform/pictures.h"

namespace qkv {

class QtPictures : public Pictures {
 public:
  std::optional<Bitmap> load(const std::filesystem::path& file) override;
};

}  // namespace qkv
