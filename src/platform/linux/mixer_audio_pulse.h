#pragma once
// The sound server end of MixerAudioOutput: one libpulse main loop, context and playback stream,
// all living on the output's thread. run() returns when `quit` is set and the wake descriptor
// is signalled.

#include <pulse/pulseaudio.h>

#include <atomic>
#include <functional>
#include <vector>

#include "platform/linux/audio/mixer_pacer.h"

namespace qkv {

class MixerAudioPulse {
 public:
  // The program's end asks (`asked`, then a wake-up) for what was handed over to be heard; `done`
  // is called on this thread once the mixer is done and the server has played what was written.
  struct Finishing {
    const std::atomic<bool>& asked;
    std::function<void()> done;
  };

  MixerAudioPulse(Mixer& mixer, int wakeFd, const std::atomic<bool>& quit,
                  std::atomic<bool>& audible, Finishing finishing);
  ~MixerAudioPulse();
  MixerAudioPulse(const MixerAudioPulse&) = delete;
  MixerAudioPulse& operator=(const MixerAudioPulse&) = delete;

  void run();

 private:
  void connect();
  void retryServer();
  void disconnect();
  void serverLost();
  void openStream();
  void onContextState();
  void onStreamState();
  void onUnderflow();
  void onWake();
  void onTick();
  void pump();
  void cork(bool corked);
  void onUncorked();
  void askWhereTheServerReads();
  void onTiming(int success);
  void setTick(pa_usec_t period);
  bool streamReady() const;
  void finishWhenHeard();

  Mixer& mixer_;
  MixerPacer pacer_;
  int wakeFd_;
  int tickFd_;
  const std::atomic<bool>& quit_;
  std::atomic<bool>& audible_;
  Finishing finishing_;
  // The stream plays out what it holds, and nothing more is written: the program ends.
  bool draining_ = false;
  pa_mainloop* loop_ = nullptr;
  pa_mainloop_api* api_ = nullptr;
  pa_io_event* wakeEvent_ = nullptr;
  pa_io_event* tickEvent_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_operation* timing_ = nullptr;  // the server's answer to where it reads, awaited
  bool streamCorked_ = true;
  pa_usec_t lastAttempt_ = 0;
  pa_usec_t uncorkedAt_ = 0;
  pa_usec_t tickPeriod_ = 0;
  std::vector<float> frames_;
};

}  // namespace qkv
