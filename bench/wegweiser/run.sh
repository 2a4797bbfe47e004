#!/usr/bin/env bash
# Runs the help browser's benchmark: the greeting's timing on a private PulseAudio server whose
# only sink is a null sink, recorded from its monitor, then the page drawing. Needs pulseaudio
# and pulseaudio-utils and a built program folder. An argument "greeting", "page" or "pages"
# (with page names, or none for all) runs one part.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exec "$root/bench/with_null_sink.sh" "$root/build/bench/wegweiser/bench_wegweiser" "$@"
