/*
 * A background thread pulls the mixer in 5 ms blocks on a fixed schedule and timestamps each frame
 * where sound begins after at least 20 ms of quiet frames. onsets() copies the list under the
 * mutex while the thread appends to it. The thread starts in the constructor and the destructor
 * stops and joins it.
 */
#pragma once
// Pulls the program's mixer in real time, 5 ms blocks as a sound device would, and records every
// start of sound after at least 20 ms of silence.
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/linux/audio/mixer.h"

class MixerCapture {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MixerCapture(qkv::Mixer& mixer) : mixer_(mixer), thread_([this] { run(); }) {}
  ~MixerCapture() {
    stop_ = true;
    thread_.join();
  }
  MixerCapture(const MixerCapture&) = delete;
  MixerCapture& operator=(const MixerCapture&) = delete;

  std::vector<Clock::time_point> onsets() {
    std::lock_guard lock(mutex_);
    return onsets_;
  }

 private:
  void run() {
    constexpr int kBlock = qkv::kMixRate / 200;  // 5 ms
    constexpr int kQuietFrames = qkv::kMixRate / 50;
    std::vector<float> block(kBlock * qkv::kMixChannels);
    // Starting already "quiet" lets sound in the very first frame count as an onset.
    int quiet = kQuietFrames;
    auto due = Clock::now();
    while (!stop_) {
      const auto blockStart = Clock::now();
      mixer_.render(block);
      for (int frame = 0; frame < kBlock; ++frame) {
        const bool sounding =
            std::fabs(block[frame * 2]) > 1e-3f || std::fabs(block[frame * 2 + 1]) > 1e-3f;
        if (sounding && quiet >= kQuietFrames) {
          std::lock_guard lock(mutex_);
          // The onset is the block's start plus frame * 1e6 / kMixRate microseconds.
          onsets_.push_back(blockStart +
                            std::chrono::microseconds(frame * 1000000LL / qkv::kMixRate));
        }
        quiet = sounding ? 0 : quiet + 1;
      }
      // Advancing due by a fixed step keeps render time from adding up as drift.
      due += std::chrono::milliseconds(5);
      std::this_thread::sleep_until(due);
    }
  }
  qkv::Mixer& mixer_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Clock::time_point> onsets_;
  // Declared last so every member the thread uses exists before it starts.
  std::thread thread_;
};
