// The output's pace without a device: when a run starts and ends, what each pull renders, and
// that a cue sounds the lead after its request also when it wakes the output from silence.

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
  MixerPacer pacer_{mixer_, {12ms, 20ms, 2s, 25ms}};
  std::vector<float> frames_;
};

TEST_F(MixerPacerTest, SilenceStartsNoRunAndPullsNothing) {
  EXPECT_FALSE(pacer_.wake(kT0));
  pacer_.pull(kT0 + 1s, frames_);
  EXPECT_TRUE(frames_.empty());
  EXPECT_FALSE(pacer_.rest(kT0 + 1s));
}

// The first pull of a run writes the whole lead at once: the sound server starts playing it at
// the wake, so a frame sounds the lead after the moment it belongs to.
TEST_F(MixerPacerTest, CueThatWakesTheOutputSoundsTheLeadAfterItsRequest) {
  mixer_.playCue(beep(100), kT0);
  const auto woke = kT0 + 300us;
  ASSERT_TRUE(pacer_.wake(woke));
  pacer_.pull(woke, frames_);
  EXPECT_EQ(frames_.size() / 2, 529u);   // 12 ms * 44.1, rounded down
  EXPECT_EQ(firstSound(frames_), 515u);  // (12 - 0.3) ms * 44.1: heard at kT0 + 12 ms

  pacer_.pull(woke + 2ms, frames_);
  EXPECT_EQ(frames_.size() / 2, 88u);  // 617 due by 14 ms, 529 written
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
  EXPECT_EQ(firstSound(frames_), 529u) << "the same lead as the first run";
}

TEST_F(MixerPacerTest, SpeechKeepsTheRunGoingUntilItEnds) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 3, 0.1f));  // 3 s
  ASSERT_TRUE(pacer_.wake(kT0));
  for (auto t = kT0; t < kT0 + 4s; t += 100ms) {
    pacer_.pull(t, frames_);
    ASSERT_FALSE(pacer_.rest(t)) << (t - kT0).count();
  }
  // The last pull that still rendered speech was at 2.9 s.
  EXPECT_FALSE(pacer_.rest(kT0 + 4800ms));
  EXPECT_TRUE(pacer_.rest(kT0 + 4900ms));
}

// A cue that came a few milliseconds late still sounds on its frame: written before as silence,
// not heard yet, and written again with the cue.
TEST_F(MixerPacerTest, CueThatCameLateStartsOnItsFrame) {
  mixer_.playCue(beep(100), kT0);
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  pacer_.pull(kT0 + 50ms, frames_);
  mixer_.playCue(beep(100), kT0 + 48ms);  // due 2 ms before the last pull
  const size_t back = pacer_.pull(kT0 + 51ms, frames_);
  EXPECT_EQ(back, 88u) << "frame 2646 (60 ms) before the last pull's end at 2734 (62 ms)";
  EXPECT_EQ(frames_.size() / 2, back + 44);
  EXPECT_EQ(firstSound(frames_), 0u);
}

// A run that a step of a rhythm starts buffers the rhythm's lead: the step, due 20 ms before the
// output woke, is still placed on its frame, and the next one keeps the distance. A key's cue
// after it in the same run keeps that lead too.
TEST_F(MixerPacerTest, RunThatARhythmStartsBuffersItsOwnLead) {
  mixer_.playCue(beep(100), kT0 - 20ms, true);
  ASSERT_TRUE(pacer_.wake(kT0));
  EXPECT_EQ(pacer_.runLead(), 25ms);
  EXPECT_EQ(pacer_.lead(), 12ms) << "a key's run starts with its own";
  pacer_.pull(kT0, frames_);
  EXPECT_EQ(frames_.size() / 2, 1102u) << "25 ms at once";
  EXPECT_EQ(firstSound(frames_), 220u) << "5 ms on";
  mixer_.playCue(beep(100), kT0 + 30ms, true);
  pacer_.pull(kT0 + 40ms, frames_);
  EXPECT_EQ(firstSound(frames_), 1323u) << "50 ms after the first, counted from frame 1102";
}

