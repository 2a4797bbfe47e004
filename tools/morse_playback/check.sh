#!/usr/bin/env bash
# By-hand check of the Morse playback on a real X server with the sound captured: the program runs
# on a display of its own (Xvfb) with a sound server of its own whose only output is recorded, and
# xdotool plays the user. F6 opens "Morsen-Audio"; for each of the eight styles it clicks the
# style, types "sos" into the playback box, lets the output rest (3 s) and presses F5; onsets.py
# then finds the nine signs of each style in the recording and compares them with the style's
# waits; a left press on "3-Maus" must beep. Needs Xvfb, xdotool, xwininfo, pulseaudio, parec and
# python3; the program is taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-95}"
source "$root/tools/check_session.sh"
start_program

open_morse_audio
# A control's middle on the screen from its place in twips in the playback frame at 0, 0.
at() { echo $((X + ($1 + $3 / 2) / 15)) $((Y + ($2 + $4 / 2) / 15)); }

parec --device=capture.monitor --format=float32le --rate=44100 --channels=2 --raw \
  --latency-msec=10 >"$work/record.raw" &
pids+=($!)
recorder=$!
started="$(date +%s.%N)"
: >"$work/marks"
# name, the style button's place and size in twips, seconds to let it play
while read -r name left top width height seconds; do
  clicked="$(date +%s.%N)"
  xdotool mousemove $(at "$left" "$top" "$width" "$height") click 1
  sleep 0.7
  xdotool mousemove $(at 120 720 8535 1550) click 1  # the playback box
  xdotool key ctrl+End
  xdotool key --delay 30 $(printf "BackSpace Delete %.0s" $(seq 12))
  sleep 0.3
  xdotool type --delay 120 sos
  sleep 3
  echo "$name $clicked $(date +%s.%N)" >>"$work/marks"
  xdotool key F5
  sleep "$seconds"
done <<'STYLES'
S1. 5280 120 735 240 8
S2 5880 120 735 240 5
100. 5280 480 735 240 3
150. 6000 480 855 240 3
Trommel 7320 480 1095 240 4
Extra-L+R. 3840 480 1215 240 4
Extra 4200 120 855 225 4
Normal. 1275 500 1215 240 4
STYLES
kill "$recorder"
wait "$recorder" 2>/dev/null || true

python3 "$root/tools/morse_playback/onsets.py" "$work/record.raw" "$started" "$work/marks" \
  "$work/program/Sounds" || failures=$((failures + 1))

# F5 in the start window shows "Morsen + Sprechen"; "3-Tasten" brings the three-button panel.
xdotool windowfocus "$start"
xdotool key F5
sleep 2
keying="$(xdotool search --onlyvisible --name '^Morsen \+ Sprechen$' | head -1)"
eval "$(xdotool getwindowgeometry --shell "$keying")"
xdotool mousemove $(at 1320 2880 1335 375) click 1
sleep 1.5
xdotool mousemove $(at 2880 4680 735 495)  # "3-Maus" in its pink box
(sleep 0.5 && xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1) &
check "a left press on \"3-Maus\" beeps" sounded 2

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
