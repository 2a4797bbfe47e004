// Cues from files on disk through libsndfile, the cache and the mixer, as the program plays
// them: what a missing or broken file does matters as much as what a good one does.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/linux/audio/mixer_sound_service.h"
#include "platform/linux/audio/wav_clip.h"
#include "test_wav.h"

namespace qkv {
namespace {

using testing::freshFolder;
using testing::writeWav;

std::vector<float> steady(size_t samples, float value) {
  return std::vector<float>(samples, value);
}

// True when every sample is exactly zero, and also for an empty output.
bool silent(const std::vector<float>& out) {
  return std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; });
}

TEST(ReadClip, StereoFileKeepsItsChannels) {
  const auto file = freshFolder() / "lr.wav";
  std::vector<float> samples;
  // 441 interleaved frames with the left channel at 0.5 and the right at -0.25; samples 100 and
  // 101 are the left and right halves of frame 50.
  for (int i = 0; i < 441; ++i) samples.insert(samples.end(), {0.5f, -0.25f});
  writeWav(file, kMixRate, 2, samples);

  const auto clip = readClip(file);
  ASSERT_TRUE(clip);
  // frames() counts frames, not samples: 882 samples make 441 frames.
  ASSERT_EQ(clip->frames(), 441u);
  EXPECT_NEAR(clip->samples[100], 0.5f, 1e-4);
  EXPECT_NEAR(clip->samples[101], -0.25f, 1e-4);
}

TEST(ReadClip, MonoFileAtAnotherRateSoundsOnBothChannelsForTheSameTime) {
  const auto file = freshFolder() / "mono.wav";
  // 2205 frames at 22050 Hz are 0.1 s; afterwards the frame count divided by kMixRate is still
  // about 0.1 s, so the clip is brought to the mix rate, and samples 2000 and 2001 both hold 0.5,
  // so the one channel is copied to both.
  writeWav(file, 22050, 1, steady(2205, 0.5f));  // 0.1 s

  const auto clip = readClip(file);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(static_cast<double>(clip->frames()) / kMixRate, 0.1, 0.001);
  EXPECT_NEAR(clip->samples[2000], 0.5f, 1e-4);
  EXPECT_NEAR(clip->samples[2001], 0.5f, 1e-4);
}

TEST(ReadClip, UnreadableFilesGiveNothing) {
  const auto folder = freshFolder();
  std::ofstream(folder / "garbage.wav") << "RIFF this is not a wave file at all";
  std::ofstream(folder / "empty.wav");
  writeWav(folder / "no-frames.wav", kMixRate, 1, {});
  // "." names a folder, which gives no clip just like a missing, broken, empty or frameless file.
  for (const char* name : {"missing.wav", "garbage.wav", "empty.wav", "no-frames.wav", "."})
    EXPECT_FALSE(readClip(folder / name)) << name;
}

TEST(ReadClip, NonFiniteFloatSamplesBecomeSilence) {
  const auto file = freshFolder() / "float.wav";
  writeWav(file, kMixRate, 1, {0.5f, NAN, INFINITY, -INFINITY, 2.0f}, SF_FORMAT_FLOAT);

  const auto clip = readClip(file);
  ASSERT_TRUE(clip);
  // Each mono sample becomes a left and right pair; NaN and both infinities become 0, while 2.0 is
  // kept as it is in the clip.
  EXPECT_EQ(clip->samples, (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 2.0f, 2.0f}));
  Mixer mixer;
  mixer.playCue(std::make_shared<const AudioClip>(*clip));
  // render(5) gives 5 frames, which are 10 samples; the 2.0 that the clip keeps comes out of the
  // mixer as 1.0.
  EXPECT_EQ(mixer.render(5), (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 1.0f, 1.0f}));
}

class CuePlayback : public ::testing::Test {
 protected:
  std::filesystem::path folder_ = freshFolder();
  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
  MixerSoundService sound_{mixer_};
};

