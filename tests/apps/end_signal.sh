#!/usr/bin/env bash
# A program ended by SIGTERM, SIGINT or SIGHUP (a kill, Ctrl+C, the end of the terminal or the
# session) ends in order from its event loop: exit code 0, soon. Under the sanitizers a leak
# checker runs at that exit, so whatever the end leaves unfreed fails here too. Run by ctest with
# the executable's path; the program writes nothing into its folder.
set -u
program="$1"
home="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen
export PULSE_SERVER="unix:$home/no-sound-server"
cd "$home"

# Whether the process has a handler of its own for the signal (its number), from /proc.
catches() {
  local mask
  mask="$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null)"
  [ -n "$mask" ] && (((16#$mask >> ($2 - 1)) & 1))
}

for signal in TERM INT HUP; do
  number="$(kill -l "$signal")"
  "$program" >"$home/output" 2>&1 &
  pid=$!
  for _ in $(seq 600); do catches "$pid" "$number" && break; sleep 0.05; done
  catches "$pid" "$number" || { echo "SIG$signal is never watched"; cat "$home/output"; exit 1; }
  kill "-$signal" "$pid"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$signal: still running 10 s later"
    exit 1
  fi
  wait "$pid"
  code=$?
  pid=""
  if [ "$code" != 0 ]; then
    echo "SIG$signal: ended with code $code"
    cat "$home/output"
    exit 1
  fi
done
echo "$(basename "$program") ended in order on SIGTERM, SIGINT and SIGHUP"
