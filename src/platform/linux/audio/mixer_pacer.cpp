#include "platform/linux/audio/mixer_pacer.h"

#include <algorithm>

namespace qkv {
namespace {

using namespace std::chrono_literals;

constexpr AudioClock::duration kLeadStep = 3ms;
constexpr AudioClock::duration kLeadGiveBack = 2ms;
constexpr AudioClock::duration kRunsDryAgain = 1s;
constexpr AudioClock::duration kLongestLead = 1s;

}  // namespace

bool MixerPacer::wake(AudioClock::time_point now) {
  if (running_ || !mixer_.sounding()) return false;
  lead_ = std::max(timing_.lead, lead_ - kLeadGiveBack);
  refill(now);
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
  if (lastRestart_ && now - *lastRestart_ < kRunsDryAgain)
    lead_ = std::min(kLongestLead, lead_ * 3 / 2);
  else
    lead_ = std::max(lead_, std::min(timing_.maxLead, lead_ + kLeadStep));
  lastRestart_ = now;
  refill(now);
}

void MixerPacer::refill(AudioClock::time_point now) {
  mixer_.startClock(now - lead_);
}

}  // namespace qkv
