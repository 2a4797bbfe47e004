#pragma once
// When an output pulls the mixer and how much, apart from any device, so that the rules can be
// tested on their own. A run starts when something is handed over to sound: the stream clock is
// set so that the first frame written is heard at once, and each pull writes what the clock has
// reached `fill` ahead of what is heard. From then on the clock keeps the sound server's pace, as
// the server's reports of where it reads show it (ServerClock): where the device's clock differs
// from the system's, a clock of the nominal rate would place cues ever further from where the
// server reads, until they were written over frames it had taken, and the buffer would run empty
// or grow without end. The buffer covers a stall of the output's thread or of the sound server,
// on a busy machine, of most of `fill`; it moves no sound, for every cue is placed by when it is
// to be heard (the mixer's leads), not by what is written. So a key's cue, asked for now, is
// written over frames that are written but not heard yet and heard `keyLead` after the key; a cue
// of a rhythm goes `rhythmLead` after it was due, which covers how late the program's loop may
// wake up and still keep the rhythm. After `linger` without sound the run ends and the output
// rests: no stream, no pulls, no wake-ups, until the next sound starts a new run.
// A cue that comes late for its frame still starts on it while that frame is written but not yet
// heard: all of the buffer, less what the server may have taken of it already (`takenAhead`).
// A stream that ran dry now and then (this thread or the sound server was held up) keeps its
// clock: the server read on in silence, and what is written next lands where it belongs, the part
// already passed dropped; moving the clock would put every later sign of a rhythm out of step. A
// held-up server often runs dry several times within a few milliseconds: that counts once, as one
// spell. One that has two spells within a second, or runs dry on and on, does not keep up: its
// buffer grows, up to `maxFill`, which moves no sound either. Each new run gives some of it back.

#include <deque>
#include <optional>
#include <vector>

#include "platform/linux/audio/mixer.h"
#include "platform/linux/audio/server_clock.h"

namespace qkv {

class MixerPacer {
 public:
  struct Timing {
    AudioClock::duration keyLead;
    AudioClock::duration rhythmLead;
    AudioClock::duration fill;
    AudioClock::duration maxFill;
    AudioClock::duration takenAhead;
    AudioClock::duration linger;
  };

  MixerPacer(Mixer& mixer, Timing timing);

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
  // buffer has then grown, and the output should pull at once to fill it.
  bool ranDry(AudioClock::time_point now);
  // The stream (re)opened empty during a run: what is written next is heard from `now`, at the
  // pace of a device not known yet.
  void refill(AudioClock::time_point now);
  // The server reported that at `at` it read the frame `unread` frames before the end of what
  // was written (negative: it read on past the end, in silence): the stream clock follows it.
  void serverRead(AudioClock::time_point at, int64_t unread, AudioClock::time_point now);
  // One correction moves a cue by at most this much against a cue placed before it.
  static constexpr AudioClock::duration kMostCorrection = std::chrono::microseconds(100);
  // How far ahead of what is heard the run writes.
  AudioClock::duration fill() const { return fill_; }

 private:
  void lengthenFill();
  void follow(const ClockLine& line);

  Mixer& mixer_;
  Timing timing_;
  ServerClock server_;
  AudioClock::duration fill_;
  std::deque<AudioClock::time_point> drySpells_;  // when the last ones began
  bool running_ = false;
  AudioClock::time_point lastSound_;
};

}  // namespace qkv
