#pragma once
// Speech with espeak-ng, heard through the mixer's speech voice. A worker thread synthesises
// line by line and hands each finished block to the mixer, so the first words sound while the
// rest is still being made and a long text never holds up the program. Every call returns at
// once; stop() silences at once.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "platform/linux/audio/mixer.h"
#include "platform/speech.h"

namespace qkv {

class EspeakSpeechEngine : public SpeechEngine {
 public:
  explicit EspeakSpeechEngine(std::shared_ptr<Mixer> mixer);
  // Stops the speech and joins the worker.
  ~EspeakSpeechEngine() override;
  EspeakSpeechEngine(const EspeakSpeechEngine&) = delete;
  EspeakSpeechEngine& operator=(const EspeakSpeechEngine&) = delete;

  void speak(const std::vector<Text>& lines, const std::string& voice) override;
  void stop() override;
  void pause() override;
  void resume() override;
  void repeat() override;
  bool speaking() const override;
  std::string germanVoice() override;

  // Blocks until the text handed over last is wholly in the mixer (or was stopped). Lets a test
  // look at the result without waiting on a clock. Synthesis runs at most about 30 seconds of
  // sound ahead of the output, so for a longer text this returns only as the output plays.
  void waitUntilSynthesised();

 private:
  struct Job {
    std::vector<std::string> lines;
    std::string voice;
    uint64_t generation = 0;
  };

  void run();
  void synthesise(const Job& job);
  bool deliver(uint64_t generation, std::vector<float> samples);
  // Called with mutex_ held.
  void startNewGeneration();

  std::shared_ptr<Mixer> mixer_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  uint64_t generation_ = 0;  // a stale generation's samples never reach the mixer
  bool busy_ = false;
  uint64_t busyGeneration_ = 0;
  bool quit_ = false;
  std::optional<std::pair<std::vector<Text>, std::string>> last_;
  std::thread worker_;
};

}  // namespace qkv
