/*
 * Gives each rhythm its own cue group and puts each picture change on the owner's event loop at
 * the moment its cue is heard. A shared list tracks the scheduled changes, so withdraw can cancel
 * the beginning ones, and a callback that outlives the rhythm does nothing.
 */
#include "frame/sound_rhythm.h"

#include <algorithm>
#include <atomic>

#include "frame/shared_procedures.h"
#include "platform/platform.h"
#include "runtime/form.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Counts up from 1 across all rhythms, so each rhythm gets its own group and withdrawing one
// leaves the cues of the others queued.
CueGroup nextGroup() {
  static std::atomic<CueGroup> last{0};
  return ++last;
}

}  // namespace

SoundRhythm::SoundRhythm(Form& owner) : owner_(owner), group_(nextGroup()) {}

void SoundRhythm::play(TextView sound) {
  PlayRhythmWave(sound, group_);
}

void SoundRhythm::show(std::function<void()> change) {
  at(std::move(change), true);
}

void SoundRhythm::showEnd(std::function<void()> change) {
  at(std::move(change), false);
}

// The moment a cue handed over now is heard: the work's due moment and the output's lead.
void SoundRhythm::at(std::function<void()> change, bool begins) {
  EventLoop& loop = owner_.runtime().loop();
  const Micros heard = loop.due() + platform().sound.scheduleLead().count();
  // A moment already past runs the change at once and untracked, so withdraw cannot reach it.
  if (heard <= loop.now()) {
    change();
    return;
  }
  auto id = std::make_shared<EventLoop::TimerId>(0);
  std::weak_ptr<std::vector<Pending>> pending = pending_;
  *id = loop.schedule(heard, [this, pending, id, change = std::move(change)] {
    const auto alive = pending.lock();
    if (!alive) return;
    std::erase_if(*alive, [&](const Pending& p) { return p.id == *id; });
    if (owner_.discarded()) return;
    owner_.runtime().fire(change);
  });
  pending_->push_back({*id, begins});
}

void SoundRhythm::withdraw() {
  EventLoop& loop = owner_.runtime().loop();
  std::erase_if(*pending_, [&](const Pending& p) {
    if (p.begins) loop.cancel(p.id);
    return p.begins;
  });
  platform().sound.withdrawCues(group_);
}

}  // namespace qkv
