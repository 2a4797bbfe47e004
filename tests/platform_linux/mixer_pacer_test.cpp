// The output's pace without a device: when a run starts and ends, what each pull renders, and
// that a cue is heard its lead after its request, also when it wakes the output from silence,
// comes while the buffer is full, or comes late.

#include "platform/linux/audio/mixer_pacer.h"

#include <gtest/gtest.h>

namespace qkv {
namespace {

using namespace std::chrono_literals;

const AudioClock::time_point kT0{500s};

std::shared_ptr<const AudioClip> beep(size_t frames) {
  return std::make_shared<const AudioClip>(AudioClip{std::vector<float>(frames * 2, 0.5f)});
}

size_t firstSound(const std::vector<float>& frames) {
  const auto at = std::find_if(frames.begin(), frames.end(), [](float s) { return s != 0.0f; });
  return static_cast<size_t>(at - frames.begin()) / 2;
}

class MixerPacerTest : public ::testing::Test {
 protected:
  Mixer mixer_;
  // key lead 5 ms, rhythm lead 55 ms, written 80 ms ahead (at most 100), 3 ms taken ahead
  MixerPacer pacer_{mixer_, {5ms, 55ms, 80ms, 100ms, 3ms, 2s}};
  std::vector<float> frames_;
};

TEST_F(MixerPacerTest, SilenceStartsNoRunAndPullsNothing) {
  EXPECT_FALSE(pacer_.wake(kT0));
  pacer_.pull(kT0 + 1s, frames_);
  EXPECT_TRUE(frames_.empty());
  EXPECT_FALSE(pacer_.rest(kT0 + 1s));
}

// The first pull of a run writes the whole buffer at once, and the sound server starts playing it
// at the wake: the key's beep lies the key lead after the key within it.
TEST_F(MixerPacerTest, KeysCueThatWakesTheOutputIsHeardTheKeyLeadAfterTheKey) {
  mixer_.playCue(beep(100), kT0);
  const auto woke = kT0 + 300us;
  ASSERT_TRUE(pacer_.wake(woke));
  pacer_.pull(woke, frames_);
  EXPECT_EQ(frames_.size() / 2, 3528u);  // 80 ms * 44.1
  EXPECT_EQ(firstSound(frames_), 207u);  // (5 - 0.3) ms * 44.1

  pacer_.pull(woke + 2ms, frames_);
  EXPECT_EQ(frames_.size() / 2, 88u);  // 3616 due by 82 ms, 3528 written
  EXPECT_FALSE(pacer_.wake(woke + 2ms)) << "a running output starts no second run";
}

TEST_F(MixerPacerTest, RunEndsAfterTheLingerAndTheNextSoundStartsAnother) {
  mixer_.playCue(beep(100), kT0);
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0 + 10ms, frames_);  // the beep is over
  pacer_.pull(kT0 + 20ms, frames_);
  EXPECT_FALSE(pacer_.rest(kT0 + 20ms));
  EXPECT_FALSE(pacer_.rest(kT0 + 2s - 1ms));
  EXPECT_TRUE(pacer_.rest(kT0 + 2s + 10ms));
  EXPECT_FALSE(pacer_.running());

  pacer_.pull(kT0 + 5s, frames_);
  EXPECT_TRUE(frames_.empty()) << "a resting output pulls nothing";

