#pragma once
// The sound server's clock, as its reports of where it reads show it, for the stream clock of the
// mixer to follow. The server takes frames at its device's pace, which differs from the system's
// clock: by tens of parts per million on a sound card's crystal, by hundreds on a null sink. A
// clock that counted the nominal rate from a run's start would place each cue further from where
// the server reads, until cues were written over frames it had taken already, and the buffer ran
// empty or grew.
//
// Each report (a moment, and the frame the server reads then) goes into a straight line fitted
// through this run's reports of the last kWindow; its slope is the server's rate, held near the
// rate known of the stream while the reports span little time. The clock moves toward that line
// in steps so small that none moves a cue by more than `mostStep` against one placed before it.
// A report far off the line (the server held up for a moment, whose reads then catch up) moves
// nothing; when a second one at least kConfirmAfter later lies as far off, the server's position
// has jumped (it restarted its device, rewound, or read on elsewhere), and the clock follows at
// once.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/linux/audio/mixer.h"

namespace qkv {

// A clock: the frame the server takes at `at`, and `rate` frames a second from there.
struct ClockLine {
  AudioClock::time_point at;
  double frame = 0;
  double rate = kMixRate;
  double frameAt(AudioClock::time_point t) const;
};

class ServerClock {
 public:
  // `mostStep`: how far one correction may move a cue; `horizon`: how far ahead of a correction
  // cues are placed (the output's most written ahead).
  ServerClock(AudioClock::duration mostStep, AudioClock::duration horizon);

  // A run starts: its first frame, `frame`, is heard at `at`, at the rate known of the stream.
  // Reports of earlier runs count no more.
  ClockLine startRun(AudioClock::time_point at, int64_t frame);
  // A new stream, perhaps to another device: nothing is known of its rate.
  void forgetRate();
  // The server read `frame` at `at`; returns the clock to follow from `now` on where it changes.
  std::optional<ClockLine> report(AudioClock::time_point at, double frame,
                                  AudioClock::time_point now);

  // Reports within this much of the latest make the line.
  static constexpr AudioClock::duration kWindow = std::chrono::seconds(20);
  // A report this far off the line is no jitter of the server's reads.
  static constexpr AudioClock::duration kOffLine = std::chrono::milliseconds(4);
  // Two reports off the line agree on a jump when they lie this close to each other, and come at
  // least kConfirmAfter apart, so that a server standing still for a while is no jump.
  static constexpr AudioClock::duration kAgree = std::chrono::milliseconds(2);
  static constexpr AudioClock::duration kConfirmAfter = std::chrono::milliseconds(20);
  // Reports spanning this long give the stream's rate, kept for its later runs.
  static constexpr AudioClock::duration kRateSpan = std::chrono::seconds(10);

 private:
  struct Report {
    AudioClock::time_point at;
    double frame;
  };
  // The line through the reports; the known rate weighs like reports spread over a second.
  ClockLine fit() const;
  // The clock moved toward the fitted line, no cue by more than mostStep_.
  ClockLine steer(const ClockLine& fitted, AudioClock::time_point now) const;
  ClockLine jump(const Report& first, const Report& second, AudioClock::time_point now);

  double mostStep_;  // seconds
  double horizon_;   // seconds
  // The rate known of the stream: the nominal one until reports of at least kRateSpan gave it.
  double knownRate_ = kMixRate;
  bool measured_ = false;
  ClockLine clock_;
  std::deque<Report> reports_;
  std::optional<Report> offLine_;  // the last report far off the line, not yet confirmed
};

}  // namespace qkv
