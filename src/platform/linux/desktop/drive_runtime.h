#pragma once
// Lets Qt's loops run the runtime's passes: the main loop (app.exec()) and the modal dialogs that
// handlers open, so that timers and queued events keep running while a message box is open.

#include <functional>

namespace qkv {

class QtLoopBackend;
class Runtime;

void driveRuntime(QtLoopBackend& backend, Runtime& rt);

// Runs a step that a Qt event brings from outside the program's windows (a pass of the loop, an
// end signal, the session's end) from whichever Qt loop delivers it. Should the step end the
// program inside a loop that a running handler opened (a message box, a dialog, a wait), that
// loop returns and the handler that opened it is left as the end of the program leaves it:
// Qt's loops never see the end pass through them.
void runFromQtLoop(Runtime& rt, const std::function<void()>& step);

}  // namespace qkv