  const auto later = kT0 + 60s;
  mixer_.playCue(beep(100), later);
  ASSERT_TRUE(pacer_.wake(later));
  pacer_.pull(later, frames_);
  EXPECT_EQ(firstSound(frames_), 220u) << "the same lead as the first run";
}

// A short beep after a long silence is written whole by the pull that places it, 80 ms before it
// is heard: the run lingers from there and does not rest with the beep still in its buffer.
TEST_F(MixerPacerTest, BeepWrittenWholeAfterALongSilenceKeepsTheRunGoing) {
  mixer_.playCue(beep(100), kT0, true);
  ASSERT_TRUE(pacer_.wake(kT0));
  for (auto t = kT0; t <= kT0 + 1950ms; t += 50ms) pacer_.pull(t, frames_);
  mixer_.playCue(beep(100), kT0 + 1960ms, true);
  pacer_.pull(kT0 + 2010ms, frames_);
  ASSERT_FALSE(mixer_.sounding()) << "the beep is written whole";
  EXPECT_FALSE(pacer_.rest(kT0 + 2010ms));
  EXPECT_FALSE(pacer_.rest(kT0 + 4s));
  EXPECT_TRUE(pacer_.rest(kT0 + 4010ms));
}

TEST_F(MixerPacerTest, SpeechKeepsTheRunGoingUntilItEnds) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 3, 0.1f));  // 3 s
  ASSERT_TRUE(pacer_.wake(kT0));
  for (auto t = kT0; t < kT0 + 4s; t += 100ms) {
    pacer_.pull(t, frames_);
    ASSERT_FALSE(pacer_.rest(t)) << (t - kT0).count();
  }
  // The last pull that still had speech to write was at 3.0 s.
  EXPECT_FALSE(pacer_.rest(kT0 + 4900ms));
  EXPECT_TRUE(pacer_.rest(kT0 + 5000ms));
}

// With 80 ms written ahead, a key's beep is written over frames already written: on its own frame
// when this thread woke in time for it, else on the first frame the server has not taken yet.
TEST_F(MixerPacerTest, KeysCueInAFullBufferIsWrittenOverIt) {
  struct Case {
    std::chrono::microseconds woke;  // after the key
    size_t start;                    // its first frame
    size_t fresh;                    // frames written for the first time
  };
  // 65 ms after the run's start; 73 ms, the 10 ms wake-up and the 3 ms the server took.
  for (const Case& c : {Case{1ms, 2866, 485}, Case{10ms, 3219, 882}}) {
    Mixer mixer;
    MixerPacer pacer(mixer, {5ms, 55ms, 80ms, 100ms, 3ms, 2s});
    mixer.queueSpeech(std::vector<float>(kMixRate, 0.0f));  // a run going on, silent
    ASSERT_TRUE(pacer.wake(kT0));
    pacer.pull(kT0, frames_);
    pacer.pull(kT0 + 50ms, frames_);  // 130 ms written: 5733 frames
    const auto key = kT0 + 60ms;
    mixer.playCue(beep(100), key);
    const size_t back = pacer.pull(key + c.woke, frames_);
    SCOPED_TRACE(c.woke.count());
    EXPECT_EQ(back, 5733u - c.start);
    EXPECT_EQ(firstSound(frames_), 0u);
    EXPECT_EQ(frames_.size() / 2 - back, c.fresh) << "up to 80 ms ahead again";
  }
}

// A step of a rhythm is heard the rhythm lead after it was due, however late the program's loop
// asked for it, as far as that lead reaches: the distances stay exact.
TEST_F(MixerPacerTest, RhythmStepsKeepTheirDistanceWhenTheLoopRanLate) {
  mixer_.playCue(beep(100), kT0 - 20ms, true);  // due 20 ms before the output woke
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  EXPECT_EQ(frames_.size() / 2, 3528u);
  EXPECT_EQ(firstSound(frames_), 1543u) << "35 ms on: 55 ms after it was due";
  mixer_.playCue(beep(100), kT0 + 30ms, true);  // asked for 40 ms late
  const size_t back = pacer_.pull(kT0 + 70ms, frames_);
  EXPECT_EQ(back, 0u);
  EXPECT_EQ(3528 + firstSound(frames_), 1543u + 2205) << "50 ms after the first";
}

// A step asked for later than the rhythm lead covers cannot go back into what was heard: it
// sounds on the first frame the server has not taken yet.
TEST_F(MixerPacerTest, RhythmStepTooLateForItsFrameSoundsAsSoonAsItCan) {
  mixer_.playCue(beep(100), kT0, true);
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  pacer_.pull(kT0 + 60ms, frames_);             // 140 ms written: 6174 frames
  mixer_.playCue(beep(100), kT0 + 10ms, true);  // due to be heard at 65 ms
  const size_t back = pacer_.pull(kT0 + 100ms, frames_);
  EXPECT_EQ(6174 - back, 4542u) << "heard at 103 ms";
  EXPECT_EQ(firstSound(frames_), 0u);
}

