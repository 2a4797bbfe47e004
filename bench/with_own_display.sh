#!/usr/bin/env bash
# Runs the command given on an X display of its own, Xvfb with the openbox window manager, then
# stops both. The display is :$QKV_BENCH_DISPLAY (63 unless set); DISPLAY and QT_QPA_PLATFORM=xcb
# are set for the command. Needs Xvfb, openbox and xdotool (apt-get install xvfb openbox xdotool).
set -euo pipefail
export DISPLAY=":${QKV_BENCH_DISPLAY:-63}" QT_QPA_PLATFORM=xcb
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true' EXIT
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$@"
