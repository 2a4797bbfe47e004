#pragma once
// Converts interleaved audio from one sample rate to another by linear interpolation, block by
// block: speech arrives from the synthesiser in pieces and must join without clicks.

#include <cstdint>
#include <span>
#include <vector>

namespace qkv {

class LinearResampler {
 public:
  // Rates in frames a second (both > 0), channels >= 1.
  LinearResampler(int fromRate, int toRate, int channels);

  // Appends to `out` every output frame that `in` (interleaved, whole frames) makes available.
  void process(std::span<const float> in, std::vector<float>& out);
  // Appends the frames still owed at the end of the stream (up to the last input frame).
  void finish(std::vector<float>& out);

  // A whole sound at once.
  static std::vector<float> convert(std::span<const float> in, int fromRate, int toRate,
                                    int channels);

 private:
  void emitUpTo(int64_t lastAvailable, std::span<const float> in, std::vector<float>& out);
  float sampleAt(int64_t frame, int channel, std::span<const float> in) const;

  int64_t fromRate_;
  int64_t toRate_;
  int channels_;
  int64_t nextOutput_ = 0;   // index of the next output frame
  int64_t blockStart_ = 0;   // input index of the first frame of the current block
  std::vector<float> last_;  // the input frame just before the current block
  bool finished_ = false;
};

}  // namespace qkv
