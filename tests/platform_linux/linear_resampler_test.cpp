/*
 * Checks LinearResampler in two ways: the static convert against exact interpolated values and
 * against the sound's duration at several rate pairs, and a streaming instance fed in blocks of 1,
 * 7 and 256 frames. After finish, the streamed output must match convert's output sample for
 * sample.
 */
#include "platform/linux/audio/linear_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace qkv {
namespace {

std::vector<float> ramp(size_t frames, int channels) {
  std::vector<float> out(frames * static_cast<size_t>(channels));
  // Each sample gets its own value, i/1000, so a repeated, skipped or channel-swapped sample
  // changes the output.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(i) / 1000.0f;
  return out;
}

TEST(LinearResampler, DoublingTheRateInterpolatesMidpoints) {
  const std::vector<float> in = {0.0f, 1.0f, 0.5f};
  // Three frames at double rate give six, at positions 0, 0.5, 1, 1.5, 2 and 2.5: 0, (0+1)/2, 1,
  // (1+0.5)/2, 0.5, and 0.5 again past the last frame.
  EXPECT_EQ(LinearResampler::convert(in, 22050, 44100, 1),
            (std::vector<float>{0.0f, 0.5f, 1.0f, 0.75f, 0.5f, 0.5f}));
}

TEST(LinearResampler, KeepsTheDurationAcrossRates) {
  struct Case {
    int from, to, channels;
  };
  for (const auto& c : {Case{22050, 44100, 1}, Case{48000, 44100, 2}, Case{8000, 44100, 2},
                        Case{44100, 44100, 2}}) {
    const size_t inFrames = static_cast<size_t>(c.from) / 10;  // 0.1 s
    const auto out = LinearResampler::convert(ramp(inFrames, c.channels), c.from, c.to, c.channels);
    const double seconds = static_cast<double>(out.size() / c.channels) / c.to;
    // Two output frames of slack allow for rounding at each end.
    EXPECT_NEAR(seconds, 0.1, 2.0 / c.to) << c.from << " -> " << c.to;
  }
}

TEST(LinearResampler, StreamInPiecesEqualsWholeSound) {
  // Speech arrives in blocks of any size; the joins must not click or drift.
  const auto in = ramp(1001, 2);
  const auto whole = LinearResampler::convert(in, 22050, 44100, 2);
  for (size_t block : {1u, 7u, 256u}) {
    LinearResampler resampler(22050, 44100, 2);
    std::vector<float> pieces;
    // The input is interleaved stereo, so each step covers `block` frames; the last block may be
    // shorter.
    for (size_t start = 0; start < in.size(); start += block * 2) {
      const size_t end = std::min(in.size(), start + block * 2);
      resampler.process(std::span<const float>(in).subspan(start, end - start), pieces);
    }
    // finish is called once, after the last block and before the output is compared with the
    // one-shot conversion.
    resampler.finish(pieces);
    ASSERT_EQ(pieces.size(), whole.size()) << "block " << block;
    for (size_t i = 0; i < whole.size(); ++i) ASSERT_FLOAT_EQ(pieces[i], whole[i]) << i;
  }
}

}  // namespace
}  // namespace qkv
