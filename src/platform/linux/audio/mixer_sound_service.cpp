#include "platform/linux/audio/mixer_sound_service.h"

namespace qkv {

// The moment of the request is taken first: reading a file that is not cached yet must not move
// the cue later in a rhythm.
void MixerSoundService::playCue(const std::filesystem::path& wavFile,
                                std::chrono::microseconds ago) {
  const auto requested = AudioClock::now() - ago;
  mixer_->playCue(clips_.get(wavFile), requested);
}

void MixerSoundService::playRhythmCue(const std::filesystem::path& wavFile,
                                      std::chrono::microseconds ago, CueGroup group) {
  const auto requested = AudioClock::now() - ago;
  mixer_->playCue(clips_.get(wavFile), requested, true, group);
}

std::chrono::microseconds MixerSoundService::scheduleLead() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(mixer_->rhythmLead());
}

// What a key's answer would be heard after is taken back: so Stop silences the walk exactly as
// soon as a beep would answer the key.
void MixerSoundService::withdrawCues(CueGroup group) {
  mixer_->withdraw(group, AudioClock::now() + mixer_->keyLead());
}

void MixerSoundService::setChannelVolumes(double left, double right) {
  mixer_->setGains(left, right, AudioClock::now(), false);
}

void MixerSoundService::setChannelVolumesDueAgo(double left, double right,
                                                std::chrono::microseconds ago) {
  mixer_->setGains(left, right, AudioClock::now() - ago, true);
}

}  // namespace qkv
