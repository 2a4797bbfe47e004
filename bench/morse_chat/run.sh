#!/usr/bin/env bash
# Runs the Morse chat benchmark as an ordinary user, quiet and under load
# (bench/in_two_conditions.sh says how). The build must exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exec "$root/bench/in_two_conditions.sh" "$root/build/bench/morse_chat/bench_morse_chat" "$@"
