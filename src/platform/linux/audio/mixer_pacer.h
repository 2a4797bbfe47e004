#pragma once
// When an output pulls the mixer and how much, apart from any device, so that the rules can be
// tested on their own. A run starts when something is handed over to sound: the stream clock is
// set so that every request sounds `lead` after it was made, and each pull renders just what the
// clock has reached. The output keeps `lead` of sound buffered ahead of what is heard, so a cue
// asked for now is still placed on its own frame. A run that a cue of a rhythm starts (the Morse
// playback) buffers at least `rhythmLead`: its sounds only need to keep their distances, and the
// more is buffered, the longer a held-up machine may stall before a tone breaks. A rhythm that
// begins in a run a key started takes that lead too, while nothing sounds. After `linger`
// without sound the run ends and the output rests: no stream, no pulls, no wake-ups, until the
// next sound starts a new run.
// A cue that comes a little late for its frame (the program's loop woke up late) still starts on
// it while that frame is written but not yet heard: most of the lead, less what the server may
// have taken already.
// A stream that ran dry now and then (this thread or the sound server was held up, on a busy
// machine) keeps its clock: the server read on in silence, and what is written next lands where
// it belongs, the part already passed dropped; moving the clock would put every later sign of a
// rhythm out of step. A held-up server often runs dry several times within a few milliseconds:
// that counts once, as one spell. One that has two spells within a second, or runs dry on and on,
// does not keep up with its device: it gets two milliseconds more lead, up to `maxLead`, and if it
// keeps running dry the device takes more at once than the lead holds (a fixed-latency sink), and
// its lead grows by half, as far as it must. Each new run gives some of it back.

#include <deque>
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
    AudioClock::duration rhythmLead;
  };

  MixerPacer(Mixer& mixer, Timing timing)
      : mixer_(mixer), timing_(timing), lead_(timing.lead), runLead_(timing.lead) {}

  // Starts a run if the output rests and something waits to sound; true when it did, and the
  // output must then start its stream.
  bool wake(AudioClock::time_point now);
  bool running() const { return running_; }
  // The frames due by `now`, rendered into `frames` (which it replaces); none outside a run.
  // Returns how many frames before the new ones `frames` begins, written before and unheard,
  // when a late cue starts there.
  size_t pull(AudioClock::time_point now, std::vector<float>& frames);
  // Ends the run once nothing has sounded for `linger`; true when it did, and the output must
  // then stop its stream.
  bool rest(AudioClock::time_point now);
  // The stream ran dry at `now`; true when that began the second dry spell within a second: the
  // lead has then grown, and the output should pull at once to fill it.
  bool ranDry(AudioClock::time_point now);
  // Moves the clock on by what the lead grows, so the next pull writes that much more: the
  // buffer gains it, and every sound from then on comes that much later.
  void lengthenLead(AudioClock::time_point now);
  // The stream (re)opened during a run: the lead is due from `now` to fill its buffer.
  void refill(AudioClock::time_point now);
  // The lead a run that a key's cue starts gets.
  AudioClock::duration lead() const { return lead_; }
  // The lead of the run going on.
  AudioClock::duration runLead() const { return runLead_; }

 private:
  Mixer& mixer_;
  Timing timing_;
  AudioClock::duration lead_;
  AudioClock::duration runLead_;
  std::optional<AudioClock::time_point> lastLengthened_;
  std::deque<AudioClock::time_point> drySpells_;  // when the last ones began
  bool running_ = false;
  AudioClock::time_point lastSound_;
};

}  // namespace qkv
