/*
 * Gives the Qt loop backend a pass handler that runs one runtime loop pass inside
 * rt.runFromOutside.
 */
#include "platform/linux/desktop/drive_runtime.h"

#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace qkv {

void driveRuntime(QtLoopBackend& backend, Runtime& rt) {
  backend.setPassHandler(rt.loop(), [&rt] { rt.runFromOutside([&rt] { rt.loop().pass(); }); });
}

}  // namespace qkv
