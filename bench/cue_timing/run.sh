#!/usr/bin/env bash
# Runs the cue timing benchmark on a private PulseAudio server with a null sink. The build must
# exist. Arguments name the parts to run (sequences, gains, speech, presses, processor); none runs
# all.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exec "$root/bench/with_null_sink.sh" "$root/build/bench/cue_timing/bench_cue_timing" "$@"
