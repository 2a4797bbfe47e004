#pragma once
// Carries the mixer's sound to the desktop's sound server through one long-lived QAudioSink in
// pull mode. Without a sound device, or once the sink fails, the program stays silent and goes
// on: a timer then pulls the mixer at the pace of real playback and drops the frames, so cues and
// speech still end when they would have ended and speaking() still turns false. When the list of
// devices changes, a silent output tries the default device again.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include "platform/linux/audio/mixer.h"

class QAudioSink;
class QMediaDevices;

namespace qkv {

class MixerAudioDevice;

class MixerAudioOutput : public QObject {
 public:
  // Needs a QCoreApplication; opens the default output device at once if there is one.
  explicit MixerAudioOutput(std::shared_ptr<Mixer> mixer);
  ~MixerAudioOutput() override;

  bool audible() const { return sink_ != nullptr; }

 private:
  void openDefaultDevice();
  void closeSink();
  void fallBackToSilence();
  void drainSilently();

  std::shared_ptr<Mixer> mixer_;
  MixerAudioDevice* device_;
  QMediaDevices* devices_;
  QAudioSink* sink_ = nullptr;
  QTimer silentClock_;
  QElapsedTimer silentElapsed_;
  qint64 silentFramesDone_ = 0;
};

}  // namespace qkv
