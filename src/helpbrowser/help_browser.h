#pragma once
// The help browser as a program: its pages, its start and its end.

#include <functional>

#include "pages/browsing_page_host.h"
#include "runtime/runtime.h"

namespace qkv::wegweiser {

// The user agent the help browser's web requests carry.
inline constexpr const char* kUserAgent = "Wegweiser";

// Installs the help browser's pages on `pages` and `pages` on the runtime.
void installPages(Runtime& runtime, BrowsingPageHost& pages);

// Opens the window at the next pass of the loop; every end of the program calls `quit`.
void startWegweiser(Runtime& runtime, std::function<void()> quit);

// The desktop session ends (logout, shutdown): the window's exit runs, and nothing cancels it.
void sessionEnds(Runtime& runtime);

}  // namespace qkv::wegweiser
