// Fast typing into the start window's command box, on the real event loop and clock: each change
// of the box waits half a second, so at 20 keys a second every key runs nested inside the waits
// of the keys before it. Prints whether the text arrived complete and in order, the deepest
// nesting and the stack it took, and the processor time against the time that passed.
//
//   bench_typed_commands [keys=1000] [keys per second=20]

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../fake_program_runtime.h"
#include "../processor_time.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "runtime/runtime.h"

namespace {

// Mixed case, no command word: the box lowers every key and runs no command.
char keyAt(int i) {
  static const char kText[] = "Quillet hilft Sprechen und Morsen ";
  return kText[i % (sizeof kText - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::atoi(argv[1]) : 1000;
  const double rate = argc > 2 ? std::atof(argv[2]) : 20;
  QCoreApplication app(argc, argv);
  qkv::FakeProgramRuntime program("quillet-bench-typing");
  qkv::Runtime& rt = program.rt;

  int depth = 0, deepest = 0;
  double settled = 0;  // when the outermost change last returned
  const char* stackTop = nullptr;
  std::size_t stackUsed = 0;
  rt.run([&] {
    qkv::showStartWindow();
    qkv::Form1& start = qkv::form<qkv::Form1>();
    start.Check6.setValue(1);  // commands on: every change also looks for a command word
    qkv::form<qkv::Form2>().hide();
    start.show();
    start.Text1.setText(u"");
    start.Text1.setFocus();
    start.Text1.Change = [&, inner = start.Text1.Change] {
      char here = 0;
      if (!stackTop) stackTop = &here;
      stackUsed = std::max<std::size_t>(stackUsed, stackTop - &here);
      deepest = std::max(deepest, ++depth);
      inner();
      if (--depth == 0) settled = rt.loop().seconds();
    };
  });
  rt.loop().pause(1.0);  // the emptied box's own wait runs out

  std::string typed;
  const qkv::Micros first = rt.loop().now() + qkv::toMicros(0.1);
  for (int i = 0; i < keys; ++i) {
    typed += keyAt(i);
    // Keys sent go to the focused box at the next pass, as the user's own do.
    rt.loop().schedule(first + qkv::toMicros(i / rate),
                       [&rt, i] { rt.sendKeys(qkv::Text(1, static_cast<char16_t>(keyAt(i)))); });
  }
  const double typingSeconds = keys / rate;
  const double lastKey = static_cast<double>(first) / 1e6 + (keys - 1) / rate;
  QTimer::singleShot(static_cast<int>((typingSeconds + 1.5) * 1000),
                     [] { QCoreApplication::quit(); });

  const double cpuBefore = processorSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  QCoreApplication::exec();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = processorSeconds() - cpuBefore;

  std::string expected;
  for (char c : typed) expected += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string arrived = qkv::toUtf8(rt.form<qkv::Form1>().Text1.text());
  const bool complete = arrived == expected;
  std::printf("%d keys at %.0f a second into the command box (target: all arrive, in order)\n",
              keys, rate);
  std::printf("  arrived complete and in order: %s (%zu of %zu characters)\n",
              complete ? "yes" : "NO", arrived.size(), expected.size());
  std::printf(
      "  deepest nesting of changes: %d, stack taken: %.1f KiB (main thread's limit "
      "8192 KiB by default)\n",
      deepest, stackUsed / 1024.0);
  // Each capital's change waits once more on its way out, after the lowered text's nested change.
  std::printf(
      "  the outermost change returned %.1f s after the last key (the waits of the "
      "changes of capitals, one after the other)\n",
      settled - lastKey);
  std::printf("  wall %.1f s, processor %.2f s, %.2f %% of one core (target: idle in the waits)\n",
              wall, cpu, 100.0 * cpu / wall);
  return complete ? 0 : 1;
}
