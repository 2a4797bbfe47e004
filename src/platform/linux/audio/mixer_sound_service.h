#pragma once
// Sound cues and channel volumes played through the mixer. Each cue is placed on the stream clock
// at the moment it was asked for. Where the mixer's frames go (the sound server, or nowhere) is
// the output's business, not this one's.

#include <memory>

#include "platform/linux/audio/clip_cache.h"
#include "platform/linux/audio/mixer.h"
#include "platform/sound.h"

namespace qkv {

class MixerSoundService : public SoundService {
 public:
  explicit MixerSoundService(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

  // Every request ends the cue that plays, also one for a file that cannot be played: the
  // program's rhythm asks for silence then, not for the old cue to ring on.
  void playCue(const std::filesystem::path& wavFile, std::chrono::microseconds ago = {}) override;
  void playRhythmCue(const std::filesystem::path& wavFile, std::chrono::microseconds ago,
                     CueGroup group) override;
  std::chrono::microseconds scheduleLead() const override;
  void withdrawCues(CueGroup group) override;
  void setChannelVolumes(double left, double right) override;
  void setChannelVolumesDueAgo(double left, double right, std::chrono::microseconds ago) override;

 private:
  std::shared_ptr<Mixer> mixer_;
  ClipCache clips_;
};

}  // namespace qkv
