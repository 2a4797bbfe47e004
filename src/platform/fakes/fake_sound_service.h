#pragma once
// Records each cue by its sound name and each change of the channel volumes, so a test can assert
// which cue came when, without a sound device.

#include <vector>

#include "platform/sound.h"
#include "runtime/event_log.h"

namespace qkv {

class FakeSoundService : public SoundService {
 public:
  explicit FakeSoundService(EventLog& log) : log_(log) {}

  // Channel "sound", detail the file's base name without extension ("punkt" for
  // ".../Sounds/punkt.wav"), whether or not the file exists: the real service is silent then,
  // but the program's request is what the test checks. On the virtual clock the program is never
  // late, and a single cue is heard at once.
  void playCue(const std::filesystem::path& wavFile, std::chrono::microseconds ago = {}) override;
  // Recorded at the moment it is heard: `scheduleLead` after it was due, or now when it came later.
  void playRhythmCue(const std::filesystem::path& wavFile, std::chrono::microseconds ago,
                     CueGroup group) override;
  std::chrono::microseconds scheduleLead() const override { return lead_; }
  // A cue of the group recorded for a moment still to come is taken back out of the log.
  void withdrawCues(CueGroup group) override;
  // Channel "volume", detail "<left> <right>" with three decimals, only when a value changes:
  // the program reapplies the same volumes many times a second.
  void setChannelVolumes(double left, double right) override;
  void setChannelVolumesDueAgo(double left, double right, std::chrono::microseconds ago) override;

  // As the real output hears a rhythm's cues a little after they were due; 0 unless a test sets
  // it.
  void setScheduleLead(std::chrono::microseconds lead) { lead_ = lead; }

  double left() const { return left_; }
  double right() const { return right_; }

 private:
  struct Heard {
    double at;
    CueGroup group;
    Text name;
  };
  double heardAhead(std::chrono::microseconds ago) const;
  void recordVolumes(double left, double right, double ahead);

  EventLog& log_;
  std::chrono::microseconds lead_{};
  std::vector<Heard> cues_;  // the cues of a group, for withdrawal
  double left_ = 1.0;
  double right_ = 1.0;
};

}  // namespace qkv
