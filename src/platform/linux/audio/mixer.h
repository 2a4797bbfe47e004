#pragma once
// The program's whole sound in one place: a cue voice, a speech voice and the two channel gains
// that govern both. It knows nothing of devices: the output pulls frames with render(), and
// tests do the same. Thread-safe, because speech is synthesised on a worker thread while the
// output pulls on another.
//
// Timing: the frames render() writes are numbered from 0, and the stream clock (set by the output
// with startClock at a run's start, then kept on the sound server's own pace with followClock)
// says at which moment the server takes each frame. A cue asked for at moment t starts at
// the frame the clock gives for t plus its lead (setLeads: a single cue, or a step of a
// rhythm of the program's schedule), so a rhythm of requests comes out with the same rhythm,
// however the output cuts the stream into blocks; a change of the gains takes effect the same way.
// The output writes ahead of what is heard, and writes again what changed in frames that are
// written but not heard yet: a cue that comes for such a frame, a change of the gains for one, and
// cues taken back (withdraw) before they were heard. The cue voice is a timeline ordered by frame:
// each cue plays from its frame until its end or the next cue's frame, in whatever order they were
// asked for.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/linux/audio/audio_clip.h"
#include "platform/linux/audio/inheriting_mutex.h"

namespace qkv {

using AudioClock = std::chrono::steady_clock;

// Cues that can be taken back together before they are heard (one Morse walk); 0 is none.
using CueGroup = std::uint64_t;

class Mixer {
 public:
  // Starts `clip` at the frame the stream clock gives for `requested` and its lead, or with the
  // next frame rendered when that frame is already out; null is a cue of silence. A single cue (a
  // key's answer, a timer's cue) takes the key's lead, a cue of a rhythm (`rhythm`) the rhythm's.
  // The new cue starts on its frame whatever waits: it ends the cue that plays there, and a cue
  // placed for a later frame keeps that frame and ends the new one in turn. `group` lets it be
  // withdrawn.
  void playCue(std::shared_ptr<const AudioClip> clip, AudioClock::time_point requested,
               bool rhythm = false, CueGroup group = 0);
  // The same for the very next frame rendered, whatever the clock.
  void playCue(std::shared_ptr<const AudioClip> clip);
  // Takes back every cue of `group` that begins at or after the moment `from` (not yet heard
  // then): those frames are written again without it, and the cue that played before it plays on
  // as if it had never come. Its rhythm ends: the group's next step begins a new one.
  void withdraw(CueGroup group, AudioClock::time_point from);
  bool cuePlaying() const;

  // Appends mono speech samples at the mixer's rate; they play after what is already queued.
  void queueSpeech(std::vector<float> mono);
  // Drops all queued speech at once.
  void clearSpeech();
  // A paused speech voice holds its place and sounds nothing; the cue voice plays on.
  void setSpeechPaused(bool paused);
  // Speech frames queued and not yet played, paused or not.
  size_t speechFramesQueued() const;

  // Clamped to 0..1; they scale the left and the right channel of everything from the next frame
  // rendered on.
  void setGains(double left, double right);
  // The same from the frame where a cue asked for at `requested` (of the program's schedule:
  // `rhythm`) would start: frames written already from there are written again. Like a cue, the
  // change is placed when render() first sees it, on the clock the output runs on then.
  void setGains(double left, double right, AudioClock::time_point requested, bool rhythm);

  // A run's start: the next frame rendered is heard at `heard`, and `rate` frames a second after
  // it. The running rhythm ends, nothing written is written again, and cues that wait for their
  // frame are placed again on the new clock.
  void startClock(AudioClock::time_point heard, double rate = kMixRate);
  // A correction during a run, to the sound server's own pace: from now on the clock gives
  // `frame` (with its fraction) for `at`, and counts `rate` frames a second. The running rhythm,
  // the cues placed and what is to be written again stay; cues that wait for their frame are
  // placed on the corrected clock.
  void followClock(AudioClock::time_point at, double frame, double rate);
  // Frames render() has written so far.
  int64_t framesWritten() const;
  // A single cue asked for at t is heard at t + `key`; a cue of a rhythm, due at t, at t +
  // `rhythm`. Both 0 until set. The first step of a rhythm that comes too late for that sounds as
  // soon as it can, and the rhythm's later steps keep their distance to it: they all move by as
  // much. A step that comes `kRhythmBreak` or more after the one before begins a new rhythm.
  void setLeads(AudioClock::duration key, AudioClock::duration rhythm);
  AudioClock::duration keyLead() const;
  AudioClock::duration rhythmLead() const;
  static constexpr AudioClock::duration kRhythmBreak = std::chrono::seconds(2);
  // How many frames the clock has reached by `t` that render() has not written yet.
  size_t framesDue(AudioClock::time_point t) const;
  // How many frames render() has written that the clock reaches only after `t`.
  size_t framesAhead(AudioClock::time_point t) const;
  // Something sounds or waits to sound: a cue, or speech that is not paused.
  bool sounding() const;
  // Called, outside the mixer's lock, whenever something is handed over to sound, so that an
  // output resting in silence starts again. Set it before sound is handed over.
  void setWakeHandler(std::function<void()> wake);

