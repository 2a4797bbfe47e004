#pragma once
// The runtime's event loop on the real clock, inside Qt's event loops.
//
// Two ways a pass of the runtime's loop comes about:
// - The runtime waits itself (a `pause`): `waitUntil` sleeps in Qt's dispatcher until the wait's
//   end, a Qt event or the user's input, and the runtime runs its pass on return.
// - Nobody in the runtime waits: Qt's own loop runs (the main loop, or a modal dialog that a
//   handler opened). A single precise timer, armed for the earliest time the runtime has work,
//   runs a pass through the pass handler there.
// The pass timer never runs a pass from inside the runtime's own wait or poll: that wait's pass
// follows right after, and a pass inside the poll of a pass would run the same work twice over.
// While the runtime holds outside input back, the user's input waits in `HeldInput`; the runtime's
// passes hand it on first once it is let in again.

#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/linux/desktop/held_input.h"
#include "runtime/event_loop.h"

namespace qkv {

class QtLoopBackend : public LoopBackend {
 public:
  QtLoopBackend();
  ~QtLoopBackend() override;
  QtLoopBackend(const QtLoopBackend&) = delete;
  QtLoopBackend& operator=(const QtLoopBackend&) = delete;

  // Microseconds on the monotonic clock since this backend was made.
  Micros now() const override;
  double secondsSinceMidnight() const override;
  WallTime wallTime() const override;
  void pollOutside() override;
  void waitUntil(Micros until) override;
  void passWanted(Micros when) override;
  void holdOutside(bool held) override;

  // Lets Qt's loops drive `loop`: `pass` runs one pass of it (the program wraps the pass so that
  // the end of the program is caught). Needs the QCoreApplication to exist.
  void setPassHandler(const EventLoop& loop, std::function<void()> pass);

 private:
  // The Qt loop level at which the runtime itself is waiting or polling; popped on leaving.
  class OwnLevel;

  void onPassTimer();
  // On the monotonic clock alone, without looking at input; for the last short stretch of a wait.
  void sleepUntil(Micros until) const;
  void armForNextDue();
  bool runtimeOwnsThisLevel() const;

  std::chrono::steady_clock::time_point start_;
  QTimer passTimer_;
  Micros passTimerFor_ = 0;  // when the armed pass timer is meant to fire
  const EventLoop* loop_ = nullptr;
  std::function<void()> pass_;
  std::vector<int> ownLevels_;
  HeldInput heldInput_;
  QMetaObject::Connection beforeSleep_;
};

}  // namespace qkv
