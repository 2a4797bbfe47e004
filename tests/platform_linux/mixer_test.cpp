#include "platform/linux/audio/mixer.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

std::shared_ptr<const AudioClip> steadyClip(size_t frames, float left, float right) {
  AudioClip clip;
  for (size_t i = 0; i < frames; ++i) clip.samples.insert(clip.samples.end(), {left, right});
  return std::make_shared<const AudioClip>(std::move(clip));
}

// Every frame of `out` from `first` (inclusive) to `last` (exclusive) equals left/right.
void expectFrames(const std::vector<float>& out, size_t first, size_t last, float left,
                  float right) {
  for (size_t f = first; f < last; ++f) {
    ASSERT_FLOAT_EQ(out[2 * f], left) << "frame " << f;
    ASSERT_FLOAT_EQ(out[2 * f + 1], right) << "frame " << f;
  }
}

TEST(Mixer, IsSilentWhenNothingPlays) {
  Mixer mixer;
  expectFrames(mixer.render(64), 0, 64, 0, 0);
  EXPECT_FALSE(mixer.cuePlaying());
}

TEST(Mixer, CuePlaysToItsEndThenSilence) {
  Mixer mixer;
  mixer.playCue(steadyClip(10, 0.5f, -0.25f));
  const auto out = mixer.render(16);
  expectFrames(out, 0, 10, 0.5f, -0.25f);
  expectFrames(out, 10, 16, 0, 0);
  EXPECT_FALSE(mixer.cuePlaying());
}

TEST(Mixer, NewCueCutsOffThePlayingOneForGood) {
  Mixer mixer;
  mixer.playCue(steadyClip(100, 0.5f, 0.5f));
  mixer.render(10);
  mixer.playCue(steadyClip(5, 0.25f, 0.25f));
  const auto out = mixer.render(20);
  expectFrames(out, 0, 5, 0.25f, 0.25f);
  expectFrames(out, 5, 20, 0, 0);  // the first cue does not come back

  mixer.playCue(steadyClip(100, 0.5f, 0.5f));
  mixer.playCue(nullptr);  // an unplayable file: silence, and the old cue ends too
  expectFrames(mixer.render(8), 0, 8, 0, 0);
}

TEST(Mixer, SpeechPlaysItsBlocksInOrderOnBothChannels) {
  Mixer mixer;
  mixer.queueSpeech({0.1f, 0.2f});
  mixer.queueSpeech({0.3f});
  EXPECT_EQ(mixer.speechFramesQueued(), 3u);
  const auto out = mixer.render(4);
  EXPECT_EQ(out, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0, 0}));
  EXPECT_EQ(mixer.speechFramesQueued(), 0u);
}

TEST(Mixer, PausedSpeechHoldsItsPlaceWhileCuesPlayOn) {
  Mixer mixer;
  mixer.queueSpeech({0.1f, 0.2f, 0.3f});
  mixer.render(1);
  mixer.setSpeechPaused(true);
  mixer.playCue(steadyClip(2, 0.5f, 0.5f));
  expectFrames(mixer.render(3), 0, 2, 0.5f, 0.5f);
  EXPECT_EQ(mixer.speechFramesQueued(), 2u);

  mixer.setSpeechPaused(false);
  const auto out = mixer.render(3);
  expectFrames(out, 0, 1, 0.2f, 0.2f);
  expectFrames(out, 1, 2, 0.3f, 0.3f);

  mixer.queueSpeech({0.4f});
  mixer.clearSpeech();
  expectFrames(mixer.render(2), 0, 2, 0, 0);
}

TEST(Mixer, GainsScaleEachChannelOfCuesAndSpeech) {
  struct Case {
    double left, right;
    float expectLeft, expectRight;
  };
  const Case cases[] = {
      {1.0, 1.0, 0.6f, 0.6f},   {0.5, 1.0, 0.3f, 0.6f},  {1.0, 0.0, 0.6f, 0.0f},
      {0.0, 0.25, 0.0f, 0.15f}, {1.5, -2.0, 0.6f, 0.0f},  // out of range: clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "gains " << c.left << " " << c.right);
    Mixer mixer;
    mixer.setGains(c.left, c.right);
    mixer.playCue(steadyClip(2, 0.4f, 0.4f));
    mixer.queueSpeech({0.2f, 0.2f, 0.6f});
    const auto out = mixer.render(3);
    expectFrames(out, 0, 2, c.expectLeft, c.expectRight);  // cue and speech together
    expectFrames(out, 2, 3, c.expectLeft, c.expectRight);  // speech alone
  }
}

TEST(Mixer, LimitsTheSumToFullScale) {
  Mixer mixer;
  mixer.playCue(steadyClip(1, 0.9f, -0.9f));
  mixer.queueSpeech({0.5f});
  expectFrames(mixer.render(1), 0, 1, 1.0f, -0.4f);
  mixer.playCue(steadyClip(1, -0.9f, -0.9f));
  mixer.queueSpeech({-0.5f});
  expectFrames(mixer.render(1), 0, 1, -1.0f, -1.0f);
}

}  // namespace
}  // namespace qkv
