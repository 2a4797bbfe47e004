/*
 * The mixer is built first, and the other three share it.
 */
#include "platform/linux/linux_audio.h"

namespace qkv {

LinuxAudio::LinuxAudio()
    : mixer_(std::make_shared<Mixer>()), output_(mixer_), sound_(mixer_), speech_(mixer_) {}

}  // namespace qkv
