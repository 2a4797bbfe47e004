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

// A cue as the recording holds it: where it is first heard, and how many frames of the clip's loud
// part before that were not (the sound server had taken those frames before the cue was written
// over them); start -1 where none is heard.
struct HeardCue {
  int64_t start = -1;
  int64_t cut = 0;
};

// The first cue of `clip` heard in `samples` from within [from, to) on (both interleaved stereo at
// one rate, as the mixer copies a clip into the stream, each channel times its volume): where the
// clip's loud beginning (from its first frame that reaches `threshold`), or a later part of it,
// stands as the clip holds it, each channel scaled alike. It finds a cue that cuts another one, or
// that another cuts soon after it began, where an onset after silence would not tell them apart.
HeardCue findCue(const std::vector<float>& samples, const std::vector<float>& clip, int64_t from,
                 int64_t to, float threshold);

// Root mean square of one channel (0 left, 1 right) over the frames of `tone`.
double channelLevel(const std::vector<float>& samples, const Tone& tone, int channel);

}  // namespace bench
