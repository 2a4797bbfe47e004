#pragma once
// A rhythm of sounds and the pictures that belong to them: the Morse playback's lights, the Morse
// chat's flash, sign word and cells, the key echo's display.
//
// The program's logic keeps its schedule (its waits, their nesting and their order), and the sound
// output hears each cue of that schedule a little after it was due (SoundService::scheduleLead),
// so that a late wake-up of the loop does not shake a rhythm. Only the sound is handed over ahead
// of when it is heard. What the user sees of a sound must change when the sound is heard, not when
// the logic that started it ran: `show` puts a change on that moment. A rhythm's first sign is
// heard as late after it was due as the others, also where the user's input started it (a click
// on a token, a chat line that just came in), so that the rhythm keeps its shape.
//
// A rhythm can be withdrawn (Stop, a new walk over a running one, a closing window): its cues not
// yet heard are never heard, and the pictures that were to begin with them never show. What ends
// a picture (`showEnd`: a light going off) still comes at its moment, so nothing stays lit.

#include <functional>
#include <memory>
#include <vector>

#include "platform/sound.h"
#include "runtime/event_loop.h"
#include "runtime/text.h"

namespace qkv {

class Form;

class SoundRhythm {
 public:
  // Shows nothing once `owner` is closed; it is a member of the window it belongs to.
  explicit SoundRhythm(Form& owner);
  SoundRhythm(const SoundRhythm&) = delete;
  SoundRhythm& operator=(const SoundRhythm&) = delete;

  // PlayWave, as a cue of this rhythm.
  void play(TextView sound);
  // Runs `change` when what the running work sounds now is heard.
  void show(std::function<void()> change);
  // The same for a change that ends a picture: it comes also after a withdrawal.
  void showEnd(std::function<void()> change);
  // Takes back the cues not yet heard and the pictures that were to begin with them.
  void withdraw();

 private:
  struct Pending {
    EventLoop::TimerId id;
    bool begins;
  };
  void at(std::function<void()> change, bool begins);

  Form& owner_;
  CueGroup group_;
  // Shared with the changes on the loop, which drop out of it as they run; they do nothing once
  // the rhythm is gone with its window.
  std::shared_ptr<std::vector<Pending>> pending_ = std::make_shared<std::vector<Pending>>();
};

}  // namespace qkv
