#!/usr/bin/env bash
# Runs the Morse window's playback benchmark as an ordinary user, quiet and under load
# (bench/in_two_conditions.sh says how); each condition also plays PARIS through Debian's cw into
# the same sink for comparison. Arguments name the parts to run (styles, stop, restart, typing,
# presses, echoes, processor, cw, or one case such as "150."); none runs them all. The build must
# exist. Needs stress-ng and cw (apt-get install stress-ng cw).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
command -v cw >/dev/null || { echo "cw is missing: apt-get install cw" >&2; exit 1; }
exec "$root/bench/in_two_conditions.sh" \
  "$root/build/bench/morse_window_playback/bench_morse_window_playback" "$@"