// The first step of a rhythm that comes too late for its frame sounds as soon as it can, and the
// steps after it keep their distance to it; a step that comes two seconds after the one before
// begins a new rhythm, heard the rhythm lead after it was due.
TEST_F(MixerPacerTest, ALateFirstStepMovesItsRhythmAndANewRhythmStartsAfresh) {
  const auto soundAt = [&] {  // the frame, counted from kT0, where the pulled frames sound
    return mixer_.framesAhead(kT0) - frames_.size() / 2 + firstSound(frames_);
  };
  mixer_.playCue(beep(100), kT0 - 100ms, true);  // its lead ended 45 ms before the output woke
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  EXPECT_EQ(soundAt(), 0u) << "at once";
  mixer_.playCue(beep(100), kT0 - 50ms, true);  // the next step, due 50 ms after the first
  pacer_.pull(kT0 + 10ms, frames_);
  EXPECT_EQ(soundAt(), 2205u) << "50 ms after the first";
  mixer_.playCue(beep(100), kT0 + 1950ms, true);
  pacer_.pull(kT0 + 1995ms, frames_);
  EXPECT_EQ(soundAt(), 88420u) << "at 2005 ms, 55 ms after it was due";
}

// A key's answer and, soon after, a step of the program's schedule. When the output takes both up
// only after the step was due, the answer sounds as soon as it can and the step keeps the distance
// of their requests and leads to it; how late the step came does not stretch that distance a
// second time.
TEST_F(MixerPacerTest, AStepKeepsItsDistanceToTheKeyThatBeganItsRhythmWhenBothComeLate) {
  const auto soundAt = [&] {  // the frame, counted from kT0, where the pulled frames sound
    return mixer_.framesAhead(kT0) - frames_.size() / 2 + firstSound(frames_);
  };
  mixer_.playCue(beep(100), kT0 - 150ms);        // the key: heard 5 ms after it
  mixer_.playCue(beep(100), kT0 - 100ms, true);  // the step: heard 55 ms after it was due
  ASSERT_TRUE(pacer_.wake(kT0));                 // the output takes them up only now
  pacer_.pull(kT0, frames_);
  EXPECT_EQ(soundAt(), 0u) << "the answer at once";
  pacer_.pull(kT0 + 50ms, frames_);
  EXPECT_EQ(soundAt(), 4410u) << "100 ms after it: the 50 ms between the requests and the leads";
}

// Running dry now and then costs only what the server read past, on its own clock; a few times
// within 100 ms is one dry spell. The second spell within a second fills the buffer further
// ahead, which moves no sound; a new run gives some of it back.
TEST_F(MixerPacerTest, StreamThatRunsDryFillsFurtherAheadAndKeepsItsClock) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.1f));
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  for (const auto at : {100ms, 105ms, 130ms, 190ms, 1200ms, 1250ms})
    EXPECT_FALSE(pacer_.ranDry(kT0 + at)) << at.count();
  EXPECT_EQ(pacer_.fill(), 80ms);
  EXPECT_TRUE(pacer_.ranDry(kT0 + 1800ms)) << "spells at 1200 and 1800 ms";
  EXPECT_EQ(pacer_.fill(), 90ms);
  pacer_.pull(kT0 + 1800ms, frames_);
  EXPECT_EQ(mixer_.framesAhead(kT0 + 1800ms), 3969u) << "90 ms";

  for (const auto at : {3000ms, 3200ms, 4400ms, 4600ms, 6000ms, 6200ms}) pacer_.ranDry(kT0 + at);
  EXPECT_EQ(pacer_.fill(), 100ms) << "no more than its most";
  mixer_.clearSpeech();
  pacer_.pull(kT0 + 7s, frames_);
  ASSERT_TRUE(pacer_.rest(kT0 + 9s));
  mixer_.playCue(beep(10), kT0 + 10s);
  ASSERT_TRUE(pacer_.wake(kT0 + 10s));
  EXPECT_EQ(pacer_.fill(), 95ms);
}

}  // namespace
}  // namespace qkv
