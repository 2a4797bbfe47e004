#pragma once
// The tray window: never seen; it owns the program's icon in the notification area.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class zeichen : public Form {
 public:
  static constexpr const char* kName = "zeichen";
  zeichen();

 private:
  void Form_Load();
  void Form_QueryUnload(int& cancel, UnloadMode mode);
};

}  // namespace qkv
