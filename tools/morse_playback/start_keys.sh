#!/usr/bin/env bash
# By-hand check of how soon the Morse plays after F5 and F6 in the playback box, against a click
# on "Start-[F5]", on a real X server with a window manager and the sound captured: "Morsen-Audio"
# opens (F6 in the start window) in the style "Normal.", and five times each, with "e" typed
# afresh into the playback box, F5 and F6 in the box and a click on Start play it;
# first_onsets.py finds the first dot after each in the recording. Needs Xvfb, openbox, xdotool, xwininfo, pulseaudio, parec and
# python3; the program is taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-92}"
source "$root/tools/check_session.sh"
openbox >/dev/null 2>&1 &
pids+=($!)
start_program

open_morse_audio
# The client area's place on the screen (under a window manager xdotool's geometry is the frame's).
read -r X Y < <(xwininfo -id "$morse" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# A control's middle on the screen from its place in twips in the playback frame at 0, 0.
at() { echo $((X + ($1 + $3 / 2) / 15)) $((Y + ($2 + $4 / 2) / 15)); }
# The playback box emptied and "e" typed into it.
box() {
  xdotool mousemove $(at 120 720 8535 1550) click 1
  xdotool key ctrl+End
  xdotool key --delay 30 $(printf "BackSpace Delete %.0s" $(seq 6))
  xdotool type --delay 120 e
}

xdotool mousemove $(at 1275 500 1215 240) click 1  # the style "Normal."
sleep 0.7
box
sleep 3

parec --device=capture.monitor --format=float32le --rate=44100 --channels=2 --raw \
  --latency-msec=10 >"$work/record.raw" &
pids+=($!)
recorder=$!
started="$(date +%s.%N)"
sleep 1
: >"$work/marks"
for round in 1 2 3 4 5; do
  for kind in F5 F6 click; do
    box
    # The pointer rests on Start before its click, so that a click is as quick to send as a key.
    xdotool mousemove $(at 120 240 1095 495)
    sleep 1.5
    echo "$kind $(date +%s.%N)" >>"$work/marks"
    if [ "$kind" = click ]; then xdotool click 1; else xdotool key "$kind"; fi
    sleep 3
  done
done
kill "$recorder"
wait "$recorder" 2>/dev/null || true

(cd "$root/tools/morse_playback" && python3 first_onsets.py "$work/record.raw" "$started" \
  "$work/marks" "$work/program/Sounds" punkt) || failures=$((failures + 1))

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
