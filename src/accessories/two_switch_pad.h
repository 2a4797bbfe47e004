#pragma once
// The two-switch Morse pad: keying with the left and right mouse buttons. So far its frame alone;
// the launchers show and place it.

#include "runtime/form.h"

namespace qkv {

class zweikanal : public Form {
 public:
  static constexpr const char* kName = "zweikanal";
  zweikanal();
};

}  // namespace qkv
