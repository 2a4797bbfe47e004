#include "platform/linux/desktop/drive_runtime.h"

#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace qkv {

void driveRuntime(QtLoopBackend& backend, Runtime& rt) {
  backend.setPassHandler(rt.loop(), [&rt] { runFromQtLoop(rt, [&rt] { rt.loop().pass(); }); });
}

void runFromQtLoop(Runtime& rt, const std::function<void()>& step) {
  if (rt.handlerDepth() == 0) {
    rt.run(step);
    return;
  }
  // Inside a loop that a running handler opened. The end quits that loop (and every other), and
  // its owner rethrows the end once its exec() or wait returned (leaveIfProgramEnded). An
  // exception that went through Qt's loop instead would leave the dialog's loop behind it
  // half-ended, and the dialog would end the program later with a crash.
  try {
    rt.run(step);
  } catch (const ProgramEnded&) {
  }
}

}  // namespace qkv
