#include "platform/linux/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qkv {
namespace {

using namespace std::chrono_literals;

const AudioClock::time_point kT0{1000s};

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

// The frames where sound begins after silence, in order.
std::vector<size_t> onsets(const std::vector<float>& out) {
  std::vector<size_t> found;
  for (size_t f = 0; f < out.size() / 2; ++f) {
    const bool sound = out[2 * f] != 0.0f;
    const bool before = f > 0 && out[2 * f - 2] != 0.0f;
    if (sound && !before) found.push_back(f);
  }
  return found;
}

// Renders as an output does, in blocks of `block` frames.
std::vector<float> renderInBlocks(Mixer& mixer, size_t frames, size_t block) {
  std::vector<float> out;
  while (out.size() < frames * 2) {
    const auto part = mixer.render(std::min(block, frames - out.size() / 2));
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

TEST(MixerClock, CueLandsOnTheFrameItsRequestTimeCallsFor) {
  struct Case {
    std::chrono::nanoseconds at;
    size_t block;
    size_t frame;  // at * 44100, rounded down
  };
  const Case cases[] = {
      {0ns, 64, 0},
      {1ms, 64, 44},                // 44.1
      {10ms, 441, 441},             // exactly on a frame
      {10ms + 22'675ns, 100, 441},  // 441.99996: still the frame before
      {10ms + 22'676ns, 100, 442},  // 442.00001
      {93ms, 4096, 4101},           // 4101.3, within one large block
      {1005ms, 512, 44320},         // 44320.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.count() << " ns in blocks of " << c.block);
    Mixer mixer;
    mixer.startClock(kT0);
    mixer.playCue(steadyClip(50, 0.5f, 0.5f), kT0 + c.at);
    EXPECT_EQ(onsets(renderInBlocks(mixer, c.frame + 100, c.block)), std::vector<size_t>{c.frame});
  }
}

// Requests come while the output pulls in blocks of uneven size, each request before its frame
// was written (the output writes only what the clock has reached); the sounds keep the
// requests' rhythm to the frame.
TEST(MixerClock, RequestsKeepTheirRhythmWhateverTheBlocks) {
  const std::chrono::milliseconds requests[] = {0ms, 150ms, 300ms, 460ms, 860ms, 1260ms};
  const size_t expected[] = {0, 6615, 13230, 20286, 37926, 55566};  // ms * 44.1
  const size_t blocks[] = {4096, 2600, 6174, 17, 1, 3000};
  Mixer mixer;
  mixer.startClock(kT0);
  std::vector<float> out;
  size_t next = 0;
  for (const auto at : requests) {
    const size_t due = static_cast<size_t>(at.count()) * 441 / 10;
    while (out.size() / 2 < due) {
      const size_t frames = std::min(blocks[next++ % std::size(blocks)], due - out.size() / 2);
      const auto part = mixer.render(frames);
      out.insert(out.end(), part.begin(), part.end());
    }
    mixer.playCue(steadyClip(100, 0.5f, 0.5f), kT0 + at);
  }
  const auto tail = mixer.render(500);
  out.insert(out.end(), tail.begin(), tail.end());
  EXPECT_EQ(onsets(out), std::vector<size_t>(std::begin(expected), std::end(expected)));
}

TEST(MixerClock, TwoCuesInOneBlockBothSound) {
  Mixer mixer;
  mixer.startClock(kT0);
  mixer.playCue(steadyClip(441, 0.5f, 0.5f), kT0 + 10ms);    // frame 441
  mixer.playCue(steadyClip(441, 0.25f, 0.25f), kT0 + 15ms);  // frame 661
  const auto out = mixer.render(4096);
  expectFrames(out, 0, 441, 0, 0);
  expectFrames(out, 441, 661, 0.5f, 0.5f);  // the first is cut where the second begins
  expectFrames(out, 661, 1102, 0.25f, 0.25f);
  expectFrames(out, 1102, 4096, 0, 0);
}

TEST(MixerClock, NewCueEndsThePlayingOneAtItsOwnFrame) {
  Mixer mixer;
  mixer.startClock(kT0);
  mixer.playCue(steadyClip(1000, 0.5f, 0.5f), kT0);
  mixer.render(100);
  mixer.playCue(steadyClip(10, 0.25f, 0.25f), kT0 + 5ms);  // frame 220
  const auto out = mixer.render(300);
  expectFrames(out, 0, 120, 0.5f, 0.5f);
  expectFrames(out, 120, 130, 0.25f, 0.25f);
  expectFrames(out, 130, 300, 0, 0);
}

// Requests that come too late for their frames (the output stalled) start with the next frame
// written; the later one keeps its distance, so the earlier is heard and not replaced unheard.
TEST(MixerClock, LateRequestsStartAtOnceAndBothAreHeard) {
  Mixer mixer;
  mixer.startClock(kT0);
  mixer.render(1000);
  mixer.playCue(steadyClip(500, 0.5f, 0.5f), kT0 + 1ms);   // frame 44, already written
  mixer.playCue(steadyClip(50, 0.25f, 0.25f), kT0 + 3ms);  // frame 132, already written
  const auto out = mixer.render(200);
  expectFrames(out, 0, 88, 0.5f, 0.5f);  // 132 - 44 frames after the first
  expectFrames(out, 88, 138, 0.25f, 0.25f);
  expectFrames(out, 138, 200, 0, 0);
}

// An output that has written frames it has not played yet lets a late cue start on its own frame
// among them: the block it gets begins there, and those frames are mixed again.
TEST(MixerClock, LateCueStartsOnItsFrameWhileThatIsUnheard) {
  struct Case {
    size_t unheard;
    size_t back;  // where the late cue starts, counted back from the new frames
  };
  const Case cases[] = {
      {0, 0},      // nothing unheard: it starts with the new frames
      {300, 300},  // its frame is heard already: as early as still unheard
      {441, 441},  // its own frame, 441 before the 882 written
      {2000, 441},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unheard << " frames unheard");
    Mixer mixer;
    mixer.startClock(kT0);
    mixer.render(882);
    mixer.playCue(steadyClip(1000, 0.5f, 0.5f), kT0 + 10ms);  // frame 441
    std::vector<float> out;
    EXPECT_EQ(mixer.renderOver(out, 100, c.unheard), c.back);
    ASSERT_EQ(out.size(), (c.back + 100) * 2);
    expectFrames(out, 0, c.back + 100, 0.5f, 0.5f);
  }
}

// The frames mixed again keep the speech they held; the cue that played there is cut where the
// late one begins, as a new cue cuts it anywhere.
TEST(MixerClock, FramesMixedAgainKeepTheirSpeech) {
  Mixer mixer;
  mixer.startClock(kT0);
  mixer.queueSpeech(std::vector<float>(2000, 0.125f));
  mixer.playCue(steadyClip(1000, 0.25f, 0.25f), kT0);
  mixer.render(882);
  mixer.playCue(steadyClip(100, 0.5f, 0.5f), kT0 + 10ms);  // frame 441
  std::vector<float> out;
  ASSERT_EQ(mixer.renderOver(out, 200, 882), 441u);
  expectFrames(out, 0, 100, 0.625f, 0.625f);
  expectFrames(out, 100, 641, 0.125f, 0.125f);
  EXPECT_EQ(mixer.speechFramesQueued(), 2000u - 882 - 200) << "speech is not played twice";
}

// The stream as an output that writes ahead hears it: frames written again replace what was
// written there before.
struct WritingAhead {
  Mixer& mixer;
  std::vector<float> stream;
  void write(size_t frames, size_t unheard) {
    std::vector<float> out;
    const size_t back = mixer.renderOver(out, frames, unheard);
    stream.resize(stream.size() - back * kMixChannels);
    stream.insert(stream.end(), out.begin(), out.end());
  }
};

// A single cue (a key's answer, a timer's cue) starts on its own frame, the key's lead after its
// request, whatever cue waits to be heard, and cuts what sounds there; a cue placed for a later
// frame keeps that frame and cuts the single cue in turn.
TEST(MixerClock, ASingleCueStartsOnItsOwnFrameWhateverWaits) {
  struct Waiting {
    std::chrono::milliseconds due;
    bool rhythm;
  };
  struct Case {
    const char* name;
    bool stalled;  // the output wrote and played 100 ms before them: a rhythm begins late, moved
    std::vector<Waiting> waiting;
    std::chrono::milliseconds keyAt;
    std::vector<size_t> onsets;  // (moment + lead) * 44.1, rounded down
  };
  const Case cases[] = {
      {"a rhythm's step written ahead", false, {{0ms, true}}, 20ms, {1102, 3307}},
      {"a rhythm's step waiting for its frame", false, {{100ms, true}}, 20ms, {1102, 7717}},
      {"a single cue written ahead", false, {{10ms, false}}, 0ms, {220, 661}},
      // The late first step starts at once (frame 4410) and moves its rhythm by 1103 frames.
      {"a rhythm moved by a stall", true, {{0ms, true}, {200ms, true}}, 150ms, {4410, 6835, 13230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer;
    mixer.setLeads(5ms, 75ms);
    mixer.startClock(kT0);
    WritingAhead output{mixer, {}};
    const size_t heard = c.stalled ? 4410 : 0;
    if (c.stalled) output.write(heard, 0);
    for (const Waiting& w : c.waiting)
      mixer.playCue(steadyClip(2000, 0.25f, 0.25f), kT0 + w.due, w.rhythm, 1);
    output.write(4410, 0);
    mixer.playCue(steadyClip(50, 0.5f, 0.5f), kT0 + c.keyAt);
    output.write(14000 - output.stream.size() / 2, output.stream.size() / 2 - heard);
    EXPECT_EQ(onsets(output.stream), c.onsets);
    const size_t key = c.stalled ? c.onsets[1] : c.onsets[0];
    expectFrames(output.stream, key, key + 50, 0.5f, 0.5f);
  }
}

// A cue taken back before it is heard is never heard: the frames written with it are written
// again without it, and the cue that played before it plays on. One heard already, or of another
// group, stays.
TEST(MixerClock, AWithdrawnCueIsWrittenOutAndTheOneBeforePlaysOn) {
  struct Case {
    const char* name;
    CueGroup withdrawn;
    std::chrono::milliseconds from;  // heard up to here
    size_t back;                     // frames written again
    float second;                    // what sounds from the second cue's frame on
  };
  const Case cases[] = {
      {"not heard yet", 1, 5ms, 441, 0.5f},
      {"of another group", 2, 5ms, 0, 0.25f},
      {"heard already", 1, 11ms, 0, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer;
    mixer.startClock(kT0);
    mixer.playCue(steadyClip(2000, 0.5f, 0.5f), kT0, true, 1);           // frame 0
    mixer.playCue(steadyClip(2000, 0.25f, 0.25f), kT0 + 10ms, true, 1);  // frame 441
    expectFrames(mixer.render(882), 441, 882, 0.25f, 0.25f);
    mixer.withdraw(c.withdrawn, kT0 + c.from);
    std::vector<float> out;
    ASSERT_EQ(mixer.renderOver(out, 100, 882), c.back);
    expectFrames(out, c.back, c.back + 100, c.second, c.second);
    if (c.back > 0) expectFrames(out, 0, c.back, 0.5f, 0.5f);
  }
}

// A cue withdrawn while it still waits for its frame is not heard, and the group's rhythm ends with
// it: its next step is a new rhythm that keeps none of the old one's move.
TEST(MixerClock, AWithdrawnRhythmEndsAndItsNextStepLandsOnItsOwnFrame) {
  Mixer mixer;
  mixer.startClock(kT0);
  mixer.render(2000);
  mixer.playCue(steadyClip(100, 0.5f, 0.5f), kT0 + 10ms, true, 1);  // frame 441: late, moves
  mixer.playCue(steadyClip(100, 0.25f, 0.25f), kT0 + 60ms, true, 1);
  expectFrames(mixer.render(100), 0, 100, 0.5f, 0.5f);  // the late step, at once
  mixer.withdraw(1, kT0 + 50ms);  // the step that waits (moved to frame 4205) is taken back
  mixer.playCue(steadyClip(100, 0.75f, 0.75f), kT0 + 150ms, true, 1);  // frame 6615
  const auto out = mixer.render(6000);
  EXPECT_EQ(onsets(out), std::vector<size_t>{6615 - 2100});
  expectFrames(out, 6615 - 2100, 6615 - 2000, 0.75f, 0.75f);
}

// The gains change where a cue asked for at their moment would begin: frames written already from
// there are written again with them; what was heard keeps the gains it had.
TEST(MixerClock, GainsChangeOnTheFrameTheirMomentCallsFor) {
  Mixer mixer;
  mixer.setLeads(0ms, 75ms);
  mixer.startClock(kT0);
  mixer.playCue(steadyClip(20000, 0.5f, 0.5f), kT0 - 75ms, true);  // frame 0
  mixer.render(4410);
  mixer.setGains(0.0, 1.0, kT0 + 10ms, true);  // heard at 85 ms: frame 3748
  std::vector<float> out;
  ASSERT_EQ(mixer.renderOver(out, 100, 4410), 4410u - 3748);
  expectFrames(out, 0, 4410 - 3748 + 100, 0.0f, 0.5f);
  mixer.setGains(1.0, 0.0, kT0, true);  // frame 3307, heard already: from the first unheard
  ASSERT_EQ(mixer.renderOver(out, 100, 100), 100u);
  expectFrames(out, 0, 200, 0.5f, 0.0f);
}

// Gains asked for while the output rested (the first sign of "Extra L+R." silences one side
// before the output has started) take effect where their moment falls on the clock it starts
// with, not on the clock of the run before.
TEST(MixerClock, GainsAskedForInSilenceArePlacedOnTheClockThatStartsAfterThem) {
  Mixer mixer;
  mixer.setLeads(0ms, 75ms);
  mixer.startClock(kT0);
  mixer.render(441);  // a run before, then the output rests a minute
  const AudioClock::time_point later = kT0 + 60s;
  mixer.setGains(1.0, 0.0, later - 75ms, true);  // heard at once when the output starts
  mixer.playCue(steadyClip(100, 0.5f, 0.5f), later - 75ms, true);
  mixer.startClock(later);
  expectFrames(mixer.render(100), 0, 100, 0.5f, 0.0f);
}

TEST(MixerClock, ACueAskedForInSilenceIsPlacedOnTheClockThatStartsAfterIt) {
  Mixer mixer;
  mixer.playCue(steadyClip(10, 0.5f, 0.5f), kT0 + 2ms);
  mixer.startClock(kT0);  // the output wakes and sets its clock only now
  EXPECT_EQ(onsets(mixer.render(200)), std::vector<size_t>{88});
}

// A clock that follows the sound server counts the server's frames a second from the moment it
// follows, and places cues by them. Unlike a run's start, the correction keeps the rhythm that
// runs: a rhythm moved by its late first step keeps its move, so its next step keeps its distance.
TEST(MixerClock, AFollowedClockCountsTheServersPaceAndKeepsTheRhythmThatRuns) {
  Mixer mixer;
  mixer.setLeads(5ms, 75ms);
  mixer.startClock(kT0);
  mixer.render(4410);
  // Due at frame 441, 75 ms after its request; written late at frame 4410: its rhythm moves.
  mixer.playCue(steadyClip(50, 0.5f, 0.5f), kT0 - 65ms, true);
  std::vector<float> out = mixer.render(100);
  // The server reads 1 ms further on at 100 ms, and 44144.1 frames a second (1000 ppm fast).
  mixer.followClock(kT0 + 100ms, 4410 + 44.1, 44144.1);
  EXPECT_EQ(mixer.framesDue(kT0 + 1100ms), 44144u + 4454 - 4510);
  // The next step, 200 ms after the first: its distance at the server's pace, moved as the first.
  mixer.playCue(steadyClip(50, 0.25f, 0.25f), kT0 + 135ms, true);
  const auto more = renderInBlocks(mixer, 20000, 1000);
  out.insert(out.end(), more.begin(), more.end());
  // 135 ms + 75 ms lies 110 ms after the followed moment: 4454.1 + 0.11 * 44144.1, moved by
  // the 3969 frames of its rhythm.
  EXPECT_EQ(onsets(out), (std::vector<size_t>{0, 4454 + 4855 + 3969 - 4410}));
}

TEST(MixerClock, FramesDueFollowTheClock) {
  Mixer mixer;
  EXPECT_EQ(mixer.framesDue(kT0), 0u) << "no clock, nothing due";
  mixer.startClock(kT0);
  EXPECT_EQ(mixer.framesDue(kT0 - 1ms), 0u);
  EXPECT_EQ(mixer.framesDue(kT0 + 10ms), 441u);
  mixer.render(400);
  EXPECT_EQ(mixer.framesDue(kT0 + 10ms), 41u);
  mixer.render(100);
  EXPECT_EQ(mixer.framesDue(kT0 + 10ms), 0u) << "ahead of the clock";
}

TEST(MixerClock, SoundingAndWakeUpsTellTheOutputWhenToRun) {
  Mixer mixer;
  int wakes = 0;
  mixer.setWakeHandler([&] { ++wakes; });
  EXPECT_FALSE(mixer.sounding());

  mixer.playCue(nullptr, kT0);  // silence in silence: nothing to do
  EXPECT_FALSE(mixer.sounding());
  EXPECT_EQ(wakes, 0);

  mixer.playCue(steadyClip(10, 0.5f, 0.5f), kT0);
  EXPECT_TRUE(mixer.sounding());
  EXPECT_EQ(wakes, 1);
  mixer.render(20);
  EXPECT_FALSE(mixer.sounding());

  mixer.queueSpeech({0.1f, 0.2f});
  EXPECT_EQ(wakes, 2);
  mixer.setSpeechPaused(true);
  EXPECT_FALSE(mixer.sounding()) << "paused speech is silence";
  mixer.setSpeechPaused(false);
  EXPECT_TRUE(mixer.sounding());
  EXPECT_EQ(wakes, 3);
}

}  // namespace
}  // namespace qkv
