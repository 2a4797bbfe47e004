#pragma once
// Records what the program asks the voice to do, so a test can assert what was spoken and when.
// Nothing is heard and no time passes: a speech lasts until stop() or finishSpeaking().

#include "platform/speech.h"
#include "runtime/event_log.h"

namespace qkv {

class FakeSpeechEngine : public SpeechEngine {
 public:
  explicit FakeSpeechEngine(EventLog& log) : log_(log) {}

  // Channel "speech": "speak <voice>: line|line" ("speak: line|line" for the default voice),
  // "stop", "pause", "resume", "repeat".
  void speak(const std::vector<Text>& lines, const std::string& voice) override;
  void stop() override;
  void pause() override;
  void resume() override;
  void repeat() override;
  bool speaking() const override { return speaking_; }
  // Channel "speech": "voice query"; answers `installedGermanVoice`.
  std::string germanVoice() override;
  std::string installedGermanVoice = "German";

  // The test's stand-in for the voice reaching the end of its text.
  void finishSpeaking() { speaking_ = false; }

 private:
  EventLog& log_;
  bool spokeBefore_ = false;
  bool speaking_ = false;
};

}  // namespace qkv
