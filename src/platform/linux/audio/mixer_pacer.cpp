/*
 * Paces the mixer for an output: wake starts a run, setting the mixer's clock from the server
 * clock's line, and pull renders what the clock reaches `fill_` ahead of now. pull also reports
 * how far back it rewrote unheard frames, and rest ends the run after `linger` of silence. Dry
 * streams are grouped into spells, and two spells within a second lengthen `fill_` by 10 ms up to
 * maxFill. serverRead and refill feed ServerClock, and any line it returns goes to the mixer
 * through followClock.
 */
#include "platform/linux/audio/mixer_pacer.h"

#include <algorithm>
#include <string>

#include "runtime/timing_debug.h"

namespace qkv {
namespace {

using namespace std::chrono_literals;

constexpr AudioClock::duration kFillStep = 10ms;
constexpr AudioClock::duration kFillGiveBack = 5ms;
constexpr AudioClock::duration kRunsDryAgain = 1s;
constexpr AudioClock::duration kDrySpell = 100ms;
constexpr size_t kDrySpellsToLengthen = 2;

double ms(AudioClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

MixerPacer::MixerPacer(Mixer& mixer, Timing timing)
    : mixer_(mixer), timing_(timing), server_(kMostCorrection, timing.maxFill), fill_(timing.fill) {
  mixer_.setLeads(timing.keyLead, timing.rhythmLead);
}

bool MixerPacer::wake(AudioClock::time_point now) {
  if (running_ || !mixer_.sounding()) return false;
  // Each new run gives 5 ms back, never below the configured fill: with fill 30 ms and fill_ 45 ms
  // it becomes 40 ms.
  fill_ = std::max(timing_.fill, fill_ - kFillGiveBack);
  mixer_.startClock(now, server_.startRun(now, mixer_.framesWritten()).rate);
  running_ = true;
  lastSound_ = now;
  return true;
}

size_t MixerPacer::pull(AudioClock::time_point now, std::vector<float>& frames) {
  frames.clear();
  if (!running_) return 0;
  // A cue placed by this pull may be written whole at once and still be heard only later: it
  // counts as sound now, so that the run does not rest and drop it with the buffer.
  const bool waited = mixer_.sounding();
  const size_t due = mixer_.framesDue(now + fill_);
  // Only frames the clock reaches after now + takenAhead count as unheard, so frames the server
  // may already have taken are never rewritten.
  const size_t back = mixer_.renderOver(frames, due, mixer_.framesAhead(now + timing_.takenAhead));
  if (waited || mixer_.sounding()) lastSound_ = now;
  return back;
}

bool MixerPacer::rest(AudioClock::time_point now) {
  if (!running_ || now - lastSound_ < timing_.linger || mixer_.sounding()) return false;
  running_ = false;
  return true;
}

bool MixerPacer::ranDry(AudioClock::time_point now) {
  // A dry report within kDrySpell of the last spell's start belongs to that spell and counts for
  // nothing.
  if (!drySpells_.empty() && now - drySpells_.back() < kDrySpell) return false;
  timingDebug("the sound stream ran dry: what it read meanwhile was silence");
  drySpells_.push_back(now);
  while (now - drySpells_.front() >= kRunsDryAgain) drySpells_.pop_front();
  // Spells at 0 s and 0.5 s leave two in the deque and lengthen the fill; with spells at 0 s and
  // 1.2 s the first has been dropped.
  if (drySpells_.size() < kDrySpellsToLengthen) return false;
  drySpells_.clear();
  lengthenFill();
  return true;
}

void MixerPacer::lengthenFill() {
  fill_ = std::min(timing_.maxFill, fill_ + kFillStep);
  timingDebug("the sound stream keeps running dry: it is filled " + std::to_string(ms(fill_)) +
              " ms ahead from now on");
}

// The rhythm and the cues placed stay: only where the frames are heard has changed.
void MixerPacer::refill(AudioClock::time_point now) {
  // The rate is forgotten before startRun, so the new line runs at the nominal rate, not the old
  // stream's measured one.
  server_.forgetRate();
  follow(server_.startRun(now, mixer_.framesWritten()));
}

void MixerPacer::serverRead(AudioClock::time_point at, int64_t unread, AudioClock::time_point now) {
  if (!running_) return;
  // A negative `unread` gives a frame past the end of what was written.
  const double read = static_cast<double>(mixer_.framesWritten() - unread);
  if (const auto line = server_.report(at, read, now)) follow(*line);
}

void MixerPacer::follow(const ClockLine& line) {
  mixer_.followClock(line.at, line.frame, line.rate);
}

}  // namespace qkv
