#include "platform/linux/audio/mixer_pacer.h"

#include <algorithm>

namespace qkv {
namespace {

using namespace std::chrono_literals;

// Small enough that a rhythm heard across it stays within a few milliseconds of its beat.
constexpr AudioClock::duration kLeadStep = 2ms;
constexpr AudioClock::duration kLeadGiveBack = 2ms;
constexpr AudioClock::duration kRunsDryAgain = 1s;
constexpr AudioClock::duration kDrySpell = 100ms;
constexpr size_t kDrySpellsToLengthen = 2;
constexpr AudioClock::duration kLongestLead = 1s;
// What the sound server may have read of the lead already: the device's own few milliseconds
// and a late pull.
constexpr AudioClock::duration kTakenAhead = 4ms;
// A run starts early enough for the earliest cue waiting, when that was due before the lead
// (a step of a rhythm that ran late), but no further back than this.
constexpr AudioClock::duration kMostCaughtUp = 50ms;

size_t framesIn(AudioClock::duration span) {
  return static_cast<size_t>(std::max<int64_t>(
      0,
      std::chrono::duration_cast<std::chrono::microseconds>(span).count() * kMixRate / 1'000'000));
}

}  // namespace

bool MixerPacer::wake(AudioClock::time_point now) {
  if (running_ || !mixer_.sounding()) return false;
  lead_ = std::max(timing_.lead, lead_ - kLeadGiveBack);
  auto start = now - lead_;
  if (const auto first = mixer_.firstWaitingRequest())
    start = std::clamp(*first, now - lead_ - kMostCaughtUp, start);
  mixer_.startClock(start);
  running_ = true;
  lastSound_ = now;
  return true;
}

size_t MixerPacer::pull(AudioClock::time_point now, std::vector<float>& frames) {
  frames.clear();
  if (!running_) return 0;
  const size_t due = mixer_.framesDue(now);
  const size_t unheard = framesIn(lead_ - kTakenAhead);
  const size_t back = mixer_.renderOver(frames, due, unheard > due ? unheard - due : 0);
  if (mixer_.sounding()) lastSound_ = now;
  return back;
}

bool MixerPacer::rest(AudioClock::time_point now) {
  if (!running_ || now - lastSound_ < timing_.linger || mixer_.sounding()) return false;
  running_ = false;
  return true;
}

bool MixerPacer::ranDry(AudioClock::time_point now) {
  if (!drySpells_.empty() && now - drySpells_.back() < kDrySpell) return false;
  drySpells_.push_back(now);
  while (now - drySpells_.front() >= kRunsDryAgain) drySpells_.pop_front();
  if (drySpells_.size() < kDrySpellsToLengthen) return false;
  drySpells_.clear();
  lengthenLead(now);
  return true;
}

void MixerPacer::lengthenLead(AudioClock::time_point now) {
  const auto before = lead_;
  if (lastLengthened_ && now - *lastLengthened_ < kRunsDryAgain)
    lead_ = std::min(kLongestLead, lead_ * 3 / 2);
  else
    lead_ = std::max(lead_, std::min(timing_.maxLead, lead_ + kLeadStep));
  lastLengthened_ = now;
  mixer_.advanceClock(lead_ - before);
}

void MixerPacer::refill(AudioClock::time_point now) {
  mixer_.startClock(now - lead_);
}

}  // namespace qkv
