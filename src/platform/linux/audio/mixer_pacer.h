#pragma once
// When an output pulls the mixer and how much, apart from any device, so that the rules can be
// tested on their own. A run starts when something is handed over to sound: the stream clock is
// set so that every request sounds `lead` after it was made, and each pull renders just what the
// clock has reached. The output keeps `lead` of sound buffered ahead of what is heard, so a cue
// asked for now is still placed on its own frame. After `linger` without sound the run ends and
// the output rests: no stream, no pulls, no wake-ups, until the next sound starts a new run.
// A stream that ran dry once (this thread was held up, on a busy machine) gets a few
// milliseconds more lead, up to `maxLead`; one that runs dry again within a second has a device
// that takes more at once than the lead holds (a fixed-latency sink), and its lead grows by half,
// as far as it must. Each new run gives some of it back.

#include <optional>
#include <vector>

#include "platform/linux/audio/mixer.h"

namespace qkv {

class MixerPacer {
 public:
  struct Timing {
    AudioClock::duration lead;
    AudioClock::duration maxLead;
    AudioClock::duration linger;
  };

  MixerPacer(Mixer& mixer, Timing timing) : mixer_(mixer), timing_(timing), lead_(timing.lead) {}

  // Starts a run if the output rests and something waits to sound; true when it did, and the
  // output must then start its stream.
  bool wake(AudioClock::time_point now);
  bool running() const { return running_; }
  // The frames due by `now`, rendered into `frames` (which it replaces); none outside a run.
  void pull(AudioClock::time_point now, std::vector<float>& frames);
  // Ends the run once nothing has sounded for `linger`; true when it did, and the output must
  // then stop its stream.
  bool rest(AudioClock::time_point now);
  // The stream ran dry: a longer lead is due from `now`, so the buffer fills up once more.
  void restart(AudioClock::time_point now);
  // The stream (re)opened during a run: the lead is due from `now` to fill its buffer.
  void refill(AudioClock::time_point now);
  AudioClock::duration lead() const { return lead_; }

 private:
  Mixer& mixer_;
  Timing timing_;
  AudioClock::duration lead_;
  std::optional<AudioClock::time_point> lastRestart_;
  bool running_ = false;
  AudioClock::time_point lastSound_;
};

}  // namespace qkv
