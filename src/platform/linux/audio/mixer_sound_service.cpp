#include "platform/linux/audio/mixer_sound_service.h"

namespace qkv {

void MixerSoundService::playCue(const std::filesystem::path& wavFile) {
  mixer_->playCue(clips_.get(wavFile));
}

void MixerSoundService::setChannelVolumes(double left, double right) {
  mixer_->setGains(left, right);
}

}  // namespace qkv
