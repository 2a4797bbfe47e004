/*
 * Copies the recorder's samples from frame `from` up to its current end. Frame numbers here count
 * from `from`, and times are asked of the recorder.
 */
#include "recording.h"

#include <cmath>

namespace bench {

Recording::Recording(const MonitorRecorder& recorder, int64_t from)
    : recorder_(recorder), from_(from), samples_(recorder.samples(from, recorder.frames())) {}

// Binary search that assumes timeOf rises with the frame. It returns frames() when every frame is
// earlier than `t`.
int64_t Recording::frameAt(Clock::time_point t) const {
  int64_t low = 0, high = frames();
  while (low < high) {
    const int64_t mid = (low + high) / 2;
    if (recorder_.timeOf(from_ + mid) < t)
      low = mid + 1;
    else
      high = mid;
  }
  return low;
}

Clock::time_point Recording::timeOf(int64_t frame) const {
  return recorder_.timeOf(from_ + frame);
}

std::optional<Recording::Cue> Recording::cue(const CueFinder& finder, Clock::time_point begin,
                                             Clock::time_point end) const {
  const HeardCue cue = finder.find(samples_, frameAt(begin), frameAt(end));
  if (cue.belongs < 0) return std::nullopt;
  // Lost frames become milliseconds at 44.1 kHz: 441 frames give 10 ms.
  return Cue{timeOf(cue.belongs), timeOf(cue.heard), cue.lost() * 1000.0 / 44100,
             cue.certain,         cue.toItsEnd,      cue.belongs};
}

std::optional<Clock::time_point> Recording::sound(float level, Clock::time_point begin,
                                                  Clock::time_point end) const {
  // The first frame in which either channel reaches `level` counts as the start.
  for (int64_t f = frameAt(begin), last = frameAt(end); f < last; ++f)
    if (std::fabs(samples_[2 * f]) >= level || std::fabs(samples_[2 * f + 1]) >= level)
      return timeOf(f);
  return std::nullopt;
}

}  // namespace bench
