#pragma once
// The mixer seen as an endless read-only stream of 16-bit stereo PCM, for a QAudioSink in pull
// mode: the sink reads whenever it needs sound, and the mixer makes it right then, so a new cue
// is heard after no more than the sink's buffer.

#include <QIODevice>
#include <memory>
#include <vector>

#include "platform/linux/audio/mixer.h"

namespace qkv {

class MixerAudioDevice : public QIODevice {
 public:
  explicit MixerAudioDevice(std::shared_ptr<Mixer> mixer, QObject* parent = nullptr);

  bool isSequential() const override { return true; }
  // Always plenty: the mixer plays silence when nothing sounds, so the sink never starves.
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::vector<float> frames_;
};

}  // namespace qkv
