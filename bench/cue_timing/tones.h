#pragma once
// Finds the tones in a recording: where each begins and ends, and the holes inside it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace bench {

struct Tone {
  int64_t onset = 0;  // first loud frame
  int64_t end = 0;    // one past the last loud frame
  int holes = 0;      // quiet runs inside it longer than a millisecond
};

// Frames are interleaved stereo; a frame is loud when either channel reaches `threshold`. A tone
// ends after 3 ms without a loud frame.
std::vector<Tone> findTones(const std::vector<float>& samples, float threshold);

// A cue as the recording holds it: where its first frame belongs, its first frame heard, and one
// past its last frame heard. The frames lost between `belongs` and `heard` are those the sound
// server had taken before the cue was written over them.
struct HeardCue {
  int64_t belongs = -1;  // -1 where none is heard
  int64_t heard = -1;
  int64_t end = -1;
  // Whether the frames heard occur once in the clip, so that `belongs` is known. Where they do not
  // (the beginning lost and the end cut by the next cue, of a tone that repeats every few
  // milliseconds), `belongs` is the latest place they could belong to: as few frames lost as can
  // be.
  bool certain = false;
  // Heard to its last frame, not cut by a cue after it.
  bool toItsEnd = false;
  int64_t lost() const { return heard - belongs; }
};

// Finds the cues of one clip (interleaved stereo at the recording's rate, as the mixer copies a
// clip into the stream, each channel times its volume) by their own samples: where a cue cuts
// another one, or another cuts it, an onset after silence would not tell them apart. A steady tone
// repeats exactly every few milliseconds (800 Hz every 441 frames at 44.1 kHz), so a short piece
// of it matches many places of its clip; a cue is found by a part of the clip that occurs once in
// it: its end (the fade-out), or else the longest run of frames equal to the clip at one
// alignment, times the volumes.
class CueFinder {
 public:
  explicit CueFinder(std::vector<float> clip);
  // The first cue whose first frame belongs within [from, to) of `samples` (interleaved stereo).
  HeardCue find(const std::vector<float>& samples, int64_t from, int64_t to) const;

 private:
  struct Run {
    int64_t belongs, heard, end;
    std::array<float, 2> gains;
  };
  int64_t frames() const { return static_cast<int64_t>(clip_.size() / 2); }
  // The gains with which `count` frames of the clip from `first` stand in `samples` from `at`.
  std::optional<std::array<float, 2>> gainsAt(const std::vector<float>& samples, int64_t at,
                                              int64_t first, int64_t count) const;
  bool stands(const std::vector<float>& samples, int64_t at, int64_t frame,
              const std::array<float, 2>& gains) const;
  // The frames around [at, at + count) that stand as the clip holds them aligned at `belongs`.
  Run runAround(const std::vector<float>& samples, int64_t belongs, int64_t at, int64_t count,
                const std::array<float, 2>& gains) const;
  // Whether the clip's frames [first, end) occur nowhere else in it.
  bool once(int64_t first, int64_t end) const;
  HeardCue longestRun(const std::vector<float>& samples, int64_t from, int64_t to) const;

  std::vector<float> clip_;
  int64_t partFrom_ = 0;  // the part that occurs once: [partFrom_, partEnd_)
  int64_t partEnd_ = 0;
};

// Root mean square of one channel (0 left, 1 right) over the frames of `tone`.
double channelLevel(const std::vector<float>& samples, const Tone& tone, int channel);

}  // namespace bench
