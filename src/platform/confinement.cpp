/*
 * Hooks the runtime so that each hidden form releases the pointer under the form's name.
 */
#include "platform/confinement.h"

#include "platform/pointer.h"
#include "runtime/runtime.h"

namespace qkv {

void tieConfinementToWindows(Runtime& runtime, Pointer& pointer) {
  runtime.setOnFormHidden([&pointer](Form& form) { pointer.release(form.name()); });
}

}  // namespace qkv
