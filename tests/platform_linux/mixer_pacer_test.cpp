// The output's pace without a device: when a run starts and ends, what each pull renders, and
// that a cue is heard its lead after its request, also when it wakes the output from silence,
// comes while the buffer is full, or comes late; and that the stream clock keeps the pace of a
// sound server whose device runs fast or slow, over an hour of sound.

#include "platform/linux/audio/mixer_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

// Where the server reads `ms` off the start anchor's line (the nominal rate from kT0): as many
// frames before the end of what was written.
int64_t unreadAt(const Mixer& mixer, AudioClock::time_point at, double ms) {
  const double reads = std::chrono::duration<double>(at - kT0).count() * kMixRate + ms * 44.1;
  return mixer.framesWritten() - std::llround(reads);
}

// How far (ms) the frame the stream clock gives for `t` lies off the start anchor's line; `t` must
// lie before the end of what was written.
double clockOffMs(const Mixer& mixer, AudioClock::time_point t) {
  const auto frame = static_cast<double>(mixer.framesWritten() - mixer.framesAhead(t));
  return (frame - std::chrono::duration<double>(t - kT0).count() * kMixRate) / 44.1;
}

// The server's reads jitter, and a server held up for a moment reads late, then catches up: a
// report far off its line alone moves nothing. Where a second one, a while later, lies as far
// off, the server's position has jumped, and the clock follows at once.
TEST_F(MixerPacerTest, AReportFarOffTheServersLineMovesNothingUntilASecondConfirmsIt) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.0f));  // a run going on, silent
  ASSERT_TRUE(pacer_.wake(kT0));
  auto t = kT0;
  const auto report = [&](double ms) {
    t += 50ms;
    pacer_.pull(t, frames_);
    pacer_.serverRead(t, unreadAt(mixer_, t, ms), t);
    return clockOffMs(mixer_, t);
  };
  for (int i = 0; i < 20; ++i) ASSERT_NEAR(report(i % 2 ? 1.5 : -1.5), 0, 0.15) << i;
  EXPECT_NEAR(report(-30), 0, 0.15) << "a server held up";
  EXPECT_NEAR(report(0), 0, 0.15) << "and caught up";
  EXPECT_NEAR(report(30), 0, 0.15) << "the first report of a jump";
  EXPECT_NEAR(report(30), 30, 0.8) << "the second: at once";
  EXPECT_NEAR(report(30), 30, 0.8);
}

// A sink that begins to read a new stream a second late: once the clock has followed it back,
// the frames written meanwhile are still unheard, and a key's beep starts on its own frame among
// them, further back than the output ever writes ahead.
TEST_F(MixerPacerTest, AfterTheServersPositionJumpedBackAKeysBeepStillStartsOnItsFrame) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.0f));
  ASSERT_TRUE(pacer_.wake(kT0));
  auto t = kT0;
  for (int i = 0; i < 30; ++i) {
    t += 50ms;
    pacer_.pull(t, frames_);
    pacer_.serverRead(t, unreadAt(mixer_, t, i < 20 ? 0 : -1000), t);
  }
  ASSERT_NEAR(clockOffMs(mixer_, t), -1000, 0.2) << "the jump, taken";
  const auto key = t + 20ms;
  mixer_.playCue(beep(100), key);
  const int64_t written = mixer_.framesWritten();
  const size_t back = pacer_.pull(key + 1ms, frames_);
  const auto start = static_cast<double>(written - static_cast<int64_t>(back) +
                                         static_cast<int64_t>(firstSound(frames_)));
  const double serverReads =
      std::chrono::duration<double>(key + 5ms - kT0).count() * kMixRate - 44100;
  EXPECT_NEAR(start, serverReads, 2) << "where the server reads 5 ms after the key";
  EXPECT_GT(static_cast<double>(written) - start, 22050) << "over frames written 0.5 s ahead";
}

