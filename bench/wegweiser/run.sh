#!/usr/bin/env bash
# Runs the help browser's benchmark: the greeting's timing on a private PulseAudio server whose
# only sink is a null sink, recorded from its monitor, then the page drawing. Needs pulseaudio
# and pulseaudio-utils and a built program folder. An argument "greeting" or "page" runs one part.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="$root/build/bench/wegweiser/bench_wegweiser"
home="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" PULSE_RUNTIME_PATH="$home"
export PULSE_SERVER="unix:$home/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-level=error \
  -L "module-native-protocol-unix socket=$home/native auth-anonymous=1" \
  -L "module-suspend-on-idle" 2>"$home/server.log" &
server=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-null-sink sink_name=wegweiser_bench rate=44100 norewinds=1 >/dev/null
pactl set-default-sink wegweiser_bench
"$bench" "$@"
