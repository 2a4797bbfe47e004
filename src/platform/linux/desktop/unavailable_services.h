#pragma once
// Services that the running program does not offer yet: no printer is found. It answers the way the
// program handles a missing printer.

#include "platform/printer.h"

namespace qkv {

class NoPrinter : public Printer {
 public:
  bool available() override { return false; }
  bool print(TextView, const Font&) override { return false; }
};

}  // namespace qkv
