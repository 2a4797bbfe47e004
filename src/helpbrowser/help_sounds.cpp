/*
 * Turns a cue name into its .wav path under the program folder for the platform's player, and
 * forwards the wait to the runtime.
 */
#include "helpbrowser/help_sounds.h"

#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv::wegweiser {

void PlayHelpSound(TextView name) {
  const std::filesystem::path file =
      platform().folders.programFolder() / "daten" / "sound" / (toUtf8(name) + ".wav");
  platform().sound.playCue(file);
}

void Pause(double seconds) {
  pause(seconds);
}

}  // namespace qkv::wegweiser
