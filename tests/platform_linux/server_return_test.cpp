// The sound server comes back while the output plays a long run in silence (none was there when
// the program started, or it was restarted): the same run is heard again. A real sound server of
// the test's own, on a socket in a fresh folder; skipped where none is installed. How soon it is
// heard (within a second) depends on how busy the machine is, so tools/sound_server_return checks
// that by hand; here the output only has to come back while the run goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/linux/mixer_audio_output.h"
#include "sound_server.h"

namespace qkv {
namespace {

using namespace std::chrono_literals;

TEST(SoundServerReturn, ARunGoingOnInSilenceIsHeardAgainWhenTheServerReturns) {
  const std::string program = testing::soundServerProgram();
  if (program.empty()) GTEST_SKIP() << "no sound server (pulseaudio) is installed";
  const testing::ServerFolder place;
  ASSERT_FALSE(place.folder.empty());

  auto mixer = std::make_shared<Mixer>();
  {
    MixerAudioOutput output(mixer);
    mixer->playCue(testing::quietTone(40s));
    // The run has gone on in silence for a while when the server comes.
    std::this_thread::sleep_for(1500ms);
    ASSERT_FALSE(output.audible());
    ASSERT_TRUE(mixer->sounding());

    testing::SoundServer server(program, place);
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(testing::waitUntilAccepting(place.socket())) << "the sound server did not start";

    // The tone outlasts the wait for the server by far: the output comes back while it sounds.
    while (!output.audible() && mixer->sounding()) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(output.audible()) << "the run stayed silent";
    EXPECT_TRUE(mixer->sounding()) << "still the run that began in silence";
  }
}

}  // namespace
}  // namespace qkv
