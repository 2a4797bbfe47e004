#pragma once
// The help browser's sound procedure and busy wait.

#include "runtime/text.h"

namespace qkv::wegweiser {

// Plays daten/sound/<name>.wav of the program folder and returns at once; a new sound cuts off
// the one still playing, a missing file is silence.
void PlayHelpSound(TextView name);

// The runtime's wait: events, clicks, keys and timer ticks run inside it. When the program ends
// during the wait, the handler that waits is left at once.
void Pause(double seconds);

}  // namespace qkv::wegweiser
