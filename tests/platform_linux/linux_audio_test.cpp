// The real audio stack as the program creates it, under a QCoreApplication without a display.
// Build machines have no sound device: the program must then stay silent and keep working.

#include "platform/linux/linux_audio.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "test_wav.h"

namespace qkv {
namespace {

TEST(LinuxAudio, StartsPlaysAndEndsWithOrWithoutASoundDevice) {
  int argc = 1;
  char name[] = "linux_audio_tests";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);

  const auto folder = testing::freshFolder();
  // Silence, so a machine that does have a sound device hears nothing from the test.
  testing::writeWav(folder / "quiet.wav", kMixRate, 2, std::vector<float>(2 * 4410, 0.0f));
  {
    LinuxAudio audio;
    audio.sound().setChannelVolumes(0.5, 0.0);
    audio.sound().playCue(folder / "quiet.wav");
    audio.sound().playCue(folder / "missing.wav");
    QCoreApplication::processEvents();
    audio.speech().speak({u"Hallo"}, "");
    audio.speech().pause();
    QCoreApplication::processEvents();
    audio.speech().stop();
    EXPECT_FALSE(audio.speech().speaking());
  }
  // A second one after the first is gone: the program's audio can be rebuilt.
  LinuxAudio again;
  again.sound().playCue(folder / "quiet.wav");
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace qkv
