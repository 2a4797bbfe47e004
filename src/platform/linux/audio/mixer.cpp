#include "platform/linux/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/timing_debug.h"

namespace qkv {
namespace {

// Wide enough for nanoseconds times millionths of a frame a second over any span of a clock.
__extension__ using Wide = __int128;

// floor(a / b) for b > 0, also where a is negative.
template <class Int>
Int floorDiv(Int a, Int b) {
  const Int q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

constexpr int64_t kNanos = 1'000'000'000;
constexpr int64_t kMillionths = 1'000'000;

// A single cue (a key's answer, a timer's cue) that sounds this many frames (5 ms) later than its
// frame is named on the debug output; below that, it is the ordinary wake-up of the sound thread.
constexpr int64_t kKeyAnswerNoted = kMixRate / 200;

}  // namespace

void Mixer::playCue(std::shared_ptr<const AudioClip> clip, AudioClock::time_point requested,
                    bool rhythm, CueGroup group) {
  enqueueCue(std::move(clip), requested, rhythm, group);
}

void Mixer::playCue(std::shared_ptr<const AudioClip> clip) {
  enqueueCue(std::move(clip), std::nullopt, false, 0);
}

void Mixer::enqueueCue(std::shared_ptr<const AudioClip> clip,
                       std::optional<AudioClock::time_point> requested, bool rhythm,
                       CueGroup group) {
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    // Silence asked for while nothing sounds changes nothing, and must not start the output.
    if (!clip && !cueSounding() && waiting_.empty()) return;
    waiting_.push_back({std::move(clip), requested, rhythm, group, std::nullopt, 0, std::nullopt});
    wake = wake_;
  }
  if (wake) (*wake)();
}

void Mixer::withdraw(CueGroup group, AudioClock::time_point from) {
  if (group == 0) return;
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    const int64_t cut = clockTime_ ? frameFor(from) : rendered_;
    const auto unheard = [&](int64_t start) { return start >= cut; };
    const size_t waited = waiting_.size();
    std::erase_if(waiting_, [&](const WaitingCue& cue) {
      return cue.group == group && (!cue.start || unheard(*cue.start));
    });
    std::optional<int64_t> first;
    std::erase_if(timeline_, [&](const PlacedCue& cue) {
      if (cue.group != group || !unheard(cue.start)) return false;
      if (!first) first = cue.start;
      return true;
    });
    if (first) rewriteFrom(*first);
    lastRhythmStep_.reset();
    if (first || waiting_.size() != waited) wake = wake_;
  }
  if (wake) (*wake)();
}

bool Mixer::cueSounding() const {
  if (timeline_.empty() || !timeline_.back().clip) return false;
  const PlacedCue& voice = timeline_.back();
  return voice.start + static_cast<int64_t>(voice.clip->frames()) > rendered_;
}

bool Mixer::cuePlaying() const {
  std::lock_guard lock(mutex_);
  return cueSounding() ||
         std::any_of(waiting_.begin(), waiting_.end(), [](const auto& c) { return c.clip; });
}

void Mixer::queueSpeech(std::vector<float> mono) {
  if (mono.empty()) return;
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    speechQueued_ += mono.size();
    speech_.push_back(std::move(mono));
    wake = wake_;
  }
  if (wake) (*wake)();
}

void Mixer::clearSpeech() {
  std::lock_guard lock(mutex_);
  speech_.clear();
  speechPosition_ = 0;
  speechQueued_ = 0;
}

void Mixer::setSpeechPaused(bool paused) {
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    speechPaused_ = paused;
    if (!paused && speechQueued_ > 0) wake = wake_;
  }
  if (wake) (*wake)();
}

size_t Mixer::speechFramesQueued() const {
  std::lock_guard lock(mutex_);
  return speechQueued_;
}

// Changes from `frame` on replace whatever was to change there or later: the newest request wins.
void Mixer::changeGainsFrom(int64_t frame, double left, double right) {
  std::erase_if(gains_, [&](const GainChange& c) { return c.frame >= frame; });
  gains_.push_back({frame, static_cast<float>(std::clamp(left, 0.0, 1.0)),
                    static_cast<float>(std::clamp(right, 0.0, 1.0))});
}

void Mixer::setGains(double left, double right) {
  std::lock_guard lock(mutex_);
  changeGainsFrom(rendered_, left, right);
}

