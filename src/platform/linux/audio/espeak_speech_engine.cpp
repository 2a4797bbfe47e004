#include "platform/linux/audio/espeak_speech_engine.h"

#include <algorithm>
#include <chrono>

#include "platform/linux/audio/espeak_synthesizer.h"
#include "platform/linux/audio/linear_resampler.h"

namespace qkv {
namespace {

// How far synthesis may run ahead of what is heard: bounds the memory a long text takes, and is
// far more than the synthesiser needs to keep up.
constexpr size_t kMaxFramesAhead = 30 * kMixRate;

bool blank(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  });
}

}  // namespace

EspeakSpeechEngine::EspeakSpeechEngine(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), worker_([this] { run(); }) {}

EspeakSpeechEngine::~EspeakSpeechEngine() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    startNewGeneration();
  }
  wake_.notify_all();
  worker_.join();
}

void EspeakSpeechEngine::startNewGeneration() {
  ++generation_;
  pending_.reset();
  mixer_->clearSpeech();
  mixer_->setSpeechPaused(false);
}

void EspeakSpeechEngine::speak(const std::vector<Text>& lines, const std::string& voice) {
  Job job;
  for (const auto& line : lines) job.lines.push_back(toUtf8(line));
  job.voice = voice;
  {
    std::lock_guard lock(mutex_);
    startNewGeneration();
    job.generation = generation_;
    pending_ = std::move(job);
    last_.emplace(lines, voice);
  }
  wake_.notify_all();
}

void EspeakSpeechEngine::stop() {
  {
    std::lock_guard lock(mutex_);
    startNewGeneration();
  }
  wake_.notify_all();
}

void EspeakSpeechEngine::pause() {
  if (speaking()) mixer_->setSpeechPaused(true);
}

void EspeakSpeechEngine::resume() {
  mixer_->setSpeechPaused(false);
}

void EspeakSpeechEngine::repeat() {
  std::optional<std::pair<std::vector<Text>, std::string>> last;
  {
    std::lock_guard lock(mutex_);
    last = last_;
  }
  if (last) speak(last->first, last->second);
}

std::string EspeakSpeechEngine::germanVoice() {
  return EspeakSynthesizer::germanVoice();
}

bool EspeakSpeechEngine::speaking() const {
  std::lock_guard lock(mutex_);
  return pending_ || (busy_ && busyGeneration_ == generation_) || mixer_->speechFramesQueued() > 0;
}

void EspeakSpeechEngine::waitUntilSynthesised() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return quit_ || (!pending_ && !busy_); });
}

void EspeakSpeechEngine::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || pending_; });
    if (quit_) return;
    const Job job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    busyGeneration_ = job.generation;
    lock.unlock();
    synthesise(job);
    lock.lock();
    busy_ = false;
    wake_.notify_all();
  }
}

void EspeakSpeechEngine::synthesise(const Job& job) {
  const int rate = EspeakSynthesizer::sampleRate();
  if (rate <= 0) return;
  for (const auto& line : job.lines) {
    if (blank(line)) continue;
    LinearResampler resampler(rate, kMixRate, 1);
    bool current = true;
    EspeakSynthesizer::synthesize(line, job.voice, [&](std::span<const short> samples) {
      std::vector<float> in(samples.size());
      std::transform(samples.begin(), samples.end(), in.begin(),
                     [](short s) { return static_cast<float>(s) / 32768.0f; });
      std::vector<float> out;
      resampler.process(in, out);
      current = deliver(job.generation, std::move(out));
      return current;
    });
    if (!current) return;
    std::vector<float> tail;
    resampler.finish(tail);
    if (!deliver(job.generation, std::move(tail))) return;
  }
}

// Hands samples to the mixer unless the text they belong to was replaced or stopped meanwhile;
// false tells the synthesiser to give up on that text. The check and the hand-over happen under
// one lock, so after stop() returns no sample of the old text can arrive.
bool EspeakSpeechEngine::deliver(uint64_t generation, std::vector<float> samples) {
  std::unique_lock lock(mutex_);
  while (generation == generation_ && !quit_ && mixer_->speechFramesQueued() > kMaxFramesAhead)
    wake_.wait_for(lock, std::chrono::milliseconds(50));
  if (generation != generation_ || quit_) return false;
  mixer_->queueSpeech(std::move(samples));
  return true;
}

}  // namespace qkv
