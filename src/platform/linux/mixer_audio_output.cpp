#include "platform/linux/mixer_audio_output.h"

#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "platform/linux/mixer_audio_pulse.h"

namespace qkv {
namespace {

// The thread must come on time every few milliseconds, also while the machine is busy, or the
// stream runs dry. Where the system allows it (a real-time limit for the user, as audio groups
// grant) it gets a modest real-time priority; otherwise it stays as it is, and a longer lead
// covers its delays.
void askForRealTime() {
  sched_param param{};
  param.sched_priority = 10;
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

}  // namespace

MixerAudioOutput::MixerAudioOutput(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  mixer_->setWakeHandler([this] { wake(); });
  thread_ = std::thread([this] {
    askForRealTime();
    MixerAudioPulse pulse(*mixer_, wakeFd_, quit_, audible_);
    pulse.run();
  });
}

MixerAudioOutput::~MixerAudioOutput() {
  mixer_->setWakeHandler(nullptr);
  quit_ = true;
  wake();
  thread_.join();
  ::close(wakeFd_);
}

// One write to the descriptor: the thread's main loop wakes and pulls what is due.
void MixerAudioOutput::wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace qkv
