#!/usr/bin/env bash
# Runs the Morse window's playback benchmark on a private PulseAudio server with a null sink,
# headless (Qt's offscreen platform) unless QT_QPA_PLATFORM says otherwise. The build must exist.
# Arguments name the parts to run (styles, presses, processor, or one case such as "150."); none
# runs the first three.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec "$root/bench/with_null_sink.sh" \
  "$root/build/bench/morse_window_playback/bench_morse_window_playback" "$@"
