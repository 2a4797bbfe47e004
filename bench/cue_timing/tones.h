#pragma once
// Finds the tones in a recording: where each begins and ends, and the holes inside it.

#include <cstdint>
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

// Where a cue of `clip` begins in `samples` (both interleaved stereo at one rate, as the mixer
// copies a clip into the stream, each channel times its volume): the first frame in [from, to)
// from which the clip's first loud frames (from the first that reaches `threshold`) stand in the
// recording as the clip holds them, each channel scaled alike; -1 where none does. It finds a cue
// that cuts another one, or that another cuts soon after it began, where an onset after silence
// would not tell the two apart.
int64_t findCue(const std::vector<float>& samples, const std::vector<float>& clip, int64_t from,
                int64_t to, float threshold);

// Root mean square of one channel (0 left, 1 right) over the frames of `tone`.
double channelLevel(const std::vector<float>& samples, const Tone& tone, int channel);

}  // namespace bench
