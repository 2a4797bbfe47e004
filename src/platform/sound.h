#pragma once
// Short sound cues (Morse beeps, drum strokes, spoken prompts) and the two channel volumes that
// govern everything the program sounds, cues and speech alike.

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace qkv {

// Cues that a window may take back together before they are heard (one Morse walk, one window's
// key echo); 0 belongs to none.
using CueGroup = std::uint64_t;

class SoundService {
 public:
  virtual ~SoundService() = default;

  // Starts the WAV file and returns at once: the answer to a key or a click, heard as soon as
  // it can be. The cue that is still playing ends there, so a fast Morse rhythm never piles
  // sounds up. A missing or unplayable file is silence and no error: callers keep their rhythm
  // whether a file exists or not.
  virtual void playCue(const std::filesystem::path& wavFile) = 0;
  // The same for a cue of the program's own schedule (a step of the Morse playback), due at a
  // moment that passed `ago` already because the program woke up late for it. It is heard
  // `scheduleLead()` after that moment, wherever the program woke, so late wake-ups do not shake
  // a rhythm. A service without a clock of its own simply plays it.
  virtual void playCueDueAgo(const std::filesystem::path& wavFile,
                             std::chrono::microseconds /*ago*/, CueGroup /*group*/ = 0) {
    playCue(wavFile);
  }
  // How long after its due moment a cue of the program's own schedule is heard. What the user
  // sees of such a sound (a light, a flash) changes that much later than the work that started it.
  virtual std::chrono::microseconds scheduleLead() const { return {}; }
  // Takes back every cue of `group` that is not heard yet, as a key's answer would: it is never
  // heard, and the cue that sounds already sounds on to its end.
  virtual void withdrawCues(CueGroup /*group*/) {}

  // Gains from 0 (silent) to 1 (full) for the left and the right speaker; values outside are
  // clamped. They stay in force until the next call and apply to speech as well.
  virtual void setChannelVolumes(double left, double right) = 0;
  // The same on the program's own schedule: they take effect where a cue due then is heard.
  virtual void setChannelVolumesDueAgo(double left, double right,
                                       std::chrono::microseconds /*ago*/) {
    setChannelVolumes(left, right);
  }
};

}  // namespace qkv
