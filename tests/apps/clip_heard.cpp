// Tells whether a recording of what the sound server played holds the beginning of a sound file:
// the first `milliseconds` of its sound (from its first audible sample), at the file's level and
// in every 50 ms of it. The recording is raw 32-bit float stereo at 44100 frames a second, as
// parec writes it; it is searched from byte `from` on. Exit code 0 when heard, 1 when not, 2 for
// bad arguments. Prints what it found. The level may differ from the file's by a factor of 2 either
// way, or of LEVELS where a sound is played softer (a Morse style's volume, one side of a stereo
// sound).
//
//   clip_heard RECORDING SOUND.wav MILLISECONDS [FROM [LEVELS]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/audio/wav_clip.h"

namespace {

constexpr size_t kRate = qkv::kMixRate;
constexpr float kAudible = 1e-3f;
// The search runs on every fourth frame first, then on each frame around the best place.
constexpr size_t kCoarse = 4;
constexpr size_t kPiece = kRate / 20;  // 50 ms
// Each piece, scaled by the level found, may differ from the recording by this share of its
// energy: a piece cut off or buried in another sound leaves far more.
constexpr double kMostResidue = 0.1;
// The level may differ this much either way unless told (the server's sample format rounds it a
// little).
constexpr double kLevelRange = 2.0;

std::vector<float> mono(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return out;
}

std::vector<float> readRecording(const char* path, long from) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(from - from % static_cast<long>(2 * sizeof(float)));
  std::vector<float> stereo;
  float pair[2];
  while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
    stereo.push_back(pair[0]);
    stereo.push_back(pair[1]);
  }
  return mono(stereo);
}

double dot(const float* a, const float* b, size_t n, size_t step) {
  double sum = 0;
  for (size_t i = 0; i < n; i += step) sum += static_cast<double>(a[i]) * b[i];
  return sum;
}

// Normalised correlation of the clip with the recording at `at`, on every `step`th frame.
double likeness(const std::vector<float>& recording, size_t at, const std::vector<float>& clip,
                size_t step) {
  const double energy = dot(recording.data() + at, recording.data() + at, clip.size(), step);
  const double clipEnergy = dot(clip.data(), clip.data(), clip.size(), step);
  if (energy <= 0 || clipEnergy <= 0) return 0;
  return dot(recording.data() + at, clip.data(), clip.size(), step) /
         std::sqrt(energy * clipEnergy);
}

size_t bestPlace(const std::vector<float>& recording, const std::vector<float>& clip) {
  const size_t last = recording.size() - clip.size();
  size_t best = 0;
  double bestLikeness = -1;
  for (size_t at = 0; at <= last; at += kCoarse) {
    const double l = likeness(recording, at, clip, kCoarse);
    if (l > bestLikeness) bestLikeness = l, best = at;
  }
  const size_t from = best >= kCoarse ? best - kCoarse : 0;
  const size_t to = std::min(last, best + kCoarse);
  bestLikeness = -1;
  for (size_t at = from; at <= to; ++at) {
    const double l = likeness(recording, at, clip, 1);
    if (l > bestLikeness) bestLikeness = l, best = at;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: clip_heard RECORDING SOUND.wav MILLISECONDS [FROM [LEVELS]]\n");
    return 2;
  }
  const auto sound = qkv::readClip(argv[2]);
  if (!sound) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 2;
  }
  const std::vector<float> whole = mono(sound->samples);
  const auto first =
      std::find_if(whole.begin(), whole.end(), [](float x) { return std::fabs(x) > kAudible; });
  const size_t length = static_cast<size_t>(std::stol(argv[3])) * kRate / 1000;
  if (first == whole.end() || static_cast<size_t>(whole.end() - first) < length) {
    std::fprintf(stderr, "%s holds less sound than that\n", argv[2]);
    return 2;
  }
  const std::vector<float> clip(first, first + static_cast<std::ptrdiff_t>(length));
  const std::vector<float> recording = readRecording(argv[1], argc > 4 ? std::stol(argv[4]) : 0);
  if (recording.size() < clip.size()) {
    std::printf("not heard: the recording is shorter than the sound\n");
    return 1;
  }

  const size_t at = bestPlace(recording, clip);
  const double level = dot(recording.data() + at, clip.data(), clip.size(), 1) /
                       dot(clip.data(), clip.data(), clip.size(), 1);
  double worst = 0;
  std::string pieces;
  for (size_t piece = 0; piece < clip.size(); piece += kPiece) {
    const size_t n = std::min(kPiece, clip.size() - piece);
    double residue = 0, energy = 0;
    for (size_t i = piece; i < piece + n; ++i) {
      const double difference = recording[at + i] - level * clip[i];
      residue += difference * difference;
      energy += level * level * clip[i] * clip[i];
    }
    const double differs = residue / std::max(energy, 1e-9);
    pieces += " " + std::to_string(std::lround(100 * differs));
    worst = std::max(worst, differs);
  }
  const double levels = argc > 5 ? std::stod(argv[5]) : kLevelRange;
  const bool heard = level >= 1 / levels && level <= levels && worst <= kMostResidue;
  std::printf(
      "%s: best at %.3f s, level %.2f; each 50 ms differs by this share of its energy:%s %%\n",
      heard ? "heard" : "not heard", static_cast<double>(at) / kRate, level, pieces.c_str());
  return heard ? 0 : 1;
}
