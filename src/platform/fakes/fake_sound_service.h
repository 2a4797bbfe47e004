#pragma once
// Records each cue by its sound name and each change of the channel volumes, so a test can assert
// which cue came when, without a sound device.

#include "platform/sound.h"
#include "runtime/event_log.h"

namespace qkv {

class FakeSoundService : public SoundService {
 public:
  explicit FakeSoundService(EventLog& log) : log_(log) {}

  // Channel "sound", detail the file's base name without extension ("punkt" for
  // ".../Sounds/punkt.wav"), whether or not the file exists: the real service is silent then,
  // but the program's request is what the test checks.
  void playCue(const std::filesystem::path& wavFile) override;
  // A cue handed over ahead of its moment is recorded at that moment; one that came late sounds
  // now, as a key's does.
  void playCueDueAgo(const std::filesystem::path& wavFile, std::chrono::microseconds ago) override;
  // Channel "volume", detail "<left> <right>" with three decimals, only when a value changes:
  // the program reapplies the same volumes many times a second.
  void setChannelVolumes(double left, double right) override;

  double left() const { return left_; }
  double right() const { return right_; }

 private:
  EventLog& log_;
  double left_ = 1.0;
  double right_ = 1.0;
};

}  // namespace qkv
