// The real espeak-ng: German synthesis into memory, and the speech engine built on it.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/linux/audio/espeak_speech_engine.h"
#include "platform/linux/audio/espeak_synthesizer.h"

namespace qkv {
namespace {

struct Synthesis {
  std::vector<short> samples;
  bool ok = false;
};

Synthesis synthesize(const std::string& text, const std::string& voice, size_t stopAfter = 0) {
  Synthesis result;
  result.ok = EspeakSynthesizer::synthesize(text, voice, [&](std::span<const short> block) {
    result.samples.insert(result.samples.end(), block.begin(), block.end());
    return stopAfter == 0 || result.samples.size() < stopAfter;
  });
  return result;
}

double seconds(const Synthesis& s) {
  return static_cast<double>(s.samples.size()) / EspeakSynthesizer::sampleRate();
}

short peak(const std::vector<short>& samples) {
  short most = 0;
  for (short s : samples) most = std::max<short>(most, static_cast<short>(std::abs(s)));
  return most;
}

TEST(EspeakSynthesizer, SpeaksAGermanSentenceIntoMemory) {
  ASSERT_TRUE(EspeakSynthesizer::available());
  const auto speech = synthesize("Guten Tag, wie geht es Ihnen?", "");
  ASSERT_TRUE(speech.ok);
  EXPECT_GT(seconds(speech), 0.8);
  EXPECT_LT(seconds(speech), 5.0);
  EXPECT_GT(peak(speech.samples), 1000);
}

TEST(EspeakSynthesizer, SinkCanStopTheSynthesisEarly) {
  const auto whole = synthesize("Eins zwei drei vier fünf sechs sieben acht neun zehn.", "");
  const auto cut = synthesize("Eins zwei drei vier fünf sechs sieben acht neun zehn.", "", 2000);
  EXPECT_LT(cut.samples.size(), whole.samples.size() / 2);
}

TEST(EspeakSynthesizer, MarkupIsReadAsPlainText) {
  // With markup enabled the tags and the phoneme brackets would make no sound at all.
  EXPECT_GT(seconds(synthesize("<speak>ja</speak>", "")), seconds(synthesize("ja", "")) + 0.3);
}

TEST(EspeakSynthesizer, VoiceNames) {
  struct Case {
    std::string requested, expected;
  };
  const Case cases[] = {
      {"", "de+f3"},          {"en", "en"},
      {"de+m1", "de+m1"},     {"../../etc/passwd", "de+f3"},
      {"de f3", "de+f3"},     {std::string(41, 'a'), "de+f3"},
      {"mb/mb-de1", "de+f3"},
  };
  for (const auto& c : cases) EXPECT_EQ(EspeakSynthesizer::voiceName(c.requested), c.expected);
  EXPECT_NE(synthesize("Guten Tag.", "en").samples, synthesize("Guten Tag.", "").samples);
  // A well-formed name that espeak-ng does not know falls back to the default voice.
  EXPECT_GT(seconds(synthesize("Hallo", "keine-solche-stimme")), 0.2);
}

class SpeechEngineTest : public ::testing::Test {
 protected:
  // Plays everything queued, as the sound server would, and returns it; gives up after a minute
  // of sound, which a paused voice never ends.
  std::vector<float> playAll() {
    std::vector<float> all;
    for (int round = 0; round < 600 && mixer_->speechFramesQueued() > 0; ++round) {
      auto block = mixer_->render(4096);
      all.insert(all.end(), block.begin(), block.end());
    }
    return all;
  }

  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
  EspeakSpeechEngine engine_{mixer_};
};

TEST_F(SpeechEngineTest, SpeaksEveryLineIntoTheMixerUntilHeard) {
  engine_.speak({u"Hallo.", u" ", u"Schrift größer machen!"}, "");
  EXPECT_TRUE(engine_.speaking());
  engine_.waitUntilSynthesised();
  // Each line whole, at twice the synthesiser's rate; the blank line adds nothing. (espeak-ng's
  // pause after a sentence varies a little with what it spoke before.)
  ASSERT_EQ(EspeakSynthesizer::sampleRate() * 2, kMixRate);
  const size_t expected = 2 * (synthesize("Hallo.", "").samples.size() +
                               synthesize("Schrift größer machen!", "").samples.size());
  EXPECT_NEAR(static_cast<double>(mixer_->speechFramesQueued()), static_cast<double>(expected),
              0.1 * kMixRate);
  EXPECT_TRUE(engine_.speaking());

  playAll();
  EXPECT_FALSE(engine_.speaking());
}

TEST_F(SpeechEngineTest, StopSilencesAtOnce) {
  engine_.speak({u"Ein langer Satz, der noch eine ganze Weile dauern würde."}, "");
  engine_.stop();
  EXPECT_FALSE(engine_.speaking());
  engine_.waitUntilSynthesised();
  EXPECT_EQ(mixer_->speechFramesQueued(), 0u);
}

TEST_F(SpeechEngineTest, NewTextReplacesTheOneBeingSpoken) {
  engine_.speak({u"Eins zwei drei vier fünf sechs sieben acht neun zehn."}, "");
  engine_.waitUntilSynthesised();
  const size_t longText = mixer_->speechFramesQueued();
  mixer_->render(1000);
  engine_.speak({u"Ja."}, "");
  engine_.waitUntilSynthesised();
  EXPECT_LT(mixer_->speechFramesQueued(), longText / 3);
}

TEST_F(SpeechEngineTest, PauseHoldsTheSpeechAndResumeGoesOn) {
  engine_.speak({u"Guten Tag."}, "");
  engine_.waitUntilSynthesised();
  mixer_->render(2000);
  const size_t left = mixer_->speechFramesQueued();

  engine_.pause();
  const auto paused = mixer_->render(4000);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float s) { return s == 0.0f; }));
  EXPECT_EQ(mixer_->speechFramesQueued(), left);
  EXPECT_TRUE(engine_.speaking());

  engine_.resume();
  mixer_->render(100);
  EXPECT_EQ(mixer_->speechFramesQueued(), left - 100);
}

TEST_F(SpeechEngineTest, RepeatSpeaksTheLastTextAgain) {
  engine_.repeat();  // nothing spoken yet
  EXPECT_FALSE(engine_.speaking());

  engine_.speak({u"Guten Tag."}, "en");
  engine_.waitUntilSynthesised();
  const auto first = playAll();
  ASSERT_FALSE(first.empty());

  engine_.repeat();
  engine_.pause();
  engine_.repeat();  // the same text again, and no longer paused
  engine_.waitUntilSynthesised();
  const auto again = playAll();
  EXPECT_NEAR(static_cast<double>(again.size()), static_cast<double>(first.size()),
              0.1 * kMixRate * kMixChannels);
  EXPECT_FALSE(engine_.speaking());
}

}  // namespace
}  // namespace qkv
