#include "platform/linux/audio/wav_clip.h"

#include <sndfile.h>

#include <memory>
#include <system_error>

#include "platform/linux/audio/linear_resampler.h"

namespace qkv {
namespace {

constexpr sf_count_t kMaxSeconds = 600;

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
  if (info.frames > kMaxSeconds * info.samplerate) return std::nullopt;

  std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sound.get(), samples.data(), info.frames);
  if (read < 1) return std::nullopt;
  samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));

  AudioClip clip;
  clip.samples = LinearResampler::convert(toStereo(samples, info.channels), info.samplerate,
                                          kMixRate, kMixChannels);
  return clip;
}

}  // namespace qkv
