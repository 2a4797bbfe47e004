/*
 * Records the monitor of the default sink on a libpulse threaded main loop and keeps every sample,
 * plus one piece per read callback that pairs the running frame count with the moment the callback
 * ran. The constructor blocks until the context is ready and then starts the record stream. onRead
 * runs on the loop thread and appends under `mutex_`, while frames, samples and timeOf read under
 * the same mutex from other threads. setPaused corks the stream under the loop lock.
 */
#include "monitor_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

// Float32 stereo at 44.1 kHz, so one frame is 8 bytes, and the other methods index samples as 2 *
// frame + channel.
constexpr int kRate = 44100;
const pa_sample_spec kSpec = {PA_SAMPLE_FLOAT32NE, kRate, 2};

}  // namespace

MonitorRecorder::MonitorRecorder() : loop_(pa_threaded_mainloop_new()) {
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "cue timing benchmark");
  // Wakes the constructor's pa_threaded_mainloop_wait on every context state change.
  pa_context_set_state_callback(
      context_,
      [](pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
      },
      loop_);
  // The loop is locked before it starts, so the loop thread cannot run callbacks until the wait
  // below releases the lock.
  pa_threaded_mainloop_lock(loop_);
  pa_threaded_mainloop_start(loop_);
  // With PA_CONTEXT_NOAUTOSPAWN no server is started. Without a running server this throws.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    pa_threaded_mainloop_unlock(loop_);
    throw std::runtime_error("no sound server");
  }
  for (;;) {
    const auto state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      pa_threaded_mainloop_unlock(loop_);
      throw std::runtime_error("no sound server");
    }
    pa_threaded_mainloop_wait(loop_);
  }
  stream_ = pa_stream_new(context_, "monitor", &kSpec, nullptr);
  pa_stream_set_read_callback(
      stream_,
      [](pa_stream*, size_t, void* self) { static_cast<MonitorRecorder*>(self)->onRead(); }, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  // 2 ms comes to 88 frames (704 bytes), which gives frequent pieces for timeOf.
  attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(2 * PA_USEC_PER_MSEC, &kSpec));
  pa_stream_connect_record(stream_, "@DEFAULT_MONITOR@", &attr, PA_STREAM_ADJUST_LATENCY);
  pa_threaded_mainloop_unlock(loop_);
}

// Stops the loop thread first so that no read callback touches the stream while it is freed.
MonitorRecorder::~MonitorRecorder() {
  pa_threaded_mainloop_stop(loop_);
  if (stream_) {
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  pa_threaded_mainloop_free(loop_);
}

void MonitorRecorder::onRead() {
  // The arrival time is taken before waiting on the mutex, so contention does not delay it.
  const auto now = Clock::now();
  std::lock_guard lock(mutex_);
  while (pa_stream_readable_size(stream_) > 0) {
    const void* data = nullptr;
    size_t bytes = 0;
    if (pa_stream_peek(stream_, &data, &bytes) < 0 || bytes == 0) break;
    const auto* first = static_cast<const float*>(data);
    if (data)
      samples_.insert(samples_.end(), first, first + bytes / sizeof(float));
    else
      samples_.resize(samples_.size() + bytes / sizeof(float), 0.0f);  // a hole
    pa_stream_drop(stream_);
  }
  // endFrame never falls, which the lower_bound in timeOf relies on.
  pieces_.push_back({static_cast<int64_t>(samples_.size() / 2), now});
}

int64_t MonitorRecorder::frames() const {
  std::lock_guard lock(mutex_);
  return static_cast<int64_t>(samples_.size() / 2);
}

std::vector<float> MonitorRecorder::samples(int64_t from, int64_t to) const {
  std::lock_guard lock(mutex_);
  to = std::min<int64_t>(to, static_cast<int64_t>(samples_.size() / 2));
  if (from >= to) return {};
  return {samples_.begin() + from * 2, samples_.begin() + to * 2};
}

Clock::time_point MonitorRecorder::timeOf(int64_t frame) const {
  std::lock_guard lock(mutex_);
  const auto frameTime = [](int64_t f) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(f / double(kRate)));
  };
  // The pieces come in the order of their frames.
  auto piece = std::lower_bound(pieces_.begin(), pieces_.end(), frame - 2 * kRate,
                                [](const Piece& p, int64_t first) { return p.endFrame < first; });
  auto earliest = Clock::time_point::max();
  // Each piece estimates when frame 0 left the sink. A late delivery only raises its estimate, so
  // the minimum is kept: a piece with endFrame 44100 that arrived at 10.030 s gives 9.030 s.
  for (; piece != pieces_.end() && piece->endFrame <= frame + 2 * kRate; ++piece)
    earliest = std::min(earliest, piece->arrived - frameTime(piece->endFrame));
  // With no piece in the window this returns time_point::max().
  return earliest == Clock::time_point::max() ? earliest : earliest + frameTime(frame);
}

void MonitorRecorder::setPaused(bool paused) {
  pa_threaded_mainloop_lock(loop_);
  wait(pa_stream_cork(stream_, paused ? 1 : 0, nullptr, nullptr));
  pa_threaded_mainloop_unlock(loop_);
}

// Polls because the cork passes no callback to signal the loop. The unlock lets the loop thread
// handle the reply.
void MonitorRecorder::wait(pa_operation* operation) {
  if (!operation) return;
  while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
    pa_threaded_mainloop_unlock(loop_);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pa_threaded_mainloop_lock(loop_);
  }
  pa_operation_unref(operation);
}

}  // namespace bench