// A clock that the server's reads show 2 ms behind: each correction moves the clock by at most
// 0.1 ms anywhere a cue may be placed (as far ahead as the most written), until it reads with the
// server.
TEST_F(MixerPacerTest, ACorrectionMovesNoCueByMoreThanATenthOfAMillisecond) {
  mixer_.queueSpeech(std::vector<float>(kMixRate * 10, 0.0f));
  ASSERT_TRUE(pacer_.wake(kT0));
  constexpr double kMost = 0.1 + 0.03;  // ms, and a frame's rounding
  auto t = kT0;
  for (int i = 0; i < 60; ++i) {
    t += 50ms;
    pacer_.pull(t, frames_);
    const double now = clockOffMs(mixer_, t), far = clockOffMs(mixer_, t + 79ms);
    pacer_.serverRead(t, unreadAt(mixer_, t, 2.0), t);
    SCOPED_TRACE(i);
    ASSERT_LE(std::abs(clockOffMs(mixer_, t) - now), kMost);
    ASSERT_LE(std::abs(clockOffMs(mixer_, t + 79ms) - far), kMost);
  }
  EXPECT_NEAR(clockOffMs(mixer_, t), 2.0, 0.05) << "the clock reads with the server";
  EXPECT_NEAR(clockOffMs(mixer_, t + 79ms), 2.0, 0.05);
}

// A sound server whose device takes frames at its own `rate`, from the moment a run's stream
// starts on: once it stands still for a while and then goes on from where it stopped, as a device
// that was restarted. It reports where it reads up to 1 ms off either way. It plays what was
// written by the moment it reads a frame; what comes for a frame it has read is lost.
class FakeServer {
 public:
  FakeServer(double rate, AudioClock::time_point stallFrom, AudioClock::duration stall)
      : rate_(rate), stallFrom_(stallFrom), stall_(stall) {}

  void start(AudioClock::time_point at, int64_t frame) {
    start_ = at;
    first_ = frame;
    taken_ = end_ = frame;
  }
  double readsAt(AudioClock::time_point t) const {
    auto running = t - start_;
    if (start_ <= stallFrom_ && t > stallFrom_) running -= std::min(t - stallFrom_, stall_);
    return static_cast<double>(first_) + seconds(running) * rate_;
  }
  AudioClock::time_point takes(int64_t frame) const {
    auto t = start_ + std::chrono::duration_cast<AudioClock::duration>(
                          std::chrono::duration<double>((frame - first_) / rate_));
    if (start_ <= stallFrom_ && t > stallFrom_) t += stall_;
    return t;
  }
  // The frames before where it reads at `now` are played: `played` gets each with the moment.
  template <class Played>
  void play(AudioClock::time_point now, Played&& played) {
    const auto until = std::min(end_, static_cast<int64_t>(std::floor(readsAt(now))));
    for (; taken_ < until; ++taken_) played(taken_, buffer_[ring(taken_)]);
  }
  // Frames (left channel) written at `now`, beginning `back` before the end of those written.
  // Returns how many of them it had played already, with sound in them.
  size_t write(const std::vector<float>& frames, size_t back) {
    size_t lost = 0;
    int64_t frame = end_ - static_cast<int64_t>(back);
    for (size_t i = 0; i < frames.size(); i += 2, ++frame) {
      if (frame < taken_)
        lost += frames[i] != 0.0f;
      else
        buffer_[ring(frame)] = frames[i];
    }
    end_ = frame;
    return lost;
  }
  int64_t written() const { return end_; }

 private:
  static double seconds(AudioClock::duration d) { return std::chrono::duration<double>(d).count(); }
  static size_t ring(int64_t frame) { return static_cast<size_t>(frame) % kRing; }
  static constexpr size_t kRing = 1 << 16;  // 1.5 s, more than a stall and the most written

  double rate_;
  AudioClock::time_point stallFrom_;
  AudioClock::duration stall_;
  AudioClock::time_point start_;
  int64_t first_ = 0, taken_ = 0, end_ = 0;
  std::vector<float> buffer_ = std::vector<float>(kRing, 0.0f);
};

