#pragma once
// The parts of the help browser's benchmark; each prints its figures against their targets and
// returns 0 when it met them.
#include <string>
#include <vector>

namespace bench {

// "weiter" 10.0 s (within 100 ms) after "hallo", on the sound server's captured output.
int greetingTiming();
// A local help page drawn within 100 ms of Enter.
int pageDrawing();
// Each hostile page (the named ones, or all) fetched from its typed address in a process of its
// own (`self`, this program, run as "one-page NAME"): drawn within 2 s, no stall of the window
// over 2 s, the process under 300 MB.
int hostilePageDrawing(const std::string& self, const std::vector<std::string>& names);
// The child's part: one page, its figures on standard output.
int oneHostilePage(const std::string& name);

}  // namespace bench