void Mixer::setGains(double left, double right, AudioClock::time_point requested, bool rhythm) {
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    waitingGains_.push_back({requested, rhythm, left, right});
    wake = wake_;
  }
  if (wake) (*wake)();
}

// Gains asked for while the output rested go on the clock it starts with, as cues do; a change for
// a frame heard already takes effect from the first one not heard.
void Mixer::placeWaitingGains(int64_t earliest) {
  for (const WaitingGains& change : waitingGains_) {
    const int64_t frame =
        clockTime_ ? std::max(earliest,
                              frameFor(change.requested + (change.rhythm ? rhythmLead_ : keyLead_)))
                   : rendered_;
    changeGainsFrom(frame, change.left, change.right);
    rewriteFrom(frame);
  }
  waitingGains_.clear();
}

void Mixer::startClock(AudioClock::time_point heard, double rate) {
  std::lock_guard lock(mutex_);
  setClock(heard, static_cast<double>(rendered_), rate);
  runStart_ = rendered_;
  lastRhythmStep_.reset();
  rewriteFrom_.reset();
  unplaceWaitingCues();
}

void Mixer::followClock(AudioClock::time_point at, double frame, double rate) {
  std::lock_guard lock(mutex_);
  setClock(at, frame, rate);
  unplaceWaitingCues();
}

// The clock counts from a whole frame: a fraction of one moves the moment it is due instead.
void Mixer::setClock(AudioClock::time_point at, double frame, double rate) {
  clockRate_ = std::llround(rate * kMillionths);
  const double whole = std::floor(frame);
  clockFrame_ = static_cast<int64_t>(whole);
  clockTime_ = at - std::chrono::nanoseconds(std::llround((frame - whole) / rate * kNanos));
}

int64_t Mixer::framesWritten() const {
  std::lock_guard lock(mutex_);
  return rendered_;
}

void Mixer::setLeads(AudioClock::duration key, AudioClock::duration rhythm) {
  std::lock_guard lock(mutex_);
  keyLead_ = key;
  rhythmLead_ = rhythm;
}

AudioClock::duration Mixer::keyLead() const {
  std::lock_guard lock(mutex_);
  return keyLead_;
}

AudioClock::duration Mixer::rhythmLead() const {
  std::lock_guard lock(mutex_);
  return rhythmLead_;
}

void Mixer::unplaceWaitingCues() {
  for (auto& cue : waiting_) {
    cue.target.reset();
    cue.start.reset();
  }
}

size_t Mixer::framesDue(AudioClock::time_point t) const {
  std::lock_guard lock(mutex_);
  if (!clockTime_) return 0;
  return static_cast<size_t>(std::max<int64_t>(0, frameFor(t) - rendered_));
}

size_t Mixer::framesAhead(AudioClock::time_point t) const {
  std::lock_guard lock(mutex_);
  if (!clockTime_) return 0;
  return static_cast<size_t>(std::max<int64_t>(0, rendered_ - frameFor(t)));
}

bool Mixer::sounding() const {
  std::lock_guard lock(mutex_);
  return cueSounding() || !waiting_.empty() || (!speechPaused_ && speechQueued_ > 0);
}

void Mixer::setWakeHandler(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = wake ? std::make_shared<const std::function<void()>>(std::move(wake)) : nullptr;
}

// In whole nanoseconds and millionths of a frame, so that a request exactly on a frame's moment
// lands on that frame.
int64_t Mixer::frameFor(AudioClock::time_point t) const {
  const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t - *clockTime_).count();
  return clockFrame_ +
         static_cast<int64_t>(floorDiv(Wide{ns} * clockRate_, Wide{kNanos} * kMillionths));
}

// A cue is placed when render() first sees it, so that one asked for while the output rested is
// placed on the clock the output starts with. It starts on the frame its request calls for, or,
// where that is heard already, on the first one still unheard (`earliest`), whatever other cue
// waits: the timeline is ordered by frame, and each cue ends the one before it there. Only where
// a cue came late does the next one keep its distance of requests to it, so the late one is heard
// and not replaced unheard; a single cue keeps that distance to a late single cue alone, never to
// a rhythm's step, whose moves and waits are no business of a key's answer.
void Mixer::placeWaitingCues(int64_t earliest) {
  const WaitingCue* previous = nullptr;
  for (auto& cue : waiting_) {
    if (!cue.start) {
      cue.target = targetOf(cue, earliest);
      int64_t start = std::max(*cue.target, earliest);
      // The distance of the requests themselves: a late first step of a rhythm moves the steps
      // after it, and a cue before it that did not move (the key that began the rhythm) already
      // carries that lateness in its own start.
      if (previous && *previous->start > *previous->target && (cue.rhythm || !previous->rhythm))
        start = std::max(start, *previous->start + (*cue.target - cue.moved) -
                                    (*previous->target - previous->moved));
      cue.start = start;
      if (start > *cue.target + (cue.rhythm ? 0 : kKeyAnswerNoted)) noteLateCue(cue, earliest);
    }
    previous = &cue;
  }
}

