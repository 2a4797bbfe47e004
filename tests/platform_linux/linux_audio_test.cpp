// The real audio stack as the program creates it. Build machines have no sound server: the
// program must then stay silent and keep working, and its sounds must still end in time.

#include "platform/linux/linux_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "test_wav.h"

namespace qkv {
namespace {

TEST(LinuxAudio, StartsPlaysAndEndsWithOrWithoutASoundDevice) {
  const auto folder = testing::freshFolder();
  // Silence, so a machine that does have a sound device hears nothing from the test.
  testing::writeWav(folder / "quiet.wav", kMixRate, 2, std::vector<float>(2 * 4410, 0.0f));
  {
    LinuxAudio audio;
    audio.sound().setChannelVolumes(0.5, 0.0);
    audio.sound().playCue(folder / "quiet.wav");
    audio.sound().playCue(folder / "missing.wav");
    audio.speech().speak({u"Hallo"}, "");
    audio.speech().pause();
    audio.speech().stop();
    EXPECT_FALSE(audio.speech().speaking());
  }
  // A second one after the first is gone: the program's audio can be rebuilt.
  LinuxAudio again;
  again.sound().playCue(folder / "quiet.wav");
}

// Whether it is heard or not, speech runs at the pace of playback and then ends.
TEST(LinuxAudio, SpeechEndsAfterItsTimeWithOrWithoutASoundDevice) {
  LinuxAudio audio;
  audio.sound().setChannelVolumes(0.0, 0.0);
  audio.speech().speak({u"ja"}, "");
  EXPECT_TRUE(audio.speech().speaking());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (audio.speech().speaking() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(audio.speech().speaking());
}

}  // namespace
}  // namespace qkv