  // Writes out.size() / 2 interleaved stereo frames: cue plus speech, times the gains, limited to
  // -1..1, silence where nothing plays.
  void render(std::span<float> out);
  std::vector<float> render(size_t frames);
  // Renders `frames` new frames into `out` for an output that has written the last `unheard`
  // frames before them but not played them yet (at most kMostUnheard count). Where some of those
  // frames changed (a cue that came too late for its frame, a change of the gains, a cue taken
  // back), `out` begins at the first of them, those frames mixed again, and the result says how
  // many frames before the new ones it begins (0 when it holds just the new ones).
  size_t renderOver(std::vector<float>& out, size_t frames, size_t unheard);
  // More than an output writes ahead, with room for the sound server's position to jump back by
  // a few seconds (a sink that begins to read a new stream late): the frames written meanwhile
  // are still unheard, and a cue must still start on its own frame among them.
  static constexpr size_t kMostUnheard = static_cast<size_t>(kMixRate) * 3;

 private:
  struct WaitingCue {
    std::shared_ptr<const AudioClip> clip;
    std::optional<AudioClock::time_point> requested;  // none: the next frame rendered
    bool rhythm = false;
    CueGroup group = 0;
    std::optional<int64_t> target;  // the frame its request calls for, moved with its rhythm
    int64_t moved = 0;              // how far its rhythm moved it
    std::optional<int64_t> start;   // where it starts, once placed
  };
  // A cue on the voice's timeline: it plays from `start` until its end or the next one's start.
  struct PlacedCue {
    int64_t start;
    std::shared_ptr<const AudioClip> clip;  // null: silence
    CueGroup group;
  };
  struct GainChange {
    int64_t frame;
    float left;
    float right;
  };
  struct WaitingGains {
    AudioClock::time_point requested;
    bool rhythm;
    double left;
    double right;
  };

  void enqueueCue(std::shared_ptr<const AudioClip> clip,
                  std::optional<AudioClock::time_point> requested, bool rhythm, CueGroup group);
  // Called with mutex_ held.
  int64_t frameFor(AudioClock::time_point t) const;
  void setClock(AudioClock::time_point at, double frame, double rate);
  // The frame a waiting cue's request calls for; a rhythm's step moves as its rhythm does.
  int64_t targetOf(WaitingCue& cue, int64_t earliest);
  void placeWaitingCues(int64_t earliest);
  void placeWaitingGains(int64_t earliest);
  void noteLateCue(const WaitingCue& cue, int64_t earliest) const;
  void unplaceWaitingCues();
  // Frames from `frame` on, written already, are to be written again.
  void rewriteFrom(int64_t frame);
  void changeGainsFrom(int64_t frame, double left, double right);
  // Renders frames from `from` to rendered_ + `frames` into `out`: those before rendered_ mixed
  // again, the rest new; rendered_ then counts the new ones.
  void renderSpan(std::span<float> out, int64_t from, size_t frames);
  // The cue voice from frame `from`: the timeline gains every placed cue that starts before
  // `end` first.
  void renderCues(std::span<float> out, int64_t from, int64_t end);
  void renderSpeech(std::span<float> out);
  void replaySpeech(std::span<float> out, int64_t from);
  void applyGains(std::span<float> out, int64_t from) const;
  // Drops what no frame that can still be written again needs.
  void forgetHeard();
  bool cueSounding() const;
  void wake();

  mutable InheritingMutex mutex_;
  // The timeline of cues that have begun, in the order of their frames, back to the one that
  // played kMostUnheard frames before the last frame written.
  std::deque<PlacedCue> timeline_;
  std::deque<WaitingCue> waiting_;
  std::optional<int64_t> rewriteFrom_;
  int64_t rendered_ = 0;  // frames written by render() so far
  std::optional<AudioClock::time_point> clockTime_;
  AudioClock::duration keyLead_{};
  AudioClock::duration rhythmLead_{};
  // The running rhythm: when its last step was due, and how many frames its steps move.
  std::optional<AudioClock::time_point> lastRhythmStep_;
  int64_t rhythmMove_ = 0;
  int64_t clockFrame_ = 0;  // the frame due at *clockTime_
  // Frames a second, in millionths of a frame, so that the nominal rate places every frame exactly.
  int64_t clockRate_ = int64_t{kMixRate} * 1'000'000;
  int64_t runStart_ = 0;  // the first frame of the run: none before it is written again
  std::deque<std::vector<float>> speech_;
  size_t speechPosition_ = 0;  // within speech_.front()
  size_t speechQueued_ = 0;
  // The speech of the last kMostUnheard frames rendered, by frame number modulo its size, for
  // frames that are mixed again.
  std::vector<float> recentSpeech_ = std::vector<float>(kMostUnheard, 0.0f);
  bool speechPaused_ = false;
  // The gains from each frame on, in the order of their frames; the first holds from the start.
  std::deque<GainChange> gains_ = {{std::numeric_limits<int64_t>::min(), 1.0f, 1.0f}};
  std::vector<WaitingGains> waitingGains_;
  std::shared_ptr<const std::function<void()>> wake_;
};

}  // namespace qkv
