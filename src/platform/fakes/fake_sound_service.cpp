#include "platform/fakes/fake_sound_service.h"

#include <algorithm>
#include <cstdio>

namespace qkv {

void FakeSoundService::playCue(const std::filesystem::path& wavFile) {
  log_.record("sound", fromUtf8(wavFile.stem().string()));
}

void FakeSoundService::playCueDueAgo(const std::filesystem::path& wavFile,
                                     std::chrono::microseconds ago) {
  const double ahead = std::max(0.0, -std::chrono::duration<double>(ago).count());
  log_.recordAhead(ahead, "sound", fromUtf8(wavFile.stem().string()));
}

void FakeSoundService::setChannelVolumes(double left, double right) {
  left = std::clamp(left, 0.0, 1.0);
  right = std::clamp(right, 0.0, 1.0);
  if (left == left_ && right == right_) return;
  left_ = left;
  right_ = right;
  char detail[32];
  std::snprintf(detail, sizeof detail, "%.3f %.3f", left, right);
  log_.record("volume", fromUtf8(detail));
}

}  // namespace qkv
