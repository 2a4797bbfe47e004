// The stream clock against a real sound server of the test's own: its null sink reads at a pace
// a few hundred parts per million off the system's clock, so a clock that kept the nominal rate
// would be several milliseconds off after 20 s. The test asks the server on a connection of its
// own how much of the program's stream it holds unread, and sets that against the frames written
// and where the clock says the server reads. Skipped where no server is installed.

#include <gtest/gtest.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/linux/mixer_audio_output.h"
#include "sound_server.h"

namespace qkv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A connection of the test's own to the server, asking it about the playback streams it holds.
class Introspection {
 public:
  Introspection() : loop_(pa_mainloop_new()) {
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "stream clock test");
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    for (auto state = pa_context_get_state(context_);
         state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state);
         state = pa_context_get_state(context_))
      pa_mainloop_iterate(loop_, 1, nullptr);
  }
  ~Introspection() {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_mainloop_free(loop_);
  }
  bool ready() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

  // The frames of the one playback stream that are written and not yet read.
  std::optional<double> unreadFrames() {
    std::optional<double> unread;
    pa_operation* operation = pa_context_get_sink_input_info_list(
        context_,
        [](pa_context*, const pa_sink_input_info* info, int last, void* result) {
          if (!last && info)
            *static_cast<std::optional<double>*>(result) =
                static_cast<double>(info->buffer_usec) * kMixRate / 1e6;
        },
        &unread);
    if (!operation) return std::nullopt;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
      pa_mainloop_iterate(loop_, 1, nullptr);
    pa_operation_unref(operation);
    return unread;
  }

 private:
  pa_mainloop* loop_;
  pa_context* context_;
};

TEST(StreamClock, AfterTwentySecondsOfSoundItAgreesWithWhereTheServerReads) {
  const std::string program = testing::soundServerProgram();
  if (program.empty()) GTEST_SKIP() << "no sound server (pulseaudio) is installed";
  const testing::ServerFolder place;
  ASSERT_FALSE(place.folder.empty());
  testing::SoundServer server(program, place);
  ASSERT_TRUE(server.started());
  ASSERT_TRUE(testing::waitUntilAccepting(place.socket())) << "the sound server did not start";

  auto mixer = std::make_shared<Mixer>();
  MixerAudioOutput output(mixer);
  mixer->playCue(testing::quietTone(30s));
  const auto deadline = Clock::now() + 10s;
  while (!output.audible() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(output.audible());
  std::this_thread::sleep_for(20s);

  Introspection ask;
  ASSERT_TRUE(ask.ready());
  // The server reads in blocks of a few milliseconds, and the clock follows the middle of them:
  // the mean over answers at many moments. An answer counts where nothing was written from 3 ms
  // before the question (so that all written had reached the server) until the answer; it stands
  // for the moment halfway, which is off by at most half the time it took, so the quickest count.
  struct Answer {
    Clock::duration took;
    double off;  // where the server reads, less where the clock says it reads
  };
  std::vector<Answer> answers;
  for (int tries = 0; tries < 600 && answers.size() < 100 && mixer->sounding(); ++tries) {
    std::this_thread::sleep_for(4ms);
    const int64_t written = mixer->framesWritten();
    std::this_thread::sleep_for(3ms);
    const auto asked = Clock::now();
    const auto unread = ask.unreadFrames();
    const auto answered = Clock::now();
    const auto ahead = static_cast<double>(mixer->framesAhead(asked + (answered - asked) / 2));
    if (unread && mixer->framesWritten() == written)
      answers.push_back({answered - asked, ahead - *unread});
  }
  constexpr size_t kCounted = 20;
  ASSERT_GE(answers.size(), kCounted);
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) { return a.took < b.took; });
  ASSERT_LE(answers[kCounted - 1].took, 1ms) << "the server was too slow to answer";
  double sum = 0;
  for (size_t i = 0; i < kCounted; ++i) sum += answers[i].off;
  EXPECT_NEAR(sum / kCounted * 1000 / kMixRate, 0.0, 0.5) << "ms";
}

}  // namespace
}  // namespace qkv
