#include "tones.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

constexpr int64_t kGapFrames = 44100 * 3 / 1000;
constexpr int64_t kHoleFrames = 44100 / 1000;
// How much of a cue must stand as its file holds it to be found: 3 ms, less than any cue is left
// to sound before the next one cuts it. The sound server's 16-bit samples differ from the clip's
// by far less than the tolerance, a clip a frame off or of another pitch by far more. A channel
// volume scales it; at least one channel must sound.
constexpr int64_t kCueMatchFrames = 128;
constexpr float kCueTolerance = 2e-3f;
constexpr float kLeastGain = 0.05f;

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

namespace {

// Whether the frames of `clip` from `first` on, `count` of them, stand in `samples` from frame
// `at` on, each channel scaled by a gain of its own (the channel volumes).
bool standsScaled(const std::vector<float>& samples, int64_t at, const std::vector<float>& clip,
                  int64_t first, int64_t count) {
  float loudest = 0;
  for (int channel = 0; channel < 2; ++channel) {
    double both = 0, clipOnly = 0;
    for (int64_t i = first; i < first + count; ++i) {
      const double c = clip[static_cast<size_t>(2 * i + channel)];
      both += samples[static_cast<size_t>(2 * (at + i) + channel)] * c;
      clipOnly += c * c;
    }
    const auto gain = static_cast<float>(clipOnly > 0 ? both / clipOnly : 0);
    loudest = std::max(loudest, gain);
    for (int64_t i = first; i < first + count; ++i) {
      const float expected = gain * clip[static_cast<size_t>(2 * i + channel)];
      if (std::fabs(samples[static_cast<size_t>(2 * (at + i) + channel)] - expected) >
          kCueTolerance)
        return false;
    }
  }
  return loudest >= kLeastGain;
}

}  // namespace

int64_t findCue(const std::vector<float>& samples, const std::vector<float>& clip, int64_t from,
                int64_t to, float threshold) {
  const auto clipFrames = static_cast<int64_t>(clip.size() / 2);
  int64_t loud = 0;
  while (loud < clipFrames && std::fabs(clip[2 * loud]) < threshold &&
         std::fabs(clip[2 * loud + 1]) < threshold)
    ++loud;
  const int64_t match = std::min(kCueMatchFrames, clipFrames - loud);
  const auto frames = static_cast<int64_t>(samples.size() / 2);
  if (match <= 0) return -1;
  for (int64_t start = std::max<int64_t>(from, 0); start < to; ++start) {
    if (start + loud + match > frames) return -1;
    if (standsScaled(samples, start, clip, loud, match)) return start;
  }
  return -1;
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
