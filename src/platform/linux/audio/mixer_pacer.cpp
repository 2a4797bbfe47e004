#include "platform/linux/audio/mixer_pacer.h"

namespace qkv {

bool MixerPacer::wake(AudioClock::time_point now) {
  if (running_ || !mixer_.sounding()) return false;
  restart(now);
  running_ = true;
  lastSound_ = now;
  return true;
}

void MixerPacer::pull(AudioClock::time_point now, std::vector<float>& frames) {
  frames.clear();
  if (!running_) return;
  frames.resize(mixer_.framesDue(now) * kMixChannels);
  mixer_.render(frames);
  if (mixer_.sounding()) lastSound_ = now;
}

bool MixerPacer::rest(AudioClock::time_point now) {
  if (!running_ || now - lastSound_ < timing_.linger || mixer_.sounding()) return false;
  running_ = false;
  return true;
}

void MixerPacer::restart(AudioClock::time_point now) {
  mixer_.startClock(now - timing_.lead);
}

}  // namespace qkv
