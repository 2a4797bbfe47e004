#include "platform/linux/audio/mixer.h"

#include <algorithm>
#include <string>

#include "runtime/timing_debug.h"

namespace qkv {
namespace {

// floor(a / b) for b > 0, also where a is negative.
int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A key's answer that sounds this many frames (5 ms) later than its frame is named on the debug
// output; below that, it is the ordinary wake-up of the sound thread.
constexpr int64_t kKeyAnswerNoted = kMixRate / 200;

}  // namespace

void Mixer::playCue(std::shared_ptr<const AudioClip> clip, AudioClock::time_point requested,
                    bool rhythm) {
  enqueueCue(std::move(clip), requested, rhythm);
}

void Mixer::playCue(std::shared_ptr<const AudioClip> clip) {
  enqueueCue(std::move(clip), std::nullopt, false);
}

void Mixer::enqueueCue(std::shared_ptr<const AudioClip> clip,
                       std::optional<AudioClock::time_point> requested, bool rhythm) {
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    // Silence asked for while nothing sounds changes nothing, and must not start the output.
    if (!clip && !cue_ && waiting_.empty()) return;
    waiting_.push_back({std::move(clip), requested, rhythm, std::nullopt, 0, std::nullopt});
    wake = wake_;
  }
  if (wake) (*wake)();
}

bool Mixer::cuePlaying() const {
  std::lock_guard lock(mutex_);
  return (cue_ && cuePosition_ < cue_->frames()) ||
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

void Mixer::setGains(double left, double right) {
  std::lock_guard lock(mutex_);
  leftGain_ = static_cast<float>(std::clamp(left, 0.0, 1.0));
  rightGain_ = static_cast<float>(std::clamp(right, 0.0, 1.0));
}

void Mixer::startClock(AudioClock::time_point heard) {
  std::lock_guard lock(mutex_);
  clockTime_ = heard;
  clockFrame_ = rendered_;
  lastRhythmStep_.reset();
  unplaceWaitingCues();
}

void Mixer::setLeads(AudioClock::duration key, AudioClock::duration rhythm) {
  std::lock_guard lock(mutex_);
  keyLead_ = key;
  rhythmLead_ = rhythm;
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
  return (cue_ && cuePosition_ < cue_->frames()) || !waiting_.empty() ||
         (!speechPaused_ && speechQueued_ > 0);
}

void Mixer::setWakeHandler(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = wake ? std::make_shared<const std::function<void()>>(std::move(wake)) : nullptr;
}

// In whole nanoseconds, split into seconds and the rest, so that the product never overflows and
// a request exactly on a frame's moment lands on that frame.
int64_t Mixer::frameFor(AudioClock::time_point t) const {
  const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t - *clockTime_).count();
  constexpr int64_t kNanos = 1'000'000'000;
  const int64_t seconds = floorDiv(ns, kNanos);
  const int64_t rest = ns - seconds * kNanos;
  return clockFrame_ + seconds * kMixRate + rest * kMixRate / kNanos;
}

