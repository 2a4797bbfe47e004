/*
 * Feeds a pulling Qt audio sink from the mixer: each read renders as many whole stereo frames as
 * fit and turns the floats into 16-bit samples.
 */
#include "platform/linux/mixer_audio_device.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace qkv {
namespace {

constexpr qint64 kBytesPerFrame = kMixChannels * static_cast<qint64>(sizeof(int16_t));

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::shared_ptr<Mixer> mixer, QObject* parent)
    : QIODevice(parent), mixer_(std::move(mixer)) {}

qint64 MixerAudioDevice::bytesAvailable() const {
  // A second's worth of frames beyond any buffered bytes, so the sink always sees data to read.
  return kMixRate * kBytesPerFrame + QIODevice::bytesAvailable();
}

qint64 MixerAudioDevice::readData(char* data, qint64 maxSize) {
  const qint64 frames = maxSize / kBytesPerFrame;
  // A buffer too small for one frame gets nothing; any partial frame at its end is left unwritten.
  if (frames <= 0) return 0;
  frames_.resize(static_cast<size_t>(frames) * kMixChannels);
  mixer_->render(frames_);
  for (size_t i = 0; i < frames_.size(); ++i) {
    // 1.0 becomes 32767 and 0.5 becomes 16384; memcpy writes it, for data need not be aligned for
    // int16_t.
    const auto sample = static_cast<int16_t>(std::lround(frames_[i] * 32767.0f));
    std::memcpy(data + i * sizeof sample, &sample, sizeof sample);
  }
  return frames * kBytesPerFrame;
}

}  // namespace qkv
