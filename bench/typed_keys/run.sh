#!/usr/bin/env bash
# Runs the typing benchmark as the program itself: from a copy of the program folder that holds the
# benchmark's program beside Quillet-KV, on a display of its own (Xvfb with openbox) and a private
# sound server with a null sink. The build must exist; needs Xvfb, openbox and pulseaudio.
#   run.sh start|morse [seconds=600] [keys per second=40] [text]
# The display is :$QKV_BENCH_DISPLAY (97 unless set).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
display=":${QKV_BENCH_DISPLAY:-97}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$root/build/program" "$work/program"
cp "$root/build/bench/typed_keys/bench_typed_keys" "$work/program/"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
cd "$work"
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$root/bench/with_null_sink.sh" \
  "$work/program/bench_typed_keys" "$@"
