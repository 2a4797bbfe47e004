#pragma once
// The program's whole sound in one place: a cue voice, a speech voice and the two channel gains
// that govern both. It knows nothing of devices: the output pulls frames with render(), and
// tests do the same. Thread-safe, because speech is synthesised on a worker thread while the
// output pulls on another.
//
// Timing: the frames render() writes are numbered from 0, and the stream clock (set by the output
// with startClock) says at which moment each frame is heard. A cue asked for at moment t starts at
// the frame the clock gives for t plus its lead (setLeads: a key's answer, or a step of a
// rhythm), so a rhythm of requests comes out with the same rhythm, however the output cuts the
// stream into blocks. The output writes ahead of what is heard, and writes a cue that comes for a
// frame already written over it while that frame is not heard yet.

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

class Mixer {
 public:
  // Starts `clip` at the frame the stream clock gives for `requested` and its lead, or with the
  // next frame rendered when that frame is already out; null is a cue of silence. The new cue ends
  // the cue playing then, but never one that has not started: a cue still waiting for its frame
  // keeps its place, and the new one follows it at their requests' distance. A cue of a rhythm
  // (`rhythm`) only needs its distance to the others kept, not to sound at once: it takes the
  // rhythm's lead, a key's answer the key's.
  void playCue(std::shared_ptr<const AudioClip> clip, AudioClock::time_point requested,
               bool rhythm = false);
  // The same for the very next frame rendered, whatever the clock.
  void playCue(std::shared_ptr<const AudioClip> clip);
  bool cuePlaying() const;

  // Appends mono speech samples at the mixer's rate; they play after what is already queued.
  void queueSpeech(std::vector<float> mono);
  // Drops all queued speech at once.
  void clearSpeech();
  // A paused speech voice holds its place and sounds nothing; the cue voice plays on.
  void setSpeechPaused(bool paused);
  // Speech frames queued and not yet played, paused or not.
  size_t speechFramesQueued() const;

  // Clamped to 0..1; they scale the left and the right channel of everything.
  void setGains(double left, double right);

  // The next frame rendered is heard at `heard`, and each later one 1/kMixRate after it. Cues
  // that wait for their frame are placed again on the new clock.
  void startClock(AudioClock::time_point heard);
  // A cue asked for at t is heard at t + `key`; a cue of a rhythm, due at t, at t + `rhythm`.
  // Both 0 until set. The first step of a rhythm that comes too late for that sounds as soon as
  // it can, and the rhythm's later steps keep their distance to it: they all move by as much. A
  // step that comes `kRhythmBreak` or more after the one before begins a new rhythm.
  void setLeads(AudioClock::duration key, AudioClock::duration rhythm);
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
  // frames before them but not played them yet (at most kMostUnheard count). A cue that came too
  // late for its frame still starts on it when that frame is among them: `out` then begins there,
  // with those frames mixed again, and the result says how many frames before the new ones it
  // begins (0 when it holds just the new ones).
  size_t renderOver(std::vector<float>& out, size_t frames, size_t unheard);
  static constexpr size_t kMostUnheard = static_cast<size_t>(kMixRate) * 3 / 10;

 private:
  struct WaitingCue {
    std::shared_ptr<const AudioClip> clip;
    std::optional<AudioClock::time_point> requested;  // none: the next frame rendered
    bool rhythm = false;
    std::optional<int64_t> target;  // the frame its request calls for, moved with its rhythm
    int64_t moved = 0;              // how far its rhythm moved it
    std::optional<int64_t> start;   // where it starts, once placed
  };

  void enqueueCue(std::shared_ptr<const AudioClip> clip,
                  std::optional<AudioClock::time_point> requested, bool rhythm);
  // Called with mutex_ held.
  int64_t frameFor(AudioClock::time_point t) const;
  // The frame a waiting cue's request calls for; a rhythm's step moves as its rhythm does.
  int64_t targetOf(WaitingCue& cue, int64_t earliest);
  void placeWaitingCues(int64_t earliest);
  void noteLateCue(const WaitingCue& cue, int64_t earliest) const;
  void unplaceWaitingCues();
  void renderCue(std::span<float> out);
  void renderSpeech(std::span<float> out);
  void replaySpeech(std::span<float> out);
  void applyGains(std::span<float> out) const;
  void wake();

  mutable InheritingMutex mutex_;
  std::shared_ptr<const AudioClip> cue_;
  size_t cuePosition_ = 0;
  // The frame the cue voice last started a cue on.
  int64_t cueStart_ = std::numeric_limits<int64_t>::min();
  std::deque<WaitingCue> waiting_;
  int64_t rendered_ = 0;  // frames written by render() so far
  std::optional<AudioClock::time_point> clockTime_;
  AudioClock::duration keyLead_{};
  AudioClock::duration rhythmLead_{};
  // The running rhythm: when its last step was due, and how many frames its steps move.
  std::optional<AudioClock::time_point> lastRhythmStep_;
  int64_t rhythmMove_ = 0;
  int64_t clockFrame_ = 0;  // the frame due at *clockTime_
  std::deque<std::vector<float>> speech_;
  size_t speechPosition_ = 0;  // within speech_.front()
  size_t speechQueued_ = 0;
  // The speech of the last kMostUnheard frames rendered, by frame number modulo its size, for
  // frames that are mixed again.
  std::vector<float> recentSpeech_ = std::vector<float>(kMostUnheard, 0.0f);
  bool speechPaused_ = false;
  float leftGain_ = 1.0f;
  float rightGain_ = 1.0f;
  std::shared_ptr<const std::function<void()>> wake_;
};

}  // namespace qkv
