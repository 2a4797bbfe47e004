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

  // Starts the WAV file and returns at once: a single cue, the answer to a key or a click, or a
  // timer's cue that fell due `ago` before now (the program woke late for it). It is heard as
  // soon as it can be after that moment, whatever other cue waits to be heard: it ends the cue
  // that sounds then, so a fast Morse rhythm never piles sounds up, and a cue that waits for a
  // later moment keeps that moment and ends it in turn. A missing or unplayable file is silence
  // and no error: callers keep their rhythm whether a file exists or not.
  virtual void playCue(const std::filesystem::path& wavFile,
                       std::chrono::microseconds ago = {}) = 0;
  // A cue of a rhythm of the program's own schedule (a step of the Morse playback, of the key
  // echo), due at a moment that passed `ago` already. It is heard `scheduleLead()` after that
  // moment, wherever the program woke, so late wake-ups do not shake the rhythm; the rhythm's
  // first cue too, also where the user's input started it. A service without a clock of its own
  // simply plays it.
  virtual void playRhythmCue(const std::filesystem::path& wavFile, std::chrono::microseconds ago,
                             CueGroup /*group*/ = 0) {
    playCue(wavFile, ago);
  }
  // How long after its due moment a rhythm's cue is heard. What the user sees of such a sound (a
  // light, a flash) changes that much later than the work that started it.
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
