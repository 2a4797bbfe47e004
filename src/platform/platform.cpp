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

void installPlatform(Platform* services) {
  installed = services;
}

}  // namespace qkv
