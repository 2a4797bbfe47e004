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

// Root mean square of one channel (0 left, 1 right) over the frames of `tone`.
double channelLevel(const std::vector<float>& samples, const Tone& tone, int channel);

}  // namespace bench
