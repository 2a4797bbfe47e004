#!/usr/bin/env bash
# By-hand check that the sound comes back with the sound server, also in the middle of a run: the
# program starts on a display of its own (Xvfb, openbox) with no sound server; "Morsen-Audio"
# (F6) plays a long text; a few seconds into it the sound server starts, and its recorded output
# must carry the Morse sound within a second. Then the server is killed and started again while
# the text still plays: the sound must come back within a second once more. Needs Xvfb, openbox,
# xdotool, pulseaudio, parec and python3; the program is taken from build/program, copied.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-95}"
QKV_CHECK_SOUND_SERVER=0
source "$root/tools/check_session.sh"
openbox >/dev/null 2>&1 &
pids+=($!)
start_program

open_morse_audio
xdotool mousemove $((X + (120 + 8535 / 2) / 15)) $((Y + (720 + 1550 / 2) / 15)) click 1
xdotool type --delay 40 "$(printf 'paris %.0s' $(seq 12))"
sleep 3  # the typed keys' own echo ends
xdotool key F5

# Records for some seconds; prints the seconds from the moment given to the first sound, or none.
first_sound_after() {
  local since="$1" seconds="$2" recorder recording
  parec --device=capture.monitor --format=s16le --rate=44100 --channels=1 --raw \
    --latency-msec=10 >"$work/record.raw" &
  recorder=$!
  recording="$(date +%s.%N)"
  sleep "$seconds"
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  python3 - "$work/record.raw" "$since" "$recording" <<'PY'
import array, sys
samples = array.array('h', open(sys.argv[1], 'rb').read())
loud = next((i for i, x in enumerate(samples) if abs(x) > 200), None)
print("none" if loud is None else "%.3f" % (float(sys.argv[3]) - float(sys.argv[2]) + loud / 44100))
PY
}
within_a_second() { [ "$1" != none ] && python3 -c "import sys; sys.exit(0 if $1 < 1.0 else 1)"; }

sleep 4  # the run goes on in silence
start_sound_server
started="$(date +%s.%N)"  # the server answers from here
after="$(first_sound_after "$started" 3)"
echo "      first sound: $after s after the sound server started"
check "sound within a second of the server's start, mid-run" within_a_second "$after"

server="${pids[-1]}"
kill "$server"
wait "$server" 2>/dev/null || true
sleep 2  # the run goes on in silence again
start_sound_server
started="$(date +%s.%N)"  # the server answers from here
after="$(first_sound_after "$started" 3)"
echo "      first sound: $after s after the sound server started again"
check "sound within a second of the server's restart, mid-run" within_a_second "$after"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
