#pragma once
// The end of the program in Qt's terms. The program lives on in the tray when its last window
// closes; it ends only when the runtime ends it, and then every Qt loop (the main loop and any
// modal dialog still open) returns.

class QCoreApplication;

namespace qkv {

class Runtime;

// Keeps the application alive without windows and quits it when the runtime ends the program.
void connectProgramEnd(Runtime& rt, QCoreApplication& app);

bool programEnded();

// After a Qt loop returned (a modal dialog, a wait): when the program ended meanwhile, leaves the
// running handlers as the end of the program does.
void leaveIfProgramEnded();

}  // namespace qkv
