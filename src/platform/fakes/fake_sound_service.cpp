/*
 * Fake sound output that writes each cue and each volume change to the event log. Rhythm cues and
 * due-ago volumes are placed ahead on the log's clock by the schedule lead, less how late they
 * already are.
 */
#include "platform/fakes/fake_sound_service.h"

#include <algorithm>
#include <cstdio>

namespace qkv {

void FakeSoundService::playCue(const std::filesystem::path& wavFile, std::chrono::microseconds) {
  log_.record("sound", fromUtf8(wavFile.stem().string()));
}

// The seconds ahead of now at which a sound due `ago` is heard. With a lead of 20 ms and ago 5 ms
// this is 0.015; once ago reaches the lead, it is 0.
double FakeSoundService::heardAhead(std::chrono::microseconds ago) const {
  return std::max(0.0, std::chrono::duration<double>(lead_ - ago).count());
}

void FakeSoundService::playRhythmCue(const std::filesystem::path& wavFile,
                                     std::chrono::microseconds ago, CueGroup group) {
  const double ahead = heardAhead(ago);
  const Text name = fromUtf8(wavFile.stem().string());
  log_.recordAhead(ahead, "sound", name);
  // Cues of group 0 are logged but not kept, so they can never be withdrawn.
  if (group != 0) cues_.push_back({log_.now() + ahead, group, name});
}

void FakeSoundService::withdrawCues(CueGroup group) {
  const double now = log_.now();
  // Each withdrawal also drops cues already heard, of any group, which keeps the list short.
  std::erase_if(cues_, [&](const Heard& cue) {
    if (cue.at <= now) return true;  // heard already: nothing to take back, nothing to keep
    if (cue.group != group) return false;
    log_.takeBack("sound", cue.at, cue.name);
    return true;
  });
}

void FakeSoundService::setChannelVolumes(double left, double right) {
  recordVolumes(left, right, 0);
}

void FakeSoundService::setChannelVolumesDueAgo(double left, double right,
                                               std::chrono::microseconds ago) {
  recordVolumes(left, right, heardAhead(ago));
}

void FakeSoundService::recordVolumes(double left, double right, double ahead) {
  left = std::clamp(left, 0.0, 1.0);
  right = std::clamp(right, 0.0, 1.0);
  // The comparison comes after clamping, so asking for 1.2 while already at 1.0 records nothing.
  if (left == left_ && right == right_) return;
  left_ = left;
  right_ = right;
  char detail[32];
  std::snprintf(detail, sizeof detail, "%.3f %.3f", left, right);
  log_.recordAhead(ahead, "volume", fromUtf8(detail));
}

}  // namespace qkv
