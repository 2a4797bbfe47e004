#include "platform/linux/mixer_audio_pulse.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "runtime/event_loop.h"
#include "runtime/timing_debug.h"

namespace qkv {
namespace {

using namespace std::chrono_literals;

// A single cue (a key's beep, a timer's beep) is heard this long after it was asked for or fell
// due: written over the buffer at once, it only has to come before the server takes its frame
// (kTakenAhead) and this thread has woken for it. It needs no more, for it keeps no rhythm.
constexpr auto kKeyLead = 5ms;
// A cue of the program's own schedule (a step of the Morse playback, of the key echo, of the Morse
// chat) is heard this long after it was due: the loop reaches back to when its work was due by up
// to EventLoop::kMostBehind, so a wake-up that late still hands the cue over in time for its
// frame, and the rhythm keeps its beat. The logic keeps its schedule; only the sound is handed
// over ahead of when it is heard, and what the user sees of it follows the sound (SoundRhythm).
constexpr auto kRhythmLead = std::chrono::microseconds(EventLoop::kMostBehind) + 15ms;
// Written ahead of what is heard: a stall of this thread or of the server shorter than this, less
// a tick, goes unheard. It moves no sound (see MixerPacer), so it can be generous: beside a busy
// build, a virtual machine's processor can stand still for more than 150 ms, and whatever waits
// for it with it.
constexpr auto kFill = 300ms;
constexpr auto kMaxFill = 400ms;
// What the server may have taken of what is written beyond the frame the stream clock gives for
// now: it reads in blocks of the device's 2 ms (below) and the clock follows the middle of them,
// so up to 1 ms; and a write reaches the server's reading thread only through its main thread,
// which a busy machine holds up for a few milliseconds. A key's beep is placed no earlier than
// this after the output woke for it.
constexpr auto kTakenAhead = 5ms;
// Morse signs and the words of a spoken text stay in one run; the stream rests after this.
constexpr auto kLinger = 2s;
// The buffer is topped up this often while a run lasts; new sound wakes the thread at once. Each
// wake-up costs far more than the mixing it does, so the pace is slow; the fill (above) still
// covers a stall of 250 ms beyond a tick.
constexpr pa_usec_t kTick = 50 * PA_USEC_PER_MSEC;
// Without a server nobody listens: a coarse pace suffices to end cues and speech in time.
constexpr pa_usec_t kSilentTick = 20 * PA_USEC_PER_MSEC;
// While there is sound to play and no server, it is tried again this often, so that a server that
// comes back (started late, restarted) is heard within a second, also in the middle of a run. A
// try where nothing listens fails at once.
constexpr pa_usec_t kRetry = 500 * PA_USEC_PER_MSEC;
// What we ask of the server. It gives the device half of what the target length leaves after two
// requests, (204 - 2 * 100) / 2 = 2 ms, so it takes little ahead of playing. The buffer is topped
// up by the tick, never on the server's request; a long request only makes the server's own
// messages rarer, each a wake-up of this thread for nothing (about one per request's worth
// played, beside one per block written).
constexpr pa_usec_t kServerLatency = 204 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kServerRequest = 100 * PA_USEC_PER_MSEC;

// A start of the resting stream that the server confirms this late is named on the debug output.
constexpr pa_usec_t kUncorkNoted = 10 * PA_USEC_PER_MSEC;
// An answer stamped further back than this, or ahead of now, has met a step of the system's wall
// clock, which stamps it.
constexpr int64_t kMostAnswerAge = PA_USEC_PER_SEC;

const pa_sample_spec kSpec = {PA_SAMPLE_FLOAT32NE, kMixRate, kMixChannels};

void finish(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

MixerAudioPulse::MixerAudioPulse(Mixer& mixer, int wakeFd, const std::atomic<bool>& quit,
                                 std::atomic<bool>& audible, Finishing finishing)
    : mixer_(mixer),
      pacer_(mixer, {kKeyLead, kRhythmLead, kFill, kMaxFill, kTakenAhead, kLinger}),
      wakeFd_(wakeFd),
      tickFd_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
      quit_(quit),
      audible_(audible),
      finishing_(std::move(finishing)),
      loop_(pa_mainloop_new()),
      api_(pa_mainloop_get_api(loop_)) {
  // The debug output tells a late wake-up of this thread from one that waited for a processor.
  pa_mainloop_set_poll_func(
      loop_,
      [](pollfd* fds, unsigned long count, int timeout, void*) {
        markThreadWaiting();
        return ::poll(fds, count, timeout);
      },
      nullptr);
  wakeEvent_ = api_->io_new(
      api_, wakeFd_, PA_IO_EVENT_INPUT,
      [](pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
        static_cast<MixerAudioPulse*>(self)->onWake();
      },
      this);
  tickEvent_ = api_->io_new(
      api_, tickFd_, PA_IO_EVENT_INPUT,
      [](pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self) {
        static_cast<MixerAudioPulse*>(self)->onTick();
      },
      this);
  connect();
}

MixerAudioPulse::~MixerAudioPulse() {
  disconnect();
  api_->io_free(tickEvent_);
  api_->io_free(wakeEvent_);
  pa_mainloop_free(loop_);
  ::close(tickFd_);
}

void MixerAudioPulse::run() {
  pa_mainloop_run(loop_, nullptr);
}

// Never starts a server of its own: a desktop without one stays silent.
void MixerAudioPulse::connect() {
  lastAttempt_ = pa_rtclock_now();
  context_ = pa_context_new(api_, "Quillet-KV");
  if (!context_) return;
  pa_context_set_state_callback(
      context_,
      [](pa_context*, void* self) { static_cast<MixerAudioPulse*>(self)->onContextState(); }, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) disconnect();
}

void MixerAudioPulse::disconnect() {
  audible_ = false;
  if (timing_) {
    pa_operation_cancel(timing_);
    pa_operation_unref(timing_);
    timing_ = nullptr;
  }
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
}

// The run goes on in silence, at the silent pace. A stream that was playing out its last sound
// has nothing left to play.
void MixerAudioPulse::serverLost() {
  disconnect();
  if (draining_) return finishing_.done();
  if (pacer_.running()) setTick(kSilentTick);
}

void MixerAudioPulse::onContextState() {
  switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY:
      openStream();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      serverLost();
      break;
    default:
      break;
  }
}

// Corked until there is sound, and no pre-buffering: what is written before the uncork plays at
// once, and a stream that runs dry keeps its clock instead of waiting to fill up again.
void MixerAudioPulse::openStream() {
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
  stream_ = pa_stream_new_with_proplist(context_, "Quillet-KV", &kSpec, nullptr, props);
  pa_proplist_free(props);
  if (!stream_) return disconnect();
  pa_stream_set_state_callback(
      stream_, [](pa_stream*, void* self) { static_cast<MixerAudioPulse*>(self)->onStreamState(); },
      this);
  pa_stream_set_underflow_callback(
      stream_, [](pa_stream*, void* self) { static_cast<MixerAudioPulse*>(self)->onUnderflow(); },
      this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kServerLatency, &kSpec));
  attr.prebuf = 0;
  attr.minreq = static_cast<uint32_t>(pa_usec_to_bytes(kServerRequest, &kSpec));
  attr.fragsize = static_cast<uint32_t>(-1);
  streamCorked_ = true;
  const auto flags =
      static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
    disconnect();
}

void MixerAudioPulse::onStreamState() {
  switch (pa_stream_get_state(stream_)) {
    case PA_STREAM_READY:
      audible_ = true;
      pump();
      break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
      serverLost();
      break;
    default:
      break;
  }
}

// The server played faster than we fed it (a stalled thread, or a device that takes more at
// once than the buffer holds). Without pre-buffering it went on reading past what we wrote, in
// silence, and keeps its clock: what we write next lands where it belongs, the part it passed
// dropped. When it keeps running dry the buffer grows, and the next write fills it up.
void MixerAudioPulse::onUnderflow() {
  if (!pacer_.running() || streamCorked_ || draining_) return;
  if (pacer_.ranDry(AudioClock::now())) pump();
}

void MixerAudioPulse::onWake() {
  uint64_t count = 0;
  [[maybe_unused]] const auto got = ::read(wakeFd_, &count, sizeof count);
  if (quit_) {
    pa_mainloop_quit(loop_, 0);
    return;
  }
  retryServer();
  pump();
  if (finishing_.asked) finishWhenHeard();
}

// Ticks come only while a run goes on: without a server, at the silent pace.
void MixerAudioPulse::onTick() {
  uint64_t expirations = 0;
  [[maybe_unused]] const auto got = ::read(tickFd_, &expirations, sizeof expirations);
  retryServer();
  pump();
  askWhereTheServerReads();
  if (finishing_.asked) finishWhenHeard();
}

// Only while there is something to hear: a resting output makes no tries and no wake-ups.
void MixerAudioPulse::retryServer() {
  if (context_ || pa_rtclock_now() - lastAttempt_ < kRetry) return;
  if (pacer_.running() || mixer_.sounding()) connect();
}

void MixerAudioPulse::pump() {
  if (draining_) return;
  const auto now = AudioClock::now();
  const bool started = pacer_.wake(now);
  if (!pacer_.running()) return setTick(0);
  // A stream that opened while the run went on in silence starts with a full lead as well.
  if (!started && streamReady() && streamCorked_) pacer_.refill(now);
  // A late cue's block begins with frames written before: it is written over them.
  const size_t back = pacer_.pull(now, frames_);
  if (streamReady() && !frames_.empty()) {
    const auto frameBytes = static_cast<int64_t>(kMixChannels * sizeof(float));
    pa_stream_write(stream_, frames_.data(), frames_.size() * sizeof(float), nullptr,
                    -static_cast<int64_t>(back) * frameBytes, PA_SEEK_RELATIVE);
    if (streamCorked_) cork(false);
  }
  if (pacer_.rest(now)) {
    if (streamReady()) cork(true);
    return setTick(0);
  }
  setTick(streamReady() ? kTick : kSilentTick);
}

// A rested stream drops what it still holds (silence), so the next run starts with an empty
// buffer and its lead is exactly what the pacer writes first.
void MixerAudioPulse::cork(bool corked) {
  streamCorked_ = corked;
  if (!corked && timingDebugOn()) {
    uncorkedAt_ = pa_rtclock_now();
    return finish(pa_stream_cork(
        stream_, 0,
        [](pa_stream*, int, void* self) { static_cast<MixerAudioPulse*>(self)->onUncorked(); },
        this));
  }
  finish(pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr));
  if (corked) finish(pa_stream_flush(stream_, nullptr, nullptr));
}

