#!/usr/bin/env bash
# Runs the pad press benchmark on the cue timing benchmark's private sound server (a PulseAudio
# null sink, started and stopped by its run.sh). The build must exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
QKV_BENCH="$root/build/bench/pad_press/bench_pad_press" exec "$root/bench/cue_timing/run.sh" "$@"