int64_t Mixer::targetOf(WaitingCue& cue, int64_t earliest) {
  cue.moved = 0;
  if (!cue.requested || !clockTime_) return rendered_;
  if (!cue.rhythm) return frameFor(*cue.requested + keyLead_);
  const int64_t due = frameFor(*cue.requested + rhythmLead_);
  if (!lastRhythmStep_ || *cue.requested - *lastRhythmStep_ >= kRhythmBreak)
    rhythmMove_ = std::max<int64_t>(0, earliest - due);
  lastRhythmStep_ = *cue.requested;
  cue.moved = rhythmMove_;
  return due + rhythmMove_;
}

// For the debug output: a step of a rhythm or a single cue that sounds later than its frame,
// and why, with the sound thread's own account when it came too late for the frame.
void Mixer::noteLateCue(const WaitingCue& cue, int64_t earliest) const {
  if (!timingDebugOn()) return;
  const auto ms = [](int64_t frames) { return std::to_string(frames * 1000.0 / kMixRate); };
  const int64_t late = *cue.start - *cue.target;
  const char* what = cue.rhythm ? "a step of a rhythm" : "a single cue";
  timingDebug(*cue.target < earliest
                  ? std::string("late cue: ") + what + " came " + ms(earliest - *cue.target) +
                        " ms too late for its frame, which was heard already; it sounds " +
                        ms(late) + " ms late" + threadAccountSinceWaiting()
                  : std::string("late cue: ") + what + " sounds " + ms(late) +
                        " ms late, at its distance to a late cue before it");
}

void Mixer::rewriteFrom(int64_t frame) {
  if (frame >= rendered_) return;
  rewriteFrom_ = rewriteFrom_ ? std::min(*rewriteFrom_, frame) : frame;
}

void Mixer::renderCues(std::span<float> out, int64_t from, int64_t end) {
  // The placed cues that begin before `end` join the timeline at their frames; a cue on the same
  // frame as one there comes after it, and so ends it.
  for (auto cue = waiting_.begin(); cue != waiting_.end();) {
    if (!cue->start || *cue->start >= end) {
      ++cue;
      continue;
    }
    const auto at =
        std::upper_bound(timeline_.begin(), timeline_.end(), *cue->start,
                         [](int64_t frame, const PlacedCue& c) { return frame < c.start; });
    timeline_.insert(at, {*cue->start, std::move(cue->clip), cue->group});
    cue = waiting_.erase(cue);
  }
  // The cue that plays at `from`: the last that began at or before it.
  auto voice = std::upper_bound(timeline_.begin(), timeline_.end(), from,
                                [](int64_t frame, const PlacedCue& c) { return frame < c.start; });
  int64_t frame = from;
  while (frame < end) {
    const auto next = voice;
    const int64_t until = next == timeline_.end() ? end : std::min(end, next->start);
    if (voice != timeline_.begin()) {
      const PlacedCue& cue = *std::prev(voice);
      if (cue.clip) {
        const int64_t position = frame - cue.start;
        const int64_t count =
            std::min(until - frame, static_cast<int64_t>(cue.clip->frames()) - position);
        if (count > 0)
          std::copy_n(cue.clip->samples.begin() + position * kMixChannels, count * kMixChannels,
                      out.begin() + (frame - from) * kMixChannels);
      }
    }
    frame = until;
    if (next != timeline_.end()) voice = std::next(next);
  }
}

