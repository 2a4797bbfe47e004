#pragma once
// Printing a letter on the default printer.

#include "runtime/design.h"

namespace qkv {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool available() = 0;
  // Prints the text in the font; false when nothing could be printed.
  virtual bool print(TextView text, const Font& font) = 0;
};

}  // namespace qkv
