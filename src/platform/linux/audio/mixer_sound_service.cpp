#include "platform/linux/audio/mixer_sound_service.h"

namespace qkv {

void MixerSoundService::playCue(const std::filesystem::path& wavFile) {
  playCueDueAgo(wavFile, {});
}

// The moment of the request is taken first: reading a file that is not cached yet must not move
// the cue later in the rhythm.
void MixerSoundService::playCueDueAgo(const std::filesystem::path& wavFile,
                                      std::chrono::microseconds ago) {
  const auto requested = AudioClock::now() - ago;
  mixer_->playCue(clips_.get(wavFile), requested);
}

void MixerSoundService::setChannelVolumes(double left, double right) {
  mixer_->setGains(left, right);
}

}  // namespace qkv
