#pragma once
// Printing a letter on the default printer.

#include "runtime/text.h"

namespace qkv {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool available() = 0;
  // Prints the text at that size in the printer's own face; false when nothing could be printed.
  virtual bool print(TextView text, double points) = 0;
};

}  // namespace qkv
