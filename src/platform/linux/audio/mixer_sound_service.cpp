#include "platform/linux/audio/mixer_sound_service.h"

namespace qkv {

// The moment of the request is taken first: reading a file that is not cached yet must not move
// the cue later in a rhythm.
void MixerSoundService::playCue(const std::filesystem::path& wavFile) {
  const auto requested = AudioClock::now();
  mixer_->playCue(clips_.get(wavFile), requested);
}

void MixerSoundService::playCueDueAgo(const std::filesystem::path& wavFile,
                                      std::chrono::microseconds ago) {
  const auto requested = AudioClock::now() - ago;
  mixer_->playCue(clips_.get(wavFile), requested, true);
}

void MixerSoundService::setChannelVolumes(double left, double right) {
  mixer_->setGains(left, right);
}

}  // namespace qkv
