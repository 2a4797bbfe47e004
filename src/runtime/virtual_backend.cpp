#include "runtime/virtual_backend.h"

#include <cmath>

namespace qkv {

namespace {
constexpr Micros kDay = 86400LL * 1000000LL;
}

double VirtualBackend::secondsSinceMidnight() const {
  Micros wall = (now_ + wallOffset_) % kDay;
  if (wall < 0) wall += kDay;
  return static_cast<double>(wall) / 1e6;
}

void VirtualBackend::setWallClock(double secondsSinceMidnight) {
  wallOffset_ = toMicros(secondsSinceMidnight) - now_;
}

}  // namespace qkv
