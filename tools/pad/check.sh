#!/usr/bin/env bash
# By-hand check of the two-switch pad on a real X server with its sound captured: the program
# runs on a display of its own (Xvfb), started from a folder other than its program folder, and
# plays into a private PulseAudio server whose only sink is a null sink. F11 in the start window
# opens the pad; xdotool presses the left, right and middle button on its switch surface, and
# the sink's monitor must hold "punkt", "strich" and "pipmitte" in that order. Needs Xvfb,
# xdotool, xwininfo, pulseaudio and pulseaudio-utils; the program is taken from build/program,
# copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-96}"
work="$(mktemp -d)"
cp -r "$root/build/program" "$work/program"
mkdir "$work/home" "$work/elsewhere"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/home" PULSE_RUNTIME_PATH="$work/home"
export PULSE_SERVER="unix:$work/home/native"
HOME="$work/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-level=error \
  -L "module-native-protocol-unix socket=$work/home/native auth-anonymous=1" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl load-module module-null-sink sink_name=quillet_check rate=44100 >/dev/null
pactl set-default-sink quillet_check

Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
(cd "$work/elsewhere" && HOME="$work/home" QT_QPA_PLATFORM=xcb "$work/program/Quillet-KV" \
  >/dev/null 2>&1) &
pids+=($!)
sleep 4

failures=0
check() {  # check <description> <condition...>
  local what="$1"
  shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}
corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
xdotool windowfocus "$start"
xdotool key F11
sleep 1.5
pad="$(xdotool search --onlyvisible --name '^2 Kanal-Morsen:$' | head -1 || true)"
check "F11 opens the pad" test -n "$pad"
[ -n "$pad" ] || exit "$failures"
read -r px py < <(corner "$pad")

# The switch surface lies at 120, 360 twips, 2295 x 1215: its middle, in pixels.
parec -d quillet_check.monitor --format=s16le --rate=44100 --channels=2 >"$work/heard.raw" &
recorder=$!
pids+=("$recorder")
sleep 0.5
xdotool mousemove $((px + (120 + 2295 / 2) / 15)) $((py + (360 + 1215 / 2) / 15))
for button in 1 3 2; do
  xdotool click "$button"
  sleep 0.8
done
kill "$recorder"
wait "$recorder" 2>/dev/null || true

# The tones heard: each as "frequency Hz / length ms".
heard="$(python3 - "$work/heard.raw" <<'PY'
import array, sys
samples = array.array("h")
samples.frombytes(open(sys.argv[1], "rb").read())
left = samples[0::2]
rate, block = 44100, 44  # 1 ms
peak = max((abs(s) for s in left), default=0)
tones, start, quiet = [], None, 0
for b in range(len(left) // block):
    loud = max(abs(s) for s in left[b * block:(b + 1) * block]) > peak / 10
    if loud:
        if start is None:
            start = b
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet > 5:  # a tone ends after 5 ms of quiet
            tones.append((start, b - quiet + 1))
            start = None
for a, b in tones:
    part = left[a * block:b * block]
    crossings = sum(1 for i in range(1, len(part)) if part[i - 1] < 0 <= part[i])
    print(f"{round(crossings / (len(part) / rate), -1):.0f}Hz/{b - a}ms", end=" ")
PY
)"
echo "heard: $heard"
# "punkt" 800 Hz 80 ms, "strich" 800 Hz 240 ms, "pipmitte" 1000 Hz 60 ms, each within 20 ms.
check "left, right, middle sound punkt, strich, pipmitte" python3 - "$heard" <<'PY'
import sys
tones = [t.split("/") for t in sys.argv[1].split()]
want = [(800, 80), (800, 240), (1000, 60)]
ok = len(tones) == 3 and all(abs(int(f[:-2]) - wf) <= 30 and abs(int(l[:-2]) - wl) <= 20
                             for (f, l), (wf, wl) in zip(tones, want))
sys.exit(0 if ok else 1)
PY
exit "$failures"
