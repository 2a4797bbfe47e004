#!/usr/bin/env bash
# A program that meets a file-size limit (ulimit -f, prlimit) lives on: it ignores SIGXFSZ, so
# such a write fails with EFBIG and the writer reports it, as a full disk. Looked at in /proc once
# the program runs (it watches its end signals then, late in its start-up). Run by ctest with the
# executable's path.
set -u
source "$(dirname "$0")/signal_mask.sh"
program="$1"
home="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen
export PULSE_SERVER="unix:$home/no-sound-server"
cd "$home"

"$program" >"$home/output" 2>&1 &
pid=$!
term="$(kill -l TERM)" xfsz="$(kill -l XFSZ)"
for _ in $(seq 600); do signal_bit "$pid" SigCgt "$term" && break; sleep 0.05; done
signal_bit "$pid" SigCgt "$term" || { echo "the program never came up"; cat "$home/output"; exit 1; }
if ! signal_bit "$pid" SigIgn "$xfsz"; then
  echo "SIGXFSZ is not ignored: a write past a file-size limit would end the program"
  exit 1
fi
kill -TERM "$pid"
wait "$pid"
pid=""
echo "$(basename "$program") ignores SIGXFSZ"
