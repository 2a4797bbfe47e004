#pragma once
// Short sound cues (Morse beeps, drum strokes, spoken prompts) and the two channel volumes that
// govern everything the program sounds, cues and speech alike.

#include <chrono>
#include <filesystem>

namespace qkv {

class SoundService {
 public:
  virtual ~SoundService() = default;

  // Starts the WAV file and returns at once; the cue that is still playing ends here, so a fast
  // Morse rhythm never piles sounds up. A missing or unplayable file is silence and no error:
  // callers keep their rhythm whether a file exists or not.
  virtual void playCue(const std::filesystem::path& wavFile) = 0;
  // The same for a cue of a rhythm (the Morse playback), due at a moment of the program's own
  // that passed `ago` already, because the program woke up late for it: it is placed where it
  // was due, as far as that is still ahead, so late wake-ups do not shake the rhythm. Only the
  // distances count here, so such a cue may sound a little later than a key's. A service without
  // a clock of its own simply plays it.
  virtual void playCueDueAgo(const std::filesystem::path& wavFile,
                             std::chrono::microseconds /*ago*/) {
    playCue(wavFile);
  }

  // Gains from 0 (silent) to 1 (full) for the left and the right speaker; values outside are
  // clamped. They stay in force until the next call and apply to speech as well.
  virtual void setChannelVolumes(double left, double right) = 0;
};

}  // namespace qkv
