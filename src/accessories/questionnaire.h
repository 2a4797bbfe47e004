#pragma once
// The handicap questionnaire: asks what the user can and cannot do, and opens the fitting modes.
// So far its frame alone; the start window's link shows it.

#include "runtime/form.h"

namespace qkv {

class fragen : public Form {
 public:
  static constexpr const char* kName = "fragen";
  fragen();
};

}  // namespace qkv
