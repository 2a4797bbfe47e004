/*
 * Keeps one process-wide pointer to the services; platform() throws std::logic_error while none is
 * installed, including after installing nullptr.
 */
#include "platform/platform.h"

#include <stdexcept>

namespace qkv {

namespace {
Platform* installed = nullptr;
}

Platform& platform() {
  if (!installed) throw std::logic_error("no platform services installed");
  return *installed;
}

Platform* installPlatform(Platform* services) {
  Platform* previous = installed;
  installed = services;
  return previous;
}

}  // namespace qkv
