/*
 * Runs the mixer's sound thread. The constructor opens a non-blocking eventfd, has the mixer wake
 * the thread through it on new sound, and starts a thread that asks for real time and runs a
 * MixerAudioPulse loop. A quit or a finish request sets its flag, then writes to the eventfd.
 * finish waits on a condition variable that the thread's callback signals.
 */
#include "platform/linux/mixer_audio_output.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "platform/linux/mixer_audio_pulse.h"
#include "platform/linux/realtime_kit_bus.h"
#include "runtime/timing_debug.h"

namespace qkv {
namespace {

void askForRealTime() {
  RealtimeKitBus kit;
  timingDebug("sound thread: " + describe(raiseSoundThread(systemScheduling(), &kit)));
}

}  // namespace

MixerAudioOutput::MixerAudioOutput(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  mixer_->setWakeHandler([this] { wake(); });
  thread_ = std::thread([this] {
    askForRealTime();
    MixerAudioPulse pulse(*mixer_, wakeFd_, quit_, audible_, {finishing_, [this] { finished(); }});
    pulse.run();
  });
}

MixerAudioOutput::~MixerAudioOutput() {
  // The mixer stops calling into this object before it is torn down.
  mixer_->setWakeHandler(nullptr);
  quit_ = true;
  // quit_ is set before the wake so the woken loop sees it and stops; the descriptor is closed
  // only after the join.
  wake();
  thread_.join();
  ::close(wakeFd_);
}

void MixerAudioOutput::finish(std::chrono::milliseconds most) {
  const auto deadline = std::chrono::steady_clock::now() + most;
  finishing_ = true;
  wake();
  std::unique_lock lock(finishMutex_);
  // Returns at the deadline if finished() never comes; finished_ is never reset, so a later finish
  // returns at once.
  finishedChanged_.wait_until(lock, deadline, [this] { return finished_; });
}

void MixerAudioOutput::finished() {
  {
    std::lock_guard lock(finishMutex_);
    finished_ = true;
  }
  finishedChanged_.notify_all();
}

// One write to the descriptor: the thread's main loop wakes and pulls what is due.
void MixerAudioOutput::wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace qkv
