#include "tones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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
// A sound server that took more of what was written than the output allows for (a busy machine
// makes it take more) plays a cue written over those frames from a later part of it: up to this
// much of its beginning, looked for in these steps.
constexpr int64_t kMostCut = 44100 * 20 / 1000;
constexpr int64_t kCutStep = 44100 / 2000;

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

// The gain of each channel with which the frames of `clip` from `first` on, `count` of them, stand
// in `samples` from frame `at` on; none where they do not stand there.
std::optional<std::array<float, 2>> gainsAt(const std::vector<float>& samples, int64_t at,
                                            const std::vector<float>& clip, int64_t first,
                                            int64_t count) {
  std::array<float, 2> gains{};
  for (int channel = 0; channel < 2; ++channel) {
    double both = 0, clipOnly = 0;
    for (int64_t i = first; i < first + count; ++i) {
      const double c = clip[static_cast<size_t>(2 * i + channel)];
      both += samples[static_cast<size_t>(2 * (at + i - first) + channel)] * c;
      clipOnly += c * c;
    }
    gains[channel] = static_cast<float>(clipOnly > 0 ? both / clipOnly : 0);
    for (int64_t i = first; i < first + count; ++i)
      if (std::fabs(samples[static_cast<size_t>(2 * (at + i - first) + channel)] -
                    gains[channel] * clip[static_cast<size_t>(2 * i + channel)]) > kCueTolerance)
        return std::nullopt;
  }
  if (std::max(gains[0], gains[1]) < kLeastGain) return std::nullopt;
  return gains;
}

bool frameStands(const std::vector<float>& samples, int64_t at, const std::vector<float>& clip,
                 int64_t frame, const std::array<float, 2>& gains) {
  for (int channel = 0; channel < 2; ++channel)
    if (std::fabs(samples[static_cast<size_t>(2 * at + channel)] -
                  gains[channel] * clip[static_cast<size_t>(2 * frame + channel)]) > kCueTolerance)
      return false;
  return true;
}

}  // namespace

HeardCue findCue(const std::vector<float>& samples, const std::vector<float>& clip, int64_t from,
                 int64_t to, float threshold) {
  const auto clipFrames = static_cast<int64_t>(clip.size() / 2);
  const auto frames = static_cast<int64_t>(samples.size() / 2);
  int64_t loud = 0;
  while (loud < clipFrames && std::fabs(clip[2 * loud]) < threshold &&
         std::fabs(clip[2 * loud + 1]) < threshold)
    ++loud;
  from = std::max<int64_t>(from, 0);
  // The clip's loud beginning, or where the server cut it, a later part of it.
  for (int64_t part = loud; part <= loud + kMostCut; part += kCutStep) {
    if (part + kCueMatchFrames > clipFrames) break;
    for (int64_t at = from; at < to && at + kCueMatchFrames <= frames; ++at) {
      const auto gains = gainsAt(samples, at, clip, part, kCueMatchFrames);
      if (!gains) continue;
      // Back to the first frame of the clip that sounds.
      int64_t onset = at, frame = part;
      while (onset > 0 && frame > 0 && frameStands(samples, onset - 1, clip, frame - 1, *gains)) {
        --onset;
        --frame;
      }
      return {onset, std::max<int64_t>(0, frame - loud)};
    }
  }
  return {};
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
