#include "tones.h"

#include <cmath>

namespace bench {
namespace {

constexpr int64_t kGapFrames = 44100 * 3 / 1000;
constexpr int64_t kHoleFrames = 44100 / 1000;

}  // namespace

std::vector<Tone> findTones(const std::vector<float>& samples, float threshold) {
  std::vector<Tone> tones;
  bool inTone = false;
  int64_t lastLoud = 0;
  const auto frames = static_cast<int64_t>(samples.size() / 2);
  for (int64_t f = 0; f < frames; ++f) {
    const bool loud =
        std::fabs(samples[2 * f]) >= threshold || std::fabs(samples[2 * f + 1]) >= threshold;
    if (loud) {
      if (!inTone) {
        tones.push_back({f, f + 1, 0});
        inTone = true;
      } else if (f - lastLoud - 1 > kHoleFrames) {
        ++tones.back().holes;
      }
      lastLoud = f;
      tones.back().end = f + 1;
    } else if (inTone && f - lastLoud > kGapFrames) {
      inTone = false;
    }
  }
  return tones;
}

double channelLevel(const std::vector<float>& samples, const Tone& tone, int channel) {
  double sum = 0;
  for (int64_t f = tone.onset; f < tone.end; ++f) {
    const double s = samples[static_cast<size_t>(2 * f + channel)];
    sum += s * s;
  }
  return tone.end > tone.onset ? std::sqrt(sum / static_cast<double>(tone.end - tone.onset)) : 0;
}

}  // namespace bench
