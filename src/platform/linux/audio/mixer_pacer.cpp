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
// What the sound server may have read of the lead already: the device's own few milliseconds,
// more where the server catches up after being held up, and a late pull.
constexpr AudioClock::duration kTakenAhead = 8ms;

size_t framesIn(AudioClock::duration span) {
  return static_cast<size_t>(std::max<int64_t>(
      0,
      std::chrono::duration_cast<std::chrono::microseconds>(span).count() * kMixRate / 1'000'000));
}

}  // namespace

bool MixerPacer::wake(AudioClock::time_point now) {
  if (running_ || !mixer_.sounding()) return false;
  lead_ = std::max(timing_.lead, lead_ - kLeadGiveBack);
  runLead_ = mixer_.rhythmWaiting() ? std::max(lead_, timing_.rhythmLead) : lead_;
  refill(now);
  running_ = true;
  lastSound_ = now;
  return true;
}

size_t MixerPacer::pull(AudioClock::time_point now, std::vector<float>& frames) {
  frames.clear();
  if (!running_) return 0;
  if (runLead_ < timing_.rhythmLead && mixer_.rhythmWaiting() &&
      !mixer_.soundingApartFromRhythm()) {
    mixer_.advanceClock(timing_.rhythmLead - runLead_);
    runLead_ = timing_.rhythmLead;
  }
  const size_t due = mixer_.framesDue(now);
  const size_t unheard = framesIn(runLead_ - kTakenAhead);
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
  const bool again = lastLengthened_ && now - *lastLengthened_ < kRunsDryAgain;
  const auto longer = [&](AudioClock::duration lead) {
    return again ? std::min(kLongestLead, lead * 3 / 2)
                 : std::max(lead, std::min(timing_.maxLead, lead + kLeadStep));
  };
  const auto before = runLead_;
  lead_ = longer(lead_);
  runLead_ = std::max(lead_, longer(runLead_));
  lastLengthened_ = now;
  mixer_.advanceClock(runLead_ - before);
}

void MixerPacer::refill(AudioClock::time_point now) {
  mixer_.startClock(now - runLead_);
}

}  // namespace qkv