// A rhythm that begins while a key's run lingers in silence takes the rhythm's lead before its
// first step is placed; while a key's beep still sounds, the run keeps its lead.
TEST_F(MixerPacerTest, RhythmInAKeysRunTakesItsLeadWhileNothingSounds) {
  mixer_.playCue(beep(441), kT0);  // 10 ms
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  mixer_.playCue(beep(100), kT0 + 2ms, true);
  pacer_.pull(kT0 + 5ms, frames_);
  EXPECT_EQ(pacer_.runLead(), 12ms) << "the key's beep still sounds";

  pacer_.pull(kT0 + 199ms, frames_);  // the beeps are over: frames up to 211 ms written
  mixer_.playCue(beep(100), kT0 + 200ms, true);
  pacer_.pull(kT0 + 201ms, frames_);
  EXPECT_EQ(pacer_.runLead(), 25ms);
  EXPECT_EQ(frames_.size() / 2, 661u) << "up to 226 ms: 2 ms and the 13 ms the lead grows";
  EXPECT_EQ(firstSound(frames_), 617u) << "at 225 ms, 25 ms after its request";
}

// Running dry now and then costs only what the server read past, on its own clock; a few times
// within 100 ms is one dry spell. The second spell within a second lengthens the lead, and so
// does running dry on and on (a device that takes 25 ms at once).
TEST_F(MixerPacerTest, StreamThatRunsDryNowAndThenKeepsItsClock) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.1f));
  ASSERT_TRUE(pacer_.wake(kT0));
  for (const auto at : {100ms, 105ms, 130ms, 190ms, 1200ms, 1250ms})
    EXPECT_FALSE(pacer_.ranDry(kT0 + at)) << at.count();
  EXPECT_EQ(pacer_.lead(), 12ms);
  EXPECT_TRUE(pacer_.ranDry(kT0 + 1800ms)) << "spells at 1200 and 1800 ms";
  EXPECT_EQ(pacer_.lead(), 14ms);

  int dryTimes = 0;
  for (std::chrono::milliseconds at = 3s; !pacer_.ranDry(kT0 + at); at += 25ms) ++dryTimes;
  EXPECT_EQ(dryTimes, 4) << "spells at 3.0 and 3.1 s";
}

// A stream that keeps running dry gets 2 ms more lead, written at once; up to its most; every new
// run gives back 2 ms.
TEST_F(MixerPacerTest, StreamThatRanDryGetsALongerLeadForAWhile) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.1f));
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.pull(kT0, frames_);
  pacer_.pull(kT0 + 100ms, frames_);
  const auto dry = kT0 + 150ms;
  pacer_.lengthenLead(dry);
  pacer_.pull(dry, frames_);
  EXPECT_EQ(frames_.size() / 2, 2293u) << "(50 + 2) ms * 44.1";
  for (const auto later : {2000ms, 3200ms, 4400ms, 5600ms}) pacer_.lengthenLead(dry + later);
  EXPECT_EQ(pacer_.lead(), 20ms) << "no more than its most";

  mixer_.clearSpeech();
  pacer_.pull(dry + 6s, frames_);
  ASSERT_TRUE(pacer_.rest(dry + 8s));
  mixer_.playCue(beep(10), dry + 10s);
  ASSERT_TRUE(pacer_.wake(dry + 10s));
  EXPECT_EQ(pacer_.lead(), 18ms);
}

// Running dry again and again within a second: the device takes more at once than any few
// milliseconds, so the lead grows by half each time, past the most a stall would get.
TEST_F(MixerPacerTest, StreamThatKeepsRunningDryGrowsItsLeadByHalf) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.1f));
  ASSERT_TRUE(pacer_.wake(kT0));
  pacer_.lengthenLead(kT0 + 100ms);  // 14 ms
  pacer_.lengthenLead(kT0 + 200ms);  // 21 ms
  pacer_.lengthenLead(kT0 + 300ms);  // 31.5 ms
  EXPECT_EQ(pacer_.lead(), 31500us);
}

}  // namespace
}  // namespace qkv
