/*
 * Fake voice that logs each request on the speech channel and tracks only whether it is speaking.
 * Pause and resume leave that state as it is.
 */
#include "platform/fakes/fake_speech_engine.h"

namespace qkv {

void FakeSpeechEngine::speak(const std::vector<Text>& lines, const std::string& voice) {
  Text detail = u"speak";
  if (!voice.empty()) detail += u" " + fromUtf8(voice);
  detail += u":";
  // The first line follows a blank and later ones a bar, so lines "a" and "b" give "speak: a|b".
  for (size_t i = 0; i < lines.size(); ++i) detail += (i == 0 ? u" " : u"|") + lines[i];
  log_.record("speech", detail);
  spokeBefore_ = true;
  speaking_ = true;
}

void FakeSpeechEngine::stop() {
  log_.record("speech", u"stop");
  speaking_ = false;
}

void FakeSpeechEngine::pause() {
  log_.record("speech", u"pause");
}

void FakeSpeechEngine::resume() {
  log_.record("speech", u"resume");
}

std::string FakeSpeechEngine::germanVoice() {
  log_.record("speech", u"voice query");
  return installedGermanVoice;
}

void FakeSpeechEngine::repeat() {
  log_.record("speech", u"repeat");
  // Repeat restarts speech only after something has been spoken.
  if (spokeBefore_) speaking_ = true;
}

}  // namespace qkv
