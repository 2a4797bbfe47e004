#pragma once
// How the sound benchmarks print their figures against the targets: the key-to-beep latencies of
// 50 presses, the first and the last minute of a long run side by side, and the processor time of
// a stretch of running.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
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

// "median 8.4, max 18.5" of `ms`, or "none".
inline std::string medianAndMost(const std::vector<double>& ms) {
  if (ms.empty()) return "none";
  char text[64];
  std::snprintf(text, sizeof text, "median %.1f, max %.1f", median(ms),
                *std::max_element(ms.begin(), ms.end()));
  return text;
}

// The cues of one stretch of a run as heard: each one against its moment (ms), the milliseconds
// of its beginning lost, how many were not heard at all, and how many were heard without their
// beginning and cut at their end, so that where they belong is only known as the latest place.
struct CueStretch {
  std::vector<double> ms;
  std::vector<double> lostMs;
  int unheard = 0;
  int uncertain = 0;
  long lost() const {
    return std::count_if(lostMs.begin(), lostMs.end(), [](double l) { return l > 0; });
  }
  double mostLost() const {
    return lostMs.empty() ? 0.0 : *std::max_element(lostMs.begin(), lostMs.end());
  }
};

// Which part of a long run a moment falls in: its first minute, its last minute.
struct Minutes {
  std::chrono::steady_clock::time_point start, end;
  bool first(std::chrono::steady_clock::time_point t) const {
    return t < start + std::chrono::minutes(1);
  }
  bool last(std::chrono::steady_clock::time_point t) const {
    return t >= end - std::chrono::minutes(1);
  }
};

inline void printSideBySide(const char* what, const std::string& first, const std::string& last) {
  std::printf("  %-50s %-26s %s\n", what, first.c_str(), last.c_str());
}

// The rows of a cue's figures for the first and the last minute: `against` names the moment each
// is held against (none: no such row).
inline void printStretches(const std::string& cue, const std::string& against,
                           const CueStretch& first, const CueStretch& last) {
  const auto count = [](const CueStretch& s) {
    return std::to_string(s.lostMs.size()) + " heard, " + std::to_string(s.unheard) + " not";
  };
  const auto lost = [](const CueStretch& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld, up to %.1f ms", s.lost(), s.mostLost());
    std::string line = text;
    if (s.uncertain) line += " (" + std::to_string(s.uncertain) + " of them at least that)";
    return line;
  };
  printSideBySide(cue.c_str(), count(first), count(last));
  if (!against.empty())
    printSideBySide(("  " + against + " to where it belongs, ms").c_str(), medianAndMost(first.ms),
                    medianAndMost(last.ms));
  printSideBySide("  without their beginning", lost(first), lost(last));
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
