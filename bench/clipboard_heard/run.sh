#!/usr/bin/env bash
# Runs the clipboard benchmark on the display that is set, or on a private Xvfb display that it
# starts and stops. The build must exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="$root/build/bench/clipboard_heard/bench_clipboard_heard"
if [[ -z "${DISPLAY:-}" ]]; then
  Xvfb :87 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
  server=$!
  trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
  export DISPLAY=:87
  sleep 1
fi
QT_QPA_PLATFORM=xcb "$bench" "$@"
