/*
 * Turns one recipe into float samples at kMixRate. makeSound picks a generator by kind, and each
 * generator reads and range-checks its values through RecipeValues. Tone and drum end in place,
 * which lays their mono samples onto one or two channels. makeSpeech never calls place, so a
 * speech recipe that gives channels or side fails as an unknown key when checkAllUsed runs after
 * the sound is made.
 */
#include "sound_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/linux/audio/audio_clip.h"
#include "platform/linux/audio/espeak_synthesizer.h"
#include "platform/linux/audio/linear_resampler.h"
#include "recipe_values.h"

namespace qkv::soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

size_t framesFor(double ms) {
  // Rounds ms × kMixRate / 1000 to the nearest whole frame instead of truncating it.
  return static_cast<size_t>(std::lround(ms * kMixRate / 1000.0));
}

void requireRange(const char* what, double value, double low, double high) {
  // Both bounds are inclusive.
  if (value < low || value > high)
    throw std::runtime_error(std::string(what) + " must lie between " + std::to_string(low) +
                             " and " + std::to_string(high));
}

// Raised-cosine fade over `rampFrames` at both ends of `mono`.
void fadeEnds(std::vector<float>& mono, size_t rampFrames) {
  // Caps each ramp at half the note so the two fades never overlap. At i = 0 the gain is 0, so the
  // first and last samples become silent.
  rampFrames = std::min(rampFrames, mono.size() / 2);
  for (size_t i = 0; i < rampFrames; ++i) {
    const auto gain =
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                static_cast<double>(rampFrames)));
    mono[i] *= gain;
    mono[mono.size() - 1 - i] *= gain;
  }
}

// Spreads mono samples over the channels the recipe asks for.
Sound place(const std::vector<float>& mono, RecipeValues& values) {
  Sound sound;
  sound.channels = static_cast<int>(values.number("channels", 1));
  // The cast truncates, so channels=1.5 becomes 1 and passes the check.
  requireRange("channels", sound.channels, 1, 2);
  const std::string side = values.choice("side", {"both", "left", "right"});
  if (sound.channels == 1 && side != "both") throw std::runtime_error("a mono sound has no side");
  if (sound.channels == 1) {
    sound.samples = mono;
    return sound;
  }
  sound.samples.reserve(mono.size() * 2);
  // Frames are interleaved left then right. "right" silences the left slot and "left" silences the
  // right slot.
  for (float s : mono) {
    sound.samples.push_back(side == "right" ? 0.0f : s);
    sound.samples.push_back(side == "left" ? 0.0f : s);
  }
  return sound;
}

Sound makeTone(RecipeValues& values) {
  const auto freqs = values.numbers("freq", {});
  if (freqs.empty()) throw std::runtime_error("a tone needs freq");
  const double ms = values.number("ms", 0);
  requireRange("ms", ms, 5, 5000);
  const double level = values.number("level", 0.5);
  requireRange("level", level, 0, 1);
  const double rampMs = values.number("ramp", 4);
  // The ramp may take at most half the note, so ms=80 allows a ramp of up to 40.
  requireRange("ramp", rampMs, 0.5, ms / 2);
  const int harmonics = static_cast<int>(values.number("harmonics", 0));
  requireRange("harmonics", harmonics, 0, 8);

  // The overtones' amplitudes 1/3, 1/5, ... are normalised so every timbre peaks at `level`.
  double sum = 1;
  // Only odd overtones 3, 5, ... are added; with harmonics=2, sum = 1 + 1/3 + 1/5 ≈ 1.53.
  for (int h = 1; h <= harmonics; ++h) sum += 1.0 / (2 * h + 1);

  std::vector<float> mono;
  // Each frequency becomes its own note of the full ms with its own fades, played in turn, so
  // freq=880,1320 and ms=80 last 160 ms.
  for (double freq : freqs) {
    requireRange("freq", freq, 20, 8000);
    std::vector<float> note(framesFor(ms));
    for (size_t i = 0; i < note.size(); ++i) {
      const double t = static_cast<double>(i) / kMixRate;
      double s = std::sin(kTwoPi * freq * t);
      for (int h = 1; h <= harmonics; ++h)
        s += std::sin(kTwoPi * freq * (2 * h + 1) * t) / (2 * h + 1);
      note[i] = static_cast<float>(level * s / sum);
    }
    fadeEnds(note, framesFor(rampMs));
    mono.insert(mono.end(), note.begin(), note.end());
  }
  return place(mono, values);
}

