// Four replacement passes, as a Morse text becomes a token text, over 100,000 and 200,000
// signs: each pass must take time in proportion to the text (it once moved the rest of the text
// at every match, 6.7 s for the four passes over 100,000).
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "morse/text_procedures.h"

namespace {

qkv::Text morseText(size_t signs) {
  const char16_t pattern[] = u".-.. .- -- ... ";
  qkv::Text text;
  for (size_t i = 0; i < signs; ++i) text += pattern[i % (std::size(pattern) - 1)];
  return text;
}

double fourPassesOnce(size_t signs) {
  qkv::Text text = morseText(signs);
  const auto start = std::chrono::steady_clock::now();
  text = qkv::ZeichenErsetzen(text, u".", u"punkt#");
  text = qkv::ZeichenErsetzen(text, u"-", u"strich#");
  text = qkv::ZeichenErsetzen(text, u" ", u"leer#");
  text = qkv::ZeichenErsetzen(text, u"leer#leer#", u"pause#");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (text.empty()) std::printf("(empty)\n");
  return seconds;
}

// The best of five, so that another program's moment on the processor does not count.
double fourPasses(size_t signs) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) best = std::min(best, fourPassesOnce(signs));
  return best;
}

}  // namespace

int main() {
  fourPasses(10'000);  // warms the allocator and caches up
  const double small = fourPasses(100'000);
  const double large = fourPasses(200'000);
  std::printf("four passes over 100,000 signs: %.4f s (was 6.7 s)\n", small);
  std::printf("four passes over 200,000 signs: %.4f s (target: both far below a second)\n", large);
  return 0;
}
