#include "platform/linux/desktop/drive_runtime.h"

#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace qkv {

void driveRuntime(QtLoopBackend& backend, Runtime& rt) {
  backend.setPassHandler(rt.loop(), [&rt] {
    if (rt.handlerDepth() == 0) {
      rt.run([&rt] { rt.loop().pass(); });
      return;
    }
    // A pass inside a modal dialog that a running handler opened. Should the program end here,
    // that handler must be left too: the end quits the dialog, and the dialog's owner rethrows
    // the end once its exec() returned. Qt's loop itself must never see the exception.
    try {
      rt.loop().pass();
    } catch (const ProgramEnded&) {
    }
  });
}

}  // namespace qkv