// An hour of sound without a rest, but one in the middle, on a device 1000 ppm fast and on one
// 1000 ppm slow: a key's beep every 1.6 s, and a step of a rhythm 0.8 s after each, handed over
// up to 20 ms after it fell due; the output wakes for a cue within 1.5 ms and ticks every 50 ms,
// asking where the server reads. Every cue is written before the server reads its first frame,
// and read at its request plus its lead (5 ms for a key, 75 ms for a rhythm's step) within a
// millisecond; but where the server stood still, and until two of its reports showed it.
// Written ahead of the server stays the fill, never running empty nor growing.
TEST(MixerPacerServer, EveryCueIsWrittenBeforeTheServerReadsItAndReadOnTimeForAnHour) {
  struct Case {
    const char* name;
    double ppm;
  };
  for (const Case& c : {Case{"a device 1000 ppm fast", 1000}, Case{"1000 ppm slow", -1000}}) {
    SCOPED_TRACE(c.name);
    const auto stallFrom = kT0 + 1234567ms;
    constexpr auto kStall = 300ms;
    const auto restFrom = kT0 + 1800s;
    Mixer mixer;
    MixerPacer pacer(mixer, {5ms, 75ms, 300ms, 400ms, 3ms, 2s});
    FakeServer server(kMixRate * (1 + c.ppm * 1e-6), stallFrom, kStall);
    std::mt19937 random(46);
    const auto within = [&](std::chrono::microseconds most) {
      return std::chrono::microseconds(
          std::uniform_int_distribution<int64_t>(0, most.count())(random));
    };

    // Each cue's clip begins with its own mark, a frame of its own value.
    struct Cue {
      AudioClock::time_point heardDue;
      bool checked;  // on time, unless the server stood still around it
    };
    std::vector<Cue> cues;
    const auto markOf = [](size_t cue) { return 0.05f + 0.009f * static_cast<float>(cue % 100); };
    const auto clipOf = [&](size_t cue) {
      std::vector<float> samples(400, 0.01f);
      samples[0] = samples[1] = markOf(cue);
      return std::make_shared<const AudioClip>(AudioClip{samples});
    };

    size_t lost = 0, found = 0, startless = 0, unchecked = 0, outOfOrder = 0;
    double worstMs = 0, leastFill = 1e9, mostFill = 0;
    float before = 0;
    const auto played = [&](int64_t frame, float sample) {
      if (sample >= 0.05f) {
        const size_t cue = found++;
        if (cue >= cues.size() || sample != markOf(cue)) {
          ++outOfOrder;
          return;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(server.takes(frame) - cues[cue].heardDue)
                .count();
        if (cues[cue].checked)
          worstMs = std::max(worstMs, std::abs(ms));
        else
          ++unchecked;
      } else if (sample != 0.0f && before == 0.0f) {
        ++startless;
      }
      before = sample;
    };
    std::vector<float> frames;
    const auto pump = [&](AudioClock::time_point now) {
      if (pacer.wake(now)) server.start(now, mixer.framesWritten());
      server.play(now, played);
      const size_t back = pacer.pull(now, frames);
      lost += server.write(frames, back);
      const auto at = now - within(500us);
      const double jitter = std::uniform_real_distribution<double>(-44.1, 44.1)(random);
      pacer.serverRead(at, server.written() - std::llround(server.readsAt(at) + jitter), now);
      const double ahead = (static_cast<double>(server.written()) - server.readsAt(now)) / 44.1;
      if (now < stallFrom - 1s || now > stallFrom + 2s) {
        leastFill = std::min(leastFill, ahead);
        mostFill = std::max(mostFill, ahead);
      }
      return pacer.rest(now);
    };

    auto nextTick = AudioClock::time_point::max();
    auto nextCue = kT0;
    for (auto now = kT0; now < kT0 + 3600s;) {
      if (nextTick <= nextCue) {
        now = nextTick;
        nextTick = pump(now) ? AudioClock::time_point::max() : now + 50ms + within(1ms);
        continue;
      }
      now = nextCue;
      const bool rhythm = cues.size() % 2 == 1;
      const auto due = now - (rhythm ? within(20ms) : 0us);
      const auto heardDue = due + (rhythm ? 75ms : 5ms);
      const bool checked = heardDue < stallFrom - 10ms || heardDue > stallFrom + kStall + 150ms;
      mixer.playCue(clipOf(cues.size()), due, rhythm);
      cues.push_back({heardDue, checked});
      now += within(1500us);
      if (pump(now)) nextTick = AudioClock::time_point::max();
      if (nextTick == AudioClock::time_point::max()) nextTick = now + 50ms;
      nextCue += 800ms + within(50ms);
      if (nextCue > restFrom && nextCue < restFrom + 3s) nextCue = restFrom + 3s;
    }
    EXPECT_EQ(lost, 0u) << "frames of sound written after the server had read them";
    EXPECT_EQ(startless, 0u) << "cues heard without their first frame";
    EXPECT_EQ(outOfOrder, 0u);
    EXPECT_GE(found + 2, cues.size()) << "the last may still be in the buffer";
    EXPECT_LE(worstMs, 1.0) << "the worst cue, against its request and lead";
    EXPECT_LE(unchecked, 3u) << "only the cues around the stall";
    EXPECT_GE(leastFill, 299.0);
    EXPECT_LE(mostFill, 351.0);
  }
}

}  // namespace
}  // namespace qkv
