#include "platform/linux/audio/espeak_synthesizer.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace qkv {
namespace {

std::mutex& engineMutex() {
  static std::mutex mutex;
  return mutex;
}

// Set only while synthesize() holds the lock: espeak-ng's callback is global and synchronous.
const EspeakSynthesizer::SampleSink* currentSink = nullptr;

int receiveSamples(short* samples, int count, espeak_EVENT*) {
  if (!currentSink || !samples || count <= 0) return 0;
  return (*currentSink)(std::span<const short>(samples, static_cast<size_t>(count))) ? 0 : 1;
}

// Called with the lock held. Returns the sample rate, 0 when espeak-ng cannot start.
int startEngine() {
  static int rate = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    // The espeak_ng_ entry points report failure instead of ending the process.
    if (espeak_ng_Initialize(&context) != ENS_OK) {
      espeak_ng_ClearErrorContext(&context);
      return 0;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return 0;
    espeak_SetSynthCallback(receiveSamples);
    return espeak_ng_GetSampleRate();
  }();
  return rate;
}

}  // namespace

bool EspeakSynthesizer::available() {
  return sampleRate() > 0;
}

int EspeakSynthesizer::sampleRate() {
  std::lock_guard lock(engineMutex());
  return startEngine();
}

std::string EspeakSynthesizer::voiceName(const std::string& requested) {
  const bool plain = !requested.empty() && requested.size() <= 40 &&
                     std::all_of(requested.begin(), requested.end(), [](unsigned char c) {
                       return std::isalnum(c) || c == '-' || c == '_' || c == '+';
                     });
  return plain ? requested : kDefaultVoice;
}

std::string EspeakSynthesizer::germanVoice() {
  std::lock_guard lock(engineMutex());
  if (startEngine() <= 0) return {};
  espeak_VOICE wanted{};
  wanted.languages = "de";
  const espeak_VOICE** voices = espeak_ListVoices(&wanted);
  if (!voices || !voices[0] || !voices[0]->name) return {};
  return voices[0]->name;
}

bool EspeakSynthesizer::synthesize(std::string_view utf8Text, const std::string& voice,
                                   const SampleSink& sink) {
  std::lock_guard lock(engineMutex());
  if (startEngine() <= 0) return false;
  if (espeak_ng_SetVoiceByName(voiceName(voice).c_str()) != ENS_OK &&
      espeak_ng_SetVoiceByName(kDefaultVoice) != ENS_OK)
    return false;

  const std::string text(utf8Text);  // espeak-ng wants it zero-terminated
  currentSink = &sink;
  // Only the UTF-8 flag: no espeakSSML and no espeakPHONEMES, so "<" and "[[" are just text.
  const espeak_ng_STATUS status = espeak_ng_Synthesize(
      text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  currentSink = nullptr;
  return status == ENS_OK || status == ENS_SPEECH_STOPPED;
}

}  // namespace qkv
