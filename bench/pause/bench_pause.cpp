// How much processor time a pause of the running program takes: a 2-second pause, once called
// directly and once from a task that the main loop runs, with the processor time of the process
// set against the time that passed.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "../processor_time.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"

namespace {

template <class Fn>
void measure(const char* what, Fn&& run) {
  const double cpuBefore = processorSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  run();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = processorSeconds() - cpuBefore;
  std::printf("%-32s wall %.3f s, processor %.4f s, %.2f %% of one core\n", what, wall, cpu,
              100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  qkv::driveRuntime(backend, rt);

  measure("pause(2) called directly:", [&] { rt.loop().pause(2.0); });
  measure("pause(2) in a main-loop task:", [&] {
    rt.loop().post([&] {
      rt.loop().pause(2.0);
      QCoreApplication::quit();
    });
    QCoreApplication::exec();
  });
  return 0;
}