// A cue is placed when render() first sees it, so that one asked for while the output rested is
// placed on the clock the output starts with. A cue behind the frames already written starts
// with the next one, or on its own where that is still unheard (`earliest`), but never in front
// of a cue that began after it was due; a cue behind one that is still waiting follows that one
// at the distance of their requests, so it never takes the earlier one's place before that was
// heard.
void Mixer::placeWaitingCues(int64_t earliest) {
  const WaitingCue* previous = nullptr;
  for (auto& cue : waiting_) {
    if (!cue.start) {
      cue.target = targetOf(cue, earliest);
      const int64_t first = *cue.target < cueStart_ ? rendered_ : std::max(earliest, cueStart_);
      int64_t start = std::max(*cue.target, std::min(first, rendered_));
      // The distance of the requests themselves: a late first step of a rhythm moves the steps
      // after it, and a cue before it that did not move (the key that began the rhythm) already
      // carries that lateness in its own start.
      if (previous)
        start =
            std::max(start, *previous->start +
                                std::max<int64_t>(0, (*cue.target - cue.moved) -
                                                         (*previous->target - previous->moved)));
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

// For the debug output: a step of a rhythm or a key's answer that sounds later than its frame,
// and why, with the sound thread's own account when it came too late for the frame.
void Mixer::noteLateCue(const WaitingCue& cue, int64_t earliest) const {
  if (!timingDebugOn()) return;
  const auto ms = [](int64_t frames) { return std::to_string(frames * 1000.0 / kMixRate); };
  const int64_t late = *cue.start - *cue.target;
  const char* what = cue.rhythm ? "a step of a rhythm" : "a key's answer";
  timingDebug(*cue.target < earliest
                  ? std::string("late cue: ") + what + " came " + ms(earliest - *cue.target) +
                        " ms too late for its frame, which was heard already; it sounds " +
                        ms(late) + " ms late" + threadAccountSinceWaiting()
                  : std::string("late cue: ") + what + " waits " + ms(late) +
                        " ms for the cue before it to begin");
}

void Mixer::renderCue(std::span<float> out) {
  const auto frames = static_cast<int64_t>(out.size() / kMixChannels);
  int64_t frame = 0;
  for (;;) {
    int64_t until = frames;
    const bool next = !waiting_.empty() && *waiting_.front().start - rendered_ < frames;
    if (next) until = std::max(frame, *waiting_.front().start - rendered_);
    if (cue_) {
      const auto count =
          std::min<int64_t>(until - frame, static_cast<int64_t>(cue_->frames() - cuePosition_));
      std::copy_n(cue_->samples.begin() + static_cast<std::ptrdiff_t>(cuePosition_ * kMixChannels),
                  count * kMixChannels, out.begin() + frame * kMixChannels);
      cuePosition_ += static_cast<size_t>(count);
      if (cuePosition_ >= cue_->frames()) cue_.reset();
    }
    frame = until;
    if (!next) return;
    cue_ = std::move(waiting_.front().clip);
    cuePosition_ = 0;
    cueStart_ = rendered_ + frame;
    waiting_.pop_front();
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

void Mixer::replaySpeech(std::span<float> out) {
  const size_t frames = out.size() / kMixChannels;
  for (size_t frame = 0; frame < frames; ++frame) {
    const float sample =
        recentSpeech_[static_cast<size_t>(rendered_ + static_cast<int64_t>(frame)) % kMostUnheard];
    out[frame * 2] += sample;
    out[frame * 2 + 1] += sample;
  }
}

void Mixer::applyGains(std::span<float> out) const {
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    out[i] = std::clamp(out[i] * leftGain_, -1.0f, 1.0f);
    out[i + 1] = std::clamp(out[i + 1] * rightGain_, -1.0f, 1.0f);
  }
}

void Mixer::render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard lock(mutex_);
  placeWaitingCues(rendered_);
  renderCue(out);
  renderSpeech(out);
  applyGains(out);
  rendered_ += static_cast<int64_t>(out.size() / kMixChannels);
}

// The frames mixed again hold the late cue from its frame on, in place of the cue that played
// there, over the speech they held before.
size_t Mixer::renderOver(std::vector<float>& out, size_t frames, size_t unheard) {
  std::lock_guard lock(mutex_);
  const int64_t reach = static_cast<int64_t>(std::min(unheard, kMostUnheard));
  placeWaitingCues(std::max(rendered_ - reach, clockFrame_));
  const auto back = static_cast<size_t>(
      waiting_.empty() ? 0 : std::max<int64_t>(0, rendered_ - *waiting_.front().start));
  out.assign((back + frames) * kMixChannels, 0.0f);
  if (back > 0) {
    const std::span<float> again(out.data(), back * kMixChannels);
    rendered_ -= static_cast<int64_t>(back);
    cue_.reset();
    renderCue(again);
    replaySpeech(again);
    applyGains(again);
    rendered_ += static_cast<int64_t>(back);
  }
  const std::span<float> fresh(out.data() + back * kMixChannels, frames * kMixChannels);
  renderCue(fresh);
  renderSpeech(fresh);
  applyGains(fresh);
  rendered_ += static_cast<int64_t>(frames);
  return back;
}

std::vector<float> Mixer::render(size_t frames) {
  std::vector<float> out(frames * kMixChannels);
  render(out);
  return out;
}

}  // namespace qkv
