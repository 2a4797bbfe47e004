/*
 * A point lies in a region when a run of its row covers it.
 */
#include "platform/window_system.h"

namespace qkv {

bool Region::contains(int x, int y) const {
  for (const Run& run : runs)
    if (run.y == y && x >= run.x0 && x < run.x1) return true;
  return false;
}

}  // namespace qkv