TEST_F(CuePlayback, MissingOrGarbageFilePlaysNothingAndEndsTheCueBefore) {
  // One second of sound (kMixRate frames), so the first cue is still playing when the next one is
  // asked for.
  writeWav(folder_ / "long.wav", kMixRate, 1, steady(kMixRate, 0.5f));
  std::ofstream(folder_ / "garbage.wav") << "not a sound";

  for (const char* name : {"missing.wav", "garbage.wav"}) {
    SCOPED_TRACE(name);
    sound_.playCue(folder_ / "long.wav");
    EXPECT_FALSE(silent(mixer_->render(10)));
    sound_.playCue(folder_ / name);
    // Once the missing or broken cue has been asked for, the long cue is silent too, so a failed
    // cue still ends the one before it.
    EXPECT_TRUE(silent(mixer_->render(100)));
  }
}

TEST_F(CuePlayback, FileThatChangesOnDiskIsReadAgain) {
  const auto file = folder_ / "cue.wav";
  // Asking for a file that does not exist yet plays nothing.
  sound_.playCue(file);  // not there yet
  EXPECT_TRUE(silent(mixer_->render(10)));

  writeWav(file, kMixRate, 1, steady(100, 0.5f));
  sound_.playCue(file);
  // The rewritten file is read again: the new 0.5 plays, and later the -0.5 of the second rewrite.
  EXPECT_NEAR(mixer_->render(1)[0], 0.5f, 1e-4);

  writeWav(file, kMixRate, 1, steady(200, -0.5f));
  sound_.playCue(file);
  EXPECT_NEAR(mixer_->render(1)[0], -0.5f, 1e-4);

  std::filesystem::remove(file);
  sound_.playCue(file);
  EXPECT_TRUE(silent(mixer_->render(10)));
}

// The cue lands on the frame of the moment it was asked for, whenever the output pulls; a cue
// that fell due a little earlier (the loop woke up late for a timer's tick or a rhythm's step)
// lands on the frame of that moment, a single cue as a rhythm's.
TEST_F(CuePlayback, CueIsPlacedAtTheMomentItWasDue) {
  writeWav(folder_ / "cue.wav", kMixRate, 1, steady(100, 0.5f));
  for (const bool rhythm : {false, true}) {
    for (const auto ago : {std::chrono::microseconds(0), std::chrono::microseconds(4000)}) {
      SCOPED_TRACE(::testing::Message()
                   << (rhythm ? "a rhythm's cue, " : "a single cue, ") << ago.count() << " us ago");
      auto mixer = std::make_shared<Mixer>();
      MixerSoundService sound(mixer);
      // With the clock started 50 ms back, the moment of the call falls near frame 0.05 ×
      // kMixRate.
      const auto clock = AudioClock::now() - std::chrono::milliseconds(50);  // frame 2205 is now
      mixer->startClock(clock);
      const auto before = AudioClock::now();
      if (rhythm)
        sound.playRhythmCue(folder_ / "cue.wav", ago, 0);
      else
        sound.playCue(folder_ / "cue.wav", ago);
      const auto after = AudioClock::now();
      // The frame, counted from the clock's start, at which the time t falls.
      const auto frameAt = [&](AudioClock::time_point t) {
        return static_cast<size_t>(std::chrono::duration<double>(t - clock).count() * kMixRate);
      };
      // Renders past the latest frame where the cue can start, plus 200 frames to spare.
      const auto out = mixer->render(frameAt(after - ago) + 200);
      size_t first = 0;
      while (first < out.size() / 2 && out[2 * first] == 0.0f) ++first;
      // The cue must start within the frames of the call's before and after times, each moved back
      // by ago; the +1 allows for rounding to a whole frame.
      EXPECT_GE(first, frameAt(before - ago));
      EXPECT_LE(first, frameAt(after - ago) + 1);
    }
  }
}

TEST_F(CuePlayback, ChannelVolumesGovernCues) {
  writeWav(folder_ / "cue.wav", kMixRate, 1, steady(100, 0.5f));
  // Full volume on the left and none on the right: out[0] is the left sample of the first frame
  // and out[1] the right.
  sound_.setChannelVolumes(1.0, 0.0);
  sound_.playCue(folder_ / "cue.wav");
  const auto out = mixer_->render(1);
  EXPECT_NEAR(out[0], 0.5f, 1e-4);
  EXPECT_EQ(out[1], 0.0f);
}

}  // namespace
}  // namespace qkv
