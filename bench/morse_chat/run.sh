#!/usr/bin/env bash
# Runs the Morse chat benchmark on a private PulseAudio server whose only sink is a null sink,
# then stops that server. Needs pulseaudio and pulseaudio-utils; the build must exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="$root/build/bench/morse_chat/bench_morse_chat"
home="$(mktemp -d)"
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" PULSE_RUNTIME_PATH="$home"
export PULSE_SERVER="unix:$home/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-level=error \
  -L "module-native-protocol-unix socket=$home/native auth-anonymous=1" 2>"$home/server.log" &
server=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-null-sink sink_name=quillet_bench rate=44100 norewinds=1 >/dev/null
pactl set-default-sink quillet_bench
"$bench" "$@"
