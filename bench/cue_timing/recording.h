#pragma once
// A recording of the sink's monitor from one frame on, read by the moments of the benchmark's
// clock: where a cue stands in it (by its own samples, see CueFinder), when the sink let a frame
// out, and where a sound begins.

#include <chrono>
#include <optional>
#include <vector>

#include "monitor_recorder.h"
#include "tones.h"

namespace bench {

class Recording {
 public:
  Recording(const MonitorRecorder& recorder, int64_t from);

  // The first frame let out at or after `t`.
  int64_t frameAt(Clock::time_point t) const;
  Clock::time_point timeOf(int64_t frame) const;
  // A cue as heard: when its first frame belongs, when its first frame is heard, the milliseconds
  // lost between (the sound server had taken those frames before the cue was written over them).
  struct Cue {
    Clock::time_point belongs;
    Clock::time_point heard;
    double lostMs;
    bool certain;   // see HeardCue
    bool toItsEnd;  // not cut by a cue after it
    int64_t belongsFrame;
  };
  // The first cue of `finder`'s clip whose first frame belongs within [begin, end). The window
  // must hold no other cue whose end sounds as this clip's: the dot and the dash of a style end
  // alike.
  std::optional<Cue> cue(const CueFinder& finder, Clock::time_point begin,
                         Clock::time_point end) const;
  // When the first sound at least `level` loud began within [begin, end).
  std::optional<Clock::time_point> sound(float level, Clock::time_point begin,
                                         Clock::time_point end) const;
  const std::vector<float>& samples() const { return samples_; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size() / 2); }

 private:
  const MonitorRecorder& recorder_;
  int64_t from_;
  std::vector<float> samples_;
};

}  // namespace bench
