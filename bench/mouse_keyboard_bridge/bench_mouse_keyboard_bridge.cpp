// Fast clicks on the mouse keyboard with ":Nachricht." ticked, on the real event loop and clock:
// each change of the typing field copies it into the e-mail's body and waits 0.2 seconds, so at
// 10 clicks a second the clicks run nested inside the waits of the copies before them. Prints
// whether the clicks arrived complete and in order, whether the body ended equal to the typing
// field, the deepest nesting and the stack it took, and the processor time against the time that
// passed.
//
//   bench_mouse_keyboard_bridge [clicks=300] [clicks per second=10]

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../fake_program_runtime.h"
#include "../processor_time.h"
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "frame/settings_window.h"
#include "runtime/runtime.h"

namespace {

// The letter keys of the middle row and the space bar, by their hot spots.
struct Key {
  const char* label;
  char written;
};
const Key kKeys[] = {{"Label20", 'h'}, {"Label15", 'a'}, {"Label23", 'l'}, {"Label23", 'l'},
                     {"Label16", 's'}, {"Label26", ' '}, {"Label21", 'j'}, {"Label22", 'k'}};

// A left click as the view reports it: press, release, then the click.
void clickKey(qkv::Runtime& rt, const char* label) {
  rt.run([&] {
    qkv::Label& spot = qkv::form<qkv::arabisch1>().hotSpot(label);
    rt.fire(spot.MouseDown, qkv::MouseButton::Left, 0, 30.0, 30.0);
    rt.fire(spot.MouseUp, qkv::MouseButton::Left, 0, 30.0, 30.0);
    spot.userClick();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int clicks = argc > 1 ? std::atoi(argv[1]) : 300;
  const double rate = argc > 2 ? std::atof(argv[2]) : 10;
  QCoreApplication app(argc, argv);
  qkv::FakeProgramRuntime program("quillet-bench-mouse-keyboard");
  qkv::Runtime& rt = program.rt;

  int depth = 0, deepest = 0;
  const char* stackTop = nullptr;
  std::size_t stackUsed = 0;
  rt.run([&] {
    qkv::arabisch1& keyboard = qkv::form<qkv::arabisch1>();
    keyboard.show();
    qkv::form<qkv::Form2>().hide();
    keyboard.Check5.setValue(1);
    keyboard.Text1.setFocus();
    keyboard.Text1.Change = [&, inner = keyboard.Text1.Change] {
      char here = 0;
      if (!stackTop) stackTop = &here;
      stackUsed = std::max<std::size_t>(stackUsed, stackTop - &here);
      deepest = std::max(deepest, ++depth);
      inner();
      --depth;
    };
  });
  rt.loop().pause(1.0);  // the docking of the e-mail window and the first copy's wait run out

  std::string expected;
  const qkv::Micros first = rt.loop().now() + qkv::toMicros(0.1);
  for (int i = 0; i < clicks; ++i) {
    const Key& key = kKeys[i % std::size(kKeys)];
    expected += key.written;
    rt.loop().schedule(first + qkv::toMicros(i / rate), [&rt, &key] { clickKey(rt, key.label); });
  }
  const double clickingSeconds = clicks / rate;
  QTimer::singleShot(static_cast<int>((clickingSeconds + 2) * 1000),
                     [] { QCoreApplication::quit(); });

  const double cpuBefore = processorSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  QCoreApplication::exec();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = processorSeconds() - cpuBefore;

  const std::string typed = qkv::toUtf8(qkv::form<qkv::arabisch1>().Text1.text());
  const std::string body = qkv::toUtf8(qkv::form<qkv::kontakte>().Text3.text());
  const bool complete = typed == expected, equal = body == typed;
  std::printf(
      "%d clicks at %.0f a second with \":Nachricht.\" ticked (target: all arrive, in "
      "order, the body equal to the typing field)\n",
      clicks, rate);
  std::printf("  arrived complete and in order: %s (%zu of %zu characters)\n",
              complete ? "yes" : "NO", typed.size(), expected.size());
  std::printf("  body equal to the typing field: %s (%zu characters)\n", equal ? "yes" : "NO",
              body.size());
  std::printf(
      "  deepest nesting of changes: %d, stack taken: %.1f KiB (main thread's limit "
      "8192 KiB by default)\n",
      deepest, stackUsed / 1024.0);
  std::printf("  wall %.1f s, processor %.2f s, %.2f %% of one core (target: idle in the waits)\n",
              wall, cpu, 100.0 * cpu / wall);
  return complete && equal ? 0 : 1;
}
