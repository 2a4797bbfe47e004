#include "platform/linux/audio/wav_clip.h"

#include <sndfile.h>

#include <cmath>
#include <memory>
#include <system_error>

#include "platform/linux/audio/linear_resampler.h"

namespace qkv {
namespace {

// Ten minutes of 48 kHz stereo: far beyond any cue, and a bound on what a lying header can make
// us allocate.
constexpr sf_count_t kMaxSamples = sf_count_t{600} * 48000 * 2;

struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

std::vector<float> toStereo(const std::vector<float>& in, int channels) {
  const size_t frames = in.size() / static_cast<size_t>(channels);
  std::vector<float> out(frames * 2);
  for (size_t f = 0; f < frames; ++f) {
    const float* frame = &in[f * static_cast<size_t>(channels)];
    out[2 * f] = frame[0];
    out[2 * f + 1] = channels == 1 ? frame[0] : frame[1];
  }
  return out;
}

}  // namespace

std::optional<AudioClip> readClip(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;

  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndfileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
  if (!sound) return std::nullopt;
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 1) return std::nullopt;
  if (info.frames > kMaxSamples / info.channels) return std::nullopt;

  std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sound.get(), samples.data(), info.frames);
  if (read < 1) return std::nullopt;
  samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  // Float files can hold anything; the mixer limits loud samples but cannot limit these.
  for (float& s : samples)
    if (!std::isfinite(s)) s = 0.0f;

  AudioClip clip;
  clip.samples = LinearResampler::convert(toStereo(samples, info.channels), info.samplerate,
                                          kMixRate, kMixChannels);
  return clip;
}

}  // namespace qkv
