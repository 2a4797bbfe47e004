#include "platform/linux/audio/linear_resampler.h"

namespace qkv {

LinearResampler::LinearResampler(int fromRate, int toRate, int channels)
    : fromRate_(fromRate), toRate_(toRate), channels_(channels), last_(channels, 0.0f) {}

// Output frame k lies at input position k * from / to; integer arithmetic keeps long streams
// exact, so a stream resampled in pieces equals the same stream resampled at once.
void LinearResampler::emitUpTo(int64_t lastAvailable, std::span<const float> in,
                               std::vector<float>& out) {
  for (;;) {
    const int64_t scaled = nextOutput_ * fromRate_;
    const int64_t index = scaled / toRate_;
    const int64_t remainder = scaled % toRate_;
    if (index > lastAvailable || (remainder != 0 && index + 1 > lastAvailable)) return;
    const float fraction = static_cast<float>(remainder) / static_cast<float>(toRate_);
    for (int c = 0; c < channels_; ++c) {
      const float a = sampleAt(index, c, in);
      const float b = remainder == 0 ? a : sampleAt(index + 1, c, in);
      out.push_back(a + (b - a) * fraction);
    }
    ++nextOutput_;
  }
}

float LinearResampler::sampleAt(int64_t frame, int channel, std::span<const float> in) const {
  if (frame < blockStart_) return last_[channel];
  return in[static_cast<size_t>((frame - blockStart_) * channels_ + channel)];
}

void LinearResampler::process(std::span<const float> in, std::vector<float>& out) {
  const int64_t frames = static_cast<int64_t>(in.size()) / channels_;
  if (frames == 0 || finished_) return;
  emitUpTo(blockStart_ + frames - 1, in, out);
  for (int c = 0; c < channels_; ++c)
    last_[c] = in[static_cast<size_t>((frames - 1) * channels_ + c)];
  blockStart_ += frames;
}

void LinearResampler::finish(std::vector<float>& out) {
  // Positions between the last frame and the one that never came hold the last frame, so the
  // stream keeps its length instead of losing its final fraction of a frame.
  if (finished_ || blockStart_ == 0) return;
  finished_ = true;
  const int64_t lastFrame = blockStart_ - 1;
  while ((nextOutput_ * fromRate_) / toRate_ <= lastFrame) {
    for (int c = 0; c < channels_; ++c) out.push_back(last_[c]);
    ++nextOutput_;
  }
}

std::vector<float> LinearResampler::convert(std::span<const float> in, int fromRate, int toRate,
                                            int channels) {
  if (fromRate == toRate) return {in.begin(), in.end()};
  LinearResampler resampler(fromRate, toRate, channels);
  std::vector<float> out;
  out.reserve(in.size() / static_cast<size_t>(fromRate) * static_cast<size_t>(toRate) + 16);
  resampler.process(in, out);
  resampler.finish(out);
  return out;
}

}  // namespace qkv
