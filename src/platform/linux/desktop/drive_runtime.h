#pragma once
// Lets Qt's loops run the runtime's passes: the main loop (app.exec()) and the modal dialogs that
// handlers open, so that timers and queued events keep running while a message box is open.

#include <functional>

namespace qkv {

class QtLoopBackend;
class Runtime;

void driveRuntime(QtLoopBackend& backend, Runtime& rt);

}  // namespace qkv