// Kept for mixing again: a frame without speech is kept as silence.
void Mixer::renderSpeech(std::span<float> out) {
  const size_t frames = out.size() / kMixChannels;
  const auto keep = [this](size_t frame, float sample) {
    recentSpeech_[static_cast<size_t>(rendered_ + static_cast<int64_t>(frame)) % kMostUnheard] =
        sample;
  };
  size_t frame = 0;
  while (!speechPaused_ && frame < frames && !speech_.empty()) {
    const auto& block = speech_.front();
    const size_t count = std::min(frames - frame, block.size() - speechPosition_);
    for (size_t i = 0; i < count; ++i) {
      const float sample = block[speechPosition_ + i];
      out[(frame + i) * 2] += sample;
      out[(frame + i) * 2 + 1] += sample;
      keep(frame + i, sample);
    }
    frame += count;
    speechPosition_ += count;
    speechQueued_ -= count;
    if (speechPosition_ == block.size()) {
      speech_.pop_front();
      speechPosition_ = 0;
    }
  }
  for (; frame < frames; ++frame) keep(frame, 0.0f);
}

void Mixer::replaySpeech(std::span<float> out, int64_t from) {
  const size_t frames = out.size() / kMixChannels;
  for (size_t frame = 0; frame < frames; ++frame) {
    const float sample =
        recentSpeech_[static_cast<size_t>(from + static_cast<int64_t>(frame)) % kMostUnheard];
    out[frame * 2] += sample;
    out[frame * 2 + 1] += sample;
  }
}

void Mixer::applyGains(std::span<float> out, int64_t from) const {
  auto change =
      std::upper_bound(gains_.begin(), gains_.end(), from,
                       [](int64_t frame, const GainChange& c) { return frame < c.frame; });
  --change;  // the first change holds from the start, so one always does
  const size_t frames = out.size() / kMixChannels;
  for (size_t i = 0; i < frames; ++i) {
    const int64_t frame = from + static_cast<int64_t>(i);
    while (std::next(change) != gains_.end() && std::next(change)->frame <= frame) ++change;
    out[i * 2] = std::clamp(out[i * 2] * change->left, -1.0f, 1.0f);
    out[i * 2 + 1] = std::clamp(out[i * 2 + 1] * change->right, -1.0f, 1.0f);
  }
}

void Mixer::renderSpan(std::span<float> out, int64_t from, size_t frames) {
  const int64_t end = rendered_ + static_cast<int64_t>(frames);
  const auto back = static_cast<size_t>(rendered_ - from);
  std::fill(out.begin(), out.end(), 0.0f);
  renderCues(out, from, end);
  replaySpeech(out.first(back * kMixChannels), from);
  renderSpeech(out.subspan(back * kMixChannels));
  applyGains(out, from);
  rendered_ = end;
  forgetHeard();
}

// A frame further back than kMostUnheard is never written again: the cue that played there and
// the gains in force there are all that is kept of it.
void Mixer::forgetHeard() {
  const int64_t oldest = rendered_ - static_cast<int64_t>(kMostUnheard);
  while (timeline_.size() > 1 && timeline_[1].start <= oldest) timeline_.pop_front();
  if (timeline_.size() == 1 && !cueSounding() && timeline_.front().start <= oldest) {
    const PlacedCue& last = timeline_.front();
    if (!last.clip || last.start + static_cast<int64_t>(last.clip->frames()) <= oldest)
      timeline_.pop_front();
  }
  while (gains_.size() > 1 && gains_[1].frame <= oldest) gains_.pop_front();
}

void Mixer::render(std::span<float> out) {
  std::lock_guard lock(mutex_);
  placeWaitingCues(rendered_);
  placeWaitingGains(rendered_);
  // An output that never writes a frame twice cannot write one again either.
  rewriteFrom_.reset();
  renderSpan(out, rendered_, out.size() / kMixChannels);
}

size_t Mixer::renderOver(std::vector<float>& out, size_t frames, size_t unheard) {
  std::lock_guard lock(mutex_);
  const int64_t reach = static_cast<int64_t>(std::min(unheard, kMostUnheard));
  const int64_t earliest = std::max(rendered_ - reach, runStart_);
  placeWaitingCues(earliest);
  placeWaitingGains(earliest);
  for (const auto& cue : waiting_)
    if (cue.start) rewriteFrom(*cue.start);
  int64_t from = rendered_;
  if (rewriteFrom_) from = std::min(rendered_, std::max(*rewriteFrom_, earliest));
  rewriteFrom_.reset();
  const auto back = static_cast<size_t>(rendered_ - from);
  out.assign((back + frames) * kMixChannels, 0.0f);
  renderSpan(out, from, frames);
  return back;
}

std::vector<float> Mixer::render(size_t frames) {
  std::vector<float> out(frames * kMixChannels);
  render(out);
  return out;
}

}  // namespace qkv
