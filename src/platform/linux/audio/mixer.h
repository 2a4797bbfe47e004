#pragma once
// The program's whole sound in one place: a cue voice, a speech voice and the two channel gains
// that govern both. It knows nothing of devices: the output pulls frames with render(), and
// tests do the same. Thread-safe, because speech is synthesised on a worker thread while the
// output pulls on another.

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/linux/audio/audio_clip.h"

namespace qkv {

class Mixer {
 public:
  // Starts `clip` from its beginning in place of the cue that plays; null ends that cue.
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

  // Writes out.size() / 2 interleaved stereo frames: cue plus speech, times the gains, limited to
  // -1..1, silence where nothing plays.
  void render(std::span<float> out);
  std::vector<float> render(size_t frames);

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const AudioClip> cue_;
  size_t cuePosition_ = 0;
  std::deque<std::vector<float>> speech_;
  size_t speechPosition_ = 0;  // within speech_.front()
  size_t speechQueued_ = 0;
  bool speechPaused_ = false;
  float leftGain_ = 1.0f;
  float rightGain_ = 1.0f;
};

}  // namespace qkv
