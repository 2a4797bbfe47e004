#pragma once
// Everything the program sounds on a Linux desktop: one mixer; the cue player and the espeak-ng
// voice playing into it; and the output that carries it to the sound server, or nowhere when
// there is no sound device. The program creates one, after its QCoreApplication, and hands
// sound() and speech() to whatever needs them.

#include <chrono>
#include <memory>

#include "platform/linux/audio/espeak_speech_engine.h"
#include "platform/linux/audio/mixer.h"
#include "platform/linux/audio/mixer_sound_service.h"
#include "platform/linux/mixer_audio_output.h"

namespace qkv {

class LinuxAudio {
 public:
  LinuxAudio();

  SoundService& sound() { return sound_; }
  SpeechEngine& speech() { return speech_; }
  // False while the program is silent for want of a working sound device.
  bool audible() const { return output_.audible(); }
  // Returns once everything handed over to sound has been heard, or after `most`.
  void finish(std::chrono::milliseconds most) { output_.finish(most); }

 private:
  // Declared in the order of construction; the speech worker is joined before the rest goes.
  std::shared_ptr<Mixer> mixer_;
  MixerAudioOutput output_;
  MixerSoundService sound_;
  EspeakSpeechEngine speech_;
};

}  // namespace qkv
