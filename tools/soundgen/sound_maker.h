#pragma once
// Turns a recipe into samples. Kinds:
//   tone    freq=<Hz>[,<Hz>...] ms=<per note> level=<0..1> ramp=<ms> harmonics=<n>
//           channels=1|2 side=both|left|right
//           Sine notes one after another, each faded in and out over `ramp` ms so it starts and
//           ends without a click; `harmonics` adds that many odd overtones for a reedier sound.
//   drum    freq=<Hz> ms=<length> level=<0..1> noise=<0..1> channels=1|2 side=both|left|right
//           A struck drum: a low tone that falls in pitch and dies away, with a short noise
//           burst for the stick.
//   speech  text="<German words>" voice=<espeak-ng voice> level=<peak 0..1>
//           Spoken by espeak-ng, mono, with the silence before and after cut away.
// Every sound comes out at the mixer's rate; `side` leaves the other channel silent.

#include <stdexcept>
#include <vector>

#include "recipe.h"

namespace qkv::soundgen {

struct Sound {
  int channels = 1;
  std::vector<float> samples;  // interleaved
};

// Throws std::runtime_error for a recipe that makes no sense.
Sound makeSound(const Recipe& recipe);

}  // namespace qkv::soundgen
