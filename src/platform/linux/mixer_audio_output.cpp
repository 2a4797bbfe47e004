#include "platform/linux/mixer_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <vector>

#include "platform/linux/mixer_audio_device.h"

namespace qkv {
namespace {

// About 60 ms: short enough that a 30 ms dot follows the key press closely, long enough that a
// busy moment of the program does not make the sound stutter.
constexpr qsizetype kSinkBufferBytes = kMixRate * kMixChannels * 2 * 60 / 1000;
constexpr int kSilentClockMs = 50;

QAudioFormat mixerFormat() {
  QAudioFormat format;
  format.setSampleRate(kMixRate);
  format.setChannelCount(kMixChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

MixerAudioOutput::MixerAudioOutput(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)),
      device_(new MixerAudioDevice(mixer_, this)),
      devices_(new QMediaDevices(this)) {
  device_->open(QIODevice::ReadOnly);
  silentClock_.setInterval(kSilentClockMs);
  silentClock_.setTimerType(Qt::CoarseTimer);
  connect(&silentClock_, &QTimer::timeout, this, [this] { drainSilently(); });
  connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
    if (!sink_) openDefaultDevice();
  });
  openDefaultDevice();
}

// The sink goes first and at once: it must never read from the mixer device after that is gone.
MixerAudioOutput::~MixerAudioOutput() {
  silentClock_.stop();
  if (!sink_) return;
  sink_->disconnect(this);
  sink_->stop();
  delete sink_;
  sink_ = nullptr;
}

void MixerAudioOutput::openDefaultDevice() {
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  if (output.isNull() || !output.isFormatSupported(mixerFormat())) {
    fallBackToSilence();
    return;
  }
  sink_ = new QAudioSink(output, mixerFormat(), this);
  sink_->setBufferSize(kSinkBufferBytes);
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError)
      fallBackToSilence();
  });
  sink_->start(device_);
  if (sink_ && sink_->error() != QAudio::NoError) {
    fallBackToSilence();
    return;
  }
  silentClock_.stop();
}

void MixerAudioOutput::closeSink() {
  if (!sink_) return;
  QAudioSink* sink = sink_;
  sink_ = nullptr;
  sink->disconnect(this);
  sink->stop();
  sink->deleteLater();
}

void MixerAudioOutput::fallBackToSilence() {
  closeSink();
  if (silentClock_.isActive()) return;
  silentElapsed_.start();
  silentFramesDone_ = 0;
  silentClock_.start();
}

void MixerAudioOutput::drainSilently() {
  const qint64 due = silentElapsed_.elapsed() * kMixRate / 1000;
  // After a long stall (a suspended machine) everything queued is long over; no need to
  // render hours of frames.
  silentFramesDone_ = std::max(silentFramesDone_, due - qint64{60} * kMixRate);
  std::vector<float> scratch;
  while (silentFramesDone_ < due) {
    const qint64 frames = std::min<qint64>(due - silentFramesDone_, kMixRate);
    scratch.resize(static_cast<size_t>(frames) * kMixChannels);
    mixer_->render(scratch);
    silentFramesDone_ += frames;
  }
}

}  // namespace qkv