// For the debug output: a server slow to start the resting stream can delay its first sound. The
// time includes this thread's own wake-up for the answer, so it is an upper bound.
void MixerAudioPulse::onUncorked() {
  const pa_usec_t took = pa_rtclock_now() - uncorkedAt_;
  if (took >= kUncorkNoted)
    timingDebug("the sound server confirmed the start of the resting stream after " +
                std::to_string(took / 1000.0) + " ms");
}

// Once a tick while the stream plays, not at every wake-up (speech wakes this thread for each
// piece it hands over): the stream clock keeps the server's pace by it. One question at a time,
// so that a server held up is not asked again and again.
void MixerAudioPulse::askWhereTheServerReads() {
  if (timing_ || !streamReady() || streamCorked_) return;
  timing_ = pa_stream_update_timing_info(
      stream_,
      [](pa_stream*, int success, void* self) {
        static_cast<MixerAudioPulse*>(self)->onTiming(success);
      },
      this);
}

// The server's read index at the moment it answered, stamped by the system's wall clock, against
// its write index, which libpulse keeps up to date with every write since: so the frames written
// and not read count alike on both sides, whatever was written meanwhile. An answer asked before
// the stream was corked or flushed says so, and counts for nothing.
void MixerAudioPulse::onTiming(int success) {
  pa_operation_unref(timing_);
  timing_ = nullptr;
  if (!success || !pacer_.running() || streamCorked_) return;
  const pa_timing_info* info = pa_stream_get_timing_info(stream_);
  if (!info || info->read_index_corrupt || info->write_index_corrupt) return;
  const auto now = AudioClock::now();
  timeval wall{};
  pa_gettimeofday(&wall);
  const auto age = static_cast<int64_t>(pa_timeval_load(&wall)) -
                   static_cast<int64_t>(pa_timeval_load(&info->timestamp));
  if (age < 0 || age > kMostAnswerAge) return;
  const auto frameBytes = static_cast<int64_t>(kMixChannels * sizeof(float));
  pacer_.serverRead(now - std::chrono::microseconds(age),
                    (info->write_index - info->read_index) / frameBytes, now);
}

// A monotonic periodic timer, set only when its period changes; 0 stops it, so a resting output
// has no timer at all.
void MixerAudioPulse::setTick(pa_usec_t period) {
  if (period == tickPeriod_) return;
  tickPeriod_ = period;
  itimerspec spec{};
  spec.it_value.tv_sec = static_cast<time_t>(period / PA_USEC_PER_SEC);
  spec.it_value.tv_nsec = static_cast<long>(period % PA_USEC_PER_SEC * 1000);
  spec.it_interval = spec.it_value;
  ::timerfd_settime(tickFd_, 0, &spec, nullptr);
}

// Once the mixer has nothing left, the server plays out what the stream holds: the last sound and
// the little silence written after it. A resting stream holds nothing, and without one nothing is
// heard anyway.
void MixerAudioPulse::finishWhenHeard() {
  if (draining_ || mixer_.sounding()) return;
  if (!streamReady() || streamCorked_) return finishing_.done();
  draining_ = true;
  setTick(0);
  finish(pa_stream_drain(
      stream_,
      [](pa_stream*, int, void* self) { static_cast<MixerAudioPulse*>(self)->finishing_.done(); },
      this));
}

bool MixerAudioPulse::streamReady() const {
  return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY;
}

}  // namespace qkv