Sound makeDrum(RecipeValues& values) {
  const double freq = values.number("freq", 120);
  requireRange("freq", freq, 30, 1000);
  const double ms = values.number("ms", 0);
  requireRange("ms", ms, 20, 2000);
  const double level = values.number("level", 0.7);
  requireRange("level", level, 0, 1);
  const double noise = values.number("noise", 0.3);
  requireRange("noise", noise, 0, 1);

  const size_t frames = framesFor(ms);
  const double seconds = ms / 1000.0;
  std::vector<float> mono(frames);
  uint32_t seed = 12345;  // fixed, so every build makes the same file
  double phase = 0;
  double filtered = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kMixRate;
    // The skin's pitch sinks to half while the stroke dies away over the sound's length.
    phase += kTwoPi * freq * (0.5 + 0.5 * std::exp(-t / (seconds / 3))) / kMixRate;
    const double body = std::sin(phase) * std::exp(-t / (seconds / 4));
    seed = seed * 1664525u + 1013904223u;
    // A linear congruential step; its top 24 bits over 2^24 give [0,1), mapped to [-1,1).
    const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    // A one-pole low-pass with coefficient 0.35 dulls the white noise; the stick part then decays
    // with an 8 ms time constant.
    filtered += 0.35 * (white - filtered);
    const double stick = filtered * std::exp(-t / 0.008);
    mono[i] = static_cast<float>(level * ((1 - noise) * body + noise * 2.5 * stick));
  }
  // A struck drum starts at once; a millisecond's fade-in and a short fade-out only keep the
  // edges from clicking.
  for (size_t i = 0; i < framesFor(1) && i < frames; ++i)
    mono[i] *= static_cast<float>(i) / static_cast<float>(framesFor(1));
  // Capped at frames so a very short drum never indexes before its start; the last frame gets
  // factor 0.
  const size_t tail = std::min(frames, framesFor(5));
  for (size_t i = 0; i < tail; ++i)
    mono[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
  // The noise term, boosted by 2.5, can push the sum past ±1, so every sample is clamped.
  for (float& s : mono) s = std::clamp(s, -1.0f, 1.0f);
  return place(mono, values);
}

Sound makeSpeech(RecipeValues& values) {
  const std::string text = values.text("text", "");
  if (text.empty()) throw std::runtime_error("speech needs text");
  const std::string voice = values.text("voice", EspeakSynthesizer::kDefaultVoice);
  const double level = values.number("level", 0.7);
  requireRange("level", level, 0.05, 1);

  std::vector<float> samples;
  const bool spoken = EspeakSynthesizer::synthesize(text, voice, [&](std::span<const short> block) {
    // Each 16-bit sample becomes a float in [-1, 1) by division by 32768.
    for (short s : block) samples.push_back(static_cast<float>(s) / 32768.0f);
    return true;
  });
  const int rate = EspeakSynthesizer::sampleRate();
  if (!spoken || samples.empty() || rate <= 0)
    throw std::runtime_error("espeak-ng could not speak \"" + text + "\"");

  // A cue should sound the moment it is played: cut the synthesiser's lead-in and trail, keeping
  // 10 ms so the word's edges stay whole.
  const auto loud = [](float s) { return std::abs(s) > 0.01f; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  // base() points one past the last loud sample, so [first, last) holds every loud one; if none is
  // loud, first is end and last is begin.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  if (first >= last) throw std::runtime_error("espeak-ng made only silence for \"" + text + "\"");
  const auto margin = static_cast<std::ptrdiff_t>(rate / 100);
  // A margin of rate / 100 frames, which is 10 ms, is clipped so begin and end stay inside the
  // buffer.
  const auto begin = first - std::min(margin, first - samples.begin());
  const auto end = last + std::min(margin, samples.end() - last);
  std::vector<float> word(begin, end);

  float peak = 0;
  for (float s : word) peak = std::max(peak, std::abs(s));
  // Scales the loudest sample to `level`; peak is above 0.01 because the kept range holds a loud
  // sample.
  for (float& s : word) s *= static_cast<float>(level) / peak;

  Sound sound;
  sound.samples = LinearResampler::convert(word, rate, kMixRate, 1);
  return sound;
}

}  // namespace

Sound makeSound(const Recipe& recipe) {
  RecipeValues values(recipe);
  Sound sound;
  if (recipe.kind == "tone")
    sound = makeTone(values);
  else if (recipe.kind == "drum")
    sound = makeDrum(values);
  else if (recipe.kind == "speech")
    sound = makeSpeech(values);
  else
    throw std::runtime_error("unknown kind \"" + recipe.kind + "\"");
  // Runs only after the generator succeeds, so a range error is reported before an unknown key.
  values.checkAllUsed();
  return sound;
}

}  // namespace qkv::soundgen
