#pragma once
// Carries the mixer's sound to the desktop's sound server with libpulse, on a thread of its own.
// Qt's audio sink reads the mixer in large blocks at uneven times, which puts Morse signs tens of
// milliseconds off and drops cues; here a steady pull well ahead, each cue written on its own
// frame (see MixerPacer), keeps a rhythm exact and a key's beep a few milliseconds behind the key,
// and the thread asks for real time (see thread_priority.h). While nothing sounds the stream
// is corked and the thread sleeps without a timer. Without a sound server, or once it fails, the
// program stays silent and goes on: the thread then pulls the mixer at the pace of real playback
// and drops the frames, so cues and speech still end when they would have ended. While there is
// sound it tries the server again twice a second, so a server that comes back is heard within a
// second, also in the middle of a run.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/linux/audio/mixer.h"

namespace qkv {

class MixerAudioOutput {
 public:
  // Connects to the sound server in the background and returns at once.
  explicit MixerAudioOutput(std::shared_ptr<Mixer> mixer);
  // Stops the thread; the mixer is pulled no more after that.
  ~MixerAudioOutput();
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  // True while a stream to the sound server is open.
  bool audible() const { return audible_; }

  // Lets what was handed over to sound be heard before the program goes: returns once the mixer
  // has nothing left to sound and the sound server has played all that was written to it, or
  // after `most`. Sound goes on being written meanwhile; a silent output returns as soon as the
  // mixer is done. For the program's end: the output writes nothing more once its stream has
  // played out. The output is written ahead of what is heard (a cue shorter than that is written
  // whole at once), so an end that only waited for the mixer would drop the end of its last
  // sound, or all of a short one, with the stream.
  void finish(std::chrono::milliseconds most);

 private:
  void wake();
  void finished();

  std::shared_ptr<Mixer> mixer_;
  int wakeFd_ = -1;
  std::atomic<bool> quit_{false};
  std::atomic<bool> audible_{false};
  std::atomic<bool> finishing_{false};
  std::mutex finishMutex_;
  std::condition_variable finishedChanged_;
  bool finished_ = false;
  std::thread thread_;
};

}  // namespace qkv
