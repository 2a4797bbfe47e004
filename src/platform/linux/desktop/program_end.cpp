#include "platform/linux/desktop/program_end.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "runtime/runtime.h"

namespace qkv {

void connectProgramEnd(Runtime& rt, QCoreApplication& app) {
  if (qobject_cast<QGuiApplication*>(&app)) QGuiApplication::setQuitOnLastWindowClosed(false);
  // exit() rather than quit(): it ends the nested loops of open dialogs as well.
  rt.setOnEnd([] { QCoreApplication::exit(0); });
}

bool programEnded() {
  return Runtime::exists() && Runtime::current().ended();
}

void leaveIfProgramEnded() {
  if (programEnded()) throw ProgramEnded{};
}

}  // namespace qkv
