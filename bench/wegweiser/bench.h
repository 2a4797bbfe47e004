#pragma once
// The two parts of the help browser's benchmark; each prints its figures against their targets
// and returns 0 when it met them.

namespace bench {

// "weiter" 10.0 s (within 100 ms) after "hallo", on the sound server's captured output.
int greetingTiming();
// A local help page drawn within 100 ms of Enter.
int pageDrawing();

}  // namespace bench
