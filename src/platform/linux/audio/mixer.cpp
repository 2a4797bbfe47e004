#include "platform/linux/audio/mixer.h"

#include <algorithm>

namespace qkv {

void Mixer::playCue(std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  cue_ = std::move(clip);
  cuePosition_ = 0;
}

bool Mixer::cuePlaying() const {
  std::lock_guard lock(mutex_);
  return cue_ && cuePosition_ < cue_->frames();
}

void Mixer::queueSpeech(std::vector<float> mono) {
  if (mono.empty()) return;
  std::lock_guard lock(mutex_);
  speechQueued_ += mono.size();
  speech_.push_back(std::move(mono));
}

void Mixer::clearSpeech() {
  std::lock_guard lock(mutex_);
  speech_.clear();
  speechPosition_ = 0;
  speechQueued_ = 0;
}

void Mixer::setSpeechPaused(bool paused) {
  std::lock_guard lock(mutex_);
  speechPaused_ = paused;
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

void Mixer::render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const size_t frames = out.size() / kMixChannels;
  std::lock_guard lock(mutex_);

  if (cue_) {
    const size_t count = std::min(frames, cue_->frames() - cuePosition_);
    std::copy_n(cue_->samples.begin() + static_cast<std::ptrdiff_t>(cuePosition_ * kMixChannels),
                count * kMixChannels, out.begin());
    cuePosition_ += count;
    if (cuePosition_ >= cue_->frames()) cue_.reset();
  }

  for (size_t frame = 0; !speechPaused_ && frame < frames && !speech_.empty();) {
    const auto& block = speech_.front();
    const size_t count = std::min(frames - frame, block.size() - speechPosition_);
    for (size_t i = 0; i < count; ++i) {
      const float sample = block[speechPosition_ + i];
      out[(frame + i) * 2] += sample;
      out[(frame + i) * 2 + 1] += sample;
    }
    frame += count;
    speechPosition_ += count;
    speechQueued_ -= count;
    if (speechPosition_ == block.size()) {
      speech_.pop_front();
      speechPosition_ = 0;
    }
  }

  for (size_t frame = 0; frame < frames; ++frame) {
    out[frame * 2] = std::clamp(out[frame * 2] * leftGain_, -1.0f, 1.0f);
    out[frame * 2 + 1] = std::clamp(out[frame * 2 + 1] * rightGain_, -1.0f, 1.0f);
  }
}

std::vector<float> Mixer::render(size_t frames) {
  std::vector<float> out(frames * kMixChannels);
  render(out);
  return out;
}

}  // namespace qkv
