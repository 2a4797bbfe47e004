#pragma once
// The local pages of the program folder that the program implements itself.

#include "pages/page_registry.h"

namespace qkv {

void registerProgramPages(PageRegistry& registry);

}  // namespace qkv
