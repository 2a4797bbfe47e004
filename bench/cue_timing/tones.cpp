#include "tones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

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

namespace {

// How far a sample may lie from the clip's, times its channel's volume, and still count as the
// clip's: the sound server's 16-bit samples differ from the clip's by far less, a clip a frame off
// or of another pitch by far more. A channel volume scales it; at least one channel must sound.
constexpr float kCueTolerance = 2e-3f;
constexpr float kLeastGain = 0.05f;
// The part a cue is found by ends at the clip's last frame this loud against its peak, and is at
// least this long (6 ms): longer where the clip's end occurs elsewhere in it too.
constexpr float kEndLevel = 0.01f;
constexpr int64_t kLeastPart = 44100 * 6 / 1000;
// Where that part is not heard, pieces of this many frames, looked for every kRunStep frames,
// find the runs of frames that stand as the clip holds them.
constexpr int64_t kRunPiece = 64;
constexpr int64_t kRunStep = 32;
// A piece is first tried on every kQuickStride-th frame, so most places that do not match cost
// little.
constexpr int64_t kQuickStride = 8;

float sampleAt(const std::vector<float>& samples, int64_t frame, int channel) {
  return samples[static_cast<size_t>(2 * frame + channel)];
}

// The gain of each channel with which `count` frames of `clip` from `first` stand in `samples` from
// frame `at`, checking every `stride`-th frame (tolerance widened by `slack`); none where they do
// not stand there.
std::optional<std::array<float, 2>> fitGains(const std::vector<float>& samples, int64_t at,
                                             const std::vector<float>& clip, int64_t first,
                                             int64_t count, int64_t stride, float slack) {
  std::array<float, 2> gains{};
  for (int channel = 0; channel < 2; ++channel) {
    double both = 0, clipOnly = 0;
    for (int64_t i = 0; i < count; i += stride) {
      const double c = sampleAt(clip, first + i, channel);
      both += sampleAt(samples, at + i, channel) * c;
      clipOnly += c * c;
    }
    gains[channel] = static_cast<float>(clipOnly > 0 ? both / clipOnly : 0);
    for (int64_t i = 0; i < count; i += stride)
      if (std::fabs(sampleAt(samples, at + i, channel) -
                    gains[channel] * sampleAt(clip, first + i, channel)) > kCueTolerance * slack)
        return std::nullopt;
  }
  if (std::max(gains[0], gains[1]) < kLeastGain) return std::nullopt;
  return gains;
}

}  // namespace

CueFinder::CueFinder(std::vector<float> clip) : clip_(std::move(clip)) {
  float peak = 0;
  for (float s : clip_) peak = std::max(peak, std::fabs(s));
  partEnd_ = frames();
  while (partEnd_ > 0 && std::fabs(sampleAt(clip_, partEnd_ - 1, 0)) < peak * kEndLevel &&
         std::fabs(sampleAt(clip_, partEnd_ - 1, 1)) < peak * kEndLevel)
    --partEnd_;
  for (int64_t length = kLeastPart;; length *= 2) {
    partFrom_ = std::max<int64_t>(0, partEnd_ - length);
    if (partFrom_ == 0 || once(partFrom_, partEnd_)) break;
  }
}

std::optional<std::array<float, 2>> CueFinder::gainsAt(const std::vector<float>& samples,
                                                       int64_t at, int64_t first,
                                                       int64_t count) const {
  if (at < 0 || at + count > static_cast<int64_t>(samples.size() / 2)) return std::nullopt;
  if (!fitGains(samples, at, clip_, first, count, kQuickStride, 2)) return std::nullopt;
  return fitGains(samples, at, clip_, first, count, 1, 1);
}

bool CueFinder::stands(const std::vector<float>& samples, int64_t at, int64_t frame,
                       const std::array<float, 2>& gains) const {
  for (int channel = 0; channel < 2; ++channel)
    if (std::fabs(sampleAt(samples, at, channel) -
                  gains[channel] * sampleAt(clip_, frame, channel)) > kCueTolerance)
      return false;
  return true;
}

CueFinder::Run CueFinder::runAround(const std::vector<float>& samples, int64_t belongs, int64_t at,
                                    int64_t count, const std::array<float, 2>& gains) const {
  Run run{belongs, at, at + count, gains};
  while (run.heard > std::max<int64_t>(belongs, 0) &&
         stands(samples, run.heard - 1, run.heard - 1 - belongs, gains))
    --run.heard;
  const int64_t last = std::min(belongs + frames(), static_cast<int64_t>(samples.size() / 2));
  while (run.end < last && stands(samples, run.end, run.end - belongs, gains)) ++run.end;
  return run;
}

bool CueFinder::once(int64_t first, int64_t end) const {
  for (int64_t shift = -first; first + shift + (end - first) <= frames(); ++shift)
    if (shift != 0 && fitGains(clip_, first + shift, clip_, first, end - first, 1, 1)) return false;
  return true;
}

HeardCue CueFinder::find(const std::vector<float>& samples, int64_t from, int64_t to) const {
  from = std::max<int64_t>(from, 0);
  for (int64_t belongs = from; belongs < to; ++belongs) {
    const int64_t at = belongs + partFrom_;
    if (at + (partEnd_ - partFrom_) > static_cast<int64_t>(samples.size() / 2)) break;
    const auto gains = gainsAt(samples, at, partFrom_, partEnd_ - partFrom_);
    if (!gains) continue;
    const Run run = runAround(samples, belongs, at, partEnd_ - partFrom_, *gains);
    return {belongs, run.heard, run.end, true, true};
  }
  return longestRun(samples, from, to);
}

// Every alignment in [from, to) where a piece of the clip stands, each taken as far as its frames
// stand; the longest run wins, and of runs as long the one with the fewest frames lost.
HeardCue CueFinder::longestRun(const std::vector<float>& samples, int64_t from, int64_t to) const {
  const auto recorded = static_cast<int64_t>(samples.size() / 2);
  std::optional<Run> best;
  std::set<int64_t> tried;
  for (int64_t at = from; at < std::min(to + frames(), recorded - kRunPiece); at += kRunStep) {
    if (std::fabs(sampleAt(samples, at, 0)) < kCueTolerance &&
        std::fabs(sampleAt(samples, at, 1)) < kCueTolerance)
      continue;
    const int64_t firstFrame = std::max<int64_t>(0, at - to + 1);
    const int64_t lastFrame = std::min(frames() - kRunPiece, at - from);
    for (int64_t frame = firstFrame; frame <= lastFrame; ++frame) {
      const int64_t belongs = at - frame;
      if (tried.count(belongs)) continue;
      const auto gains = gainsAt(samples, at, frame, kRunPiece);
      if (!gains) continue;
      tried.insert(belongs);
      const Run run = runAround(samples, belongs, at, kRunPiece, *gains);
      const auto length = [](const Run& r) { return r.end - r.heard; };
      if (!best || length(run) > length(*best) ||
          (length(run) == length(*best) && run.belongs > best->belongs))
        best = run;
    }
  }
  if (!best) return {};
  return {best->belongs, best->heard, best->end,
          once(best->heard - best->belongs, best->end - best->belongs),
          best->end - best->belongs >= partEnd_};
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
