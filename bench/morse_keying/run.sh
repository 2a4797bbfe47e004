#!/usr/bin/env bash
# Runs the keying benchmark as the program itself: from a copy of the program folder that holds the
# benchmark's program beside Quillet-KV, on a display of its own (bench/with_own_display.sh), as an
# ordinary user, quiet and under load (bench/in_two_conditions.sh says how). The build must exist;
# needs Xvfb, openbox, pulseaudio and stress-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/build/program" "$work/program"
cp "$root/build/bench/morse_keying/bench_morse_keying" "$work/program/"
# The ordinary user the benchmark runs as reads the copy, and writes into it as the program does
# (the text it speaks goes into the program folder).
chmod 755 "$work"
chmod -R a+rwX "$work/program"
"$root/bench/with_own_display.sh" "$root/bench/in_two_conditions.sh" \
  "$work/program/bench_morse_keying" "$@"
