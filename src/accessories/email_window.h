#pragma once
// The e-mail window: writes a message and hands it to the desktop's mail program. So far its
// frame alone; the launchers show and place it.

#include "runtime/form.h"

namespace qkv {

class kontakte : public Form {
 public:
  static constexpr const char* kName = "kontakte";
  kontakte();
};

}  // namespace qkv
