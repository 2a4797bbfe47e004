#pragma once
// How the sound benchmarks print their figures against the targets: the key-to-beep latencies of
// 50 presses, and the processor time of a stretch of running.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "../processor_time.h"

namespace bench {

inline const char* verdict(bool ok) {
  return ok ? "ok" : "MISSED";
}

inline double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Press i to its first audible sample, ms; every fifth press (not the first) came after the
// output had come to rest.
inline void reportPressLatencies(const std::vector<double>& all, double medianTarget = 15,
                                 double maxTarget = 30) {
  std::vector<double> cold;
  for (size_t i = 5; i < all.size(); i += 5) cold.push_back(all[i]);
  const double worst = *std::max_element(all.begin(), all.end());
  std::printf(
      "  %zu presses: median %.1f ms, max %.1f ms (target median <= %.0f, max <= %.0f)   %s\n",
      all.size(), median(all), worst, medianTarget, maxTarget,
      verdict(median(all) <= medianTarget && worst <= maxTarget));
  if (!cold.empty())
    std::printf("  of these after rest (stream corked): median %.1f ms, max %.1f ms\n\n",
                median(cold), *std::max_element(cold.begin(), cold.end()));
}

// Runs `run` and prints the processor time it took of one core, this process's and the sound
// server's (held against `serverTarget` where one is given).
template <class Fn>
void reportProcessor(const char* what, double targetPercent, Fn&& run, double serverTarget = -1) {
  const double cpu0 = processorSeconds(), server0 = soundServerSeconds();
  const auto wall0 = std::chrono::steady_clock::now();
  run();
  const double wall = milliseconds(std::chrono::steady_clock::now() - wall0) / 1000;
  const double self = 100 * (processorSeconds() - cpu0) / wall;
  std::printf("  %-20s program %.2f %% of a core (target <= %.0f %%)   %s", what, self,
              targetPercent, verdict(self <= targetPercent));
  if (server0 >= 0) {
    const double server = 100 * (soundServerSeconds() - server0) / wall;
    std::printf("; sound server %.2f %%", server);
    if (serverTarget >= 0)
      std::printf(" (target <= %.0f %%)   %s", serverTarget, verdict(server <= serverTarget));
  }
  std::printf("\n");
}

// The output comes to rest first; then two stretches of 5 s without sound.
template <class Pause>
void reportIdleProcessor(Pause&& pause) {
  pause(2.5);
  reportProcessor("idle, 5 s", 1.0, [&] { pause(5.0); });
  reportProcessor("idle, 5 s more", 1.0, [&] { pause(5.0); });
}

}  // namespace bench
