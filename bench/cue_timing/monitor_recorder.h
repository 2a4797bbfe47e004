#pragma once
// Records the default sink's monitor (the null sink the benchmark plays into) with libpulse, and
// notes when each piece arrived, so that a sample can be told both by its place in the stream
// (the sink's own clock: exact for intervals) and by the moment it reached a listener.

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

class MonitorRecorder {
 public:
  // Connects and starts recording; throws std::runtime_error without a sound server.
  MonitorRecorder();
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Frames recorded so far.
  int64_t frames() const;
  // Interleaved stereo samples of frames [from, to).
  std::vector<float> samples(int64_t from, int64_t to) const;
  // When the sink let `frame` out: the recording runs on the sink's own sample clock, and the
  // pieces that arrived soonest after their last frame (within two seconds around `frame`) tie
  // that clock to ours. A piece that this process received late does not move it.
  Clock::time_point timeOf(int64_t frame) const;
  // A paused recorder costs the server and this process nothing (for the processor figures).
  void setPaused(bool paused);

 private:
  struct Piece {
    int64_t endFrame;
    Clock::time_point arrived;
  };
  void onRead();
  void wait(pa_operation* operation);

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  std::vector<Piece> pieces_;
};

}  // namespace bench
