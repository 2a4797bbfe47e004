#pragma once
// The process's one espeak-ng instance, used synchronously: text in, 16-bit mono samples out.
// espeak-ng keeps global state, so every call from any thread goes through one lock.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace qkv {

class EspeakSynthesizer {
 public:
  // The espeak-ng voice used for "": German with a female variant.
  static constexpr const char* kDefaultVoice = "de+f3";

  // Receives each block of samples as it is made; returning false stops the synthesis there.
  using SampleSink = std::function<bool(std::span<const short>)>;

  // Starts espeak-ng on first use; false (and silence from then on) when it cannot, for
  // instance without its data files.
  static bool available();
  // Samples a second of what synthesize() delivers; 0 when espeak-ng is not available.
  static int sampleRate();

  // Speaks `utf8Text` as plain text, never as markup, in `voice` (see voiceName). Returns false
  // when nothing could be synthesised.
  static bool synthesize(std::string_view utf8Text, const std::string& voice,
                         const SampleSink& sink);

  // The espeak-ng voice for a requested name: "" and names that are not plain voice names
  // (letters, digits, "-", "_", "+", at most 40) give the default, so text from a chat line
  // can never reach a file path.
  static std::string voiceName(const std::string& requested);

  // The name of espeak-ng's first German voice; "" when espeak-ng cannot start or has none.
  static std::string germanVoice();
};

}  // namespace qkv
