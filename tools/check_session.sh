# Sourced by the by-hand checks: the program runs on a display of its own (Xvfb) with a sound
# server of its own whose only output, the sink "capture", is recorded, from a copy of
# build/program in a temporary folder that goes when the check ends.
# Set root and DISPLAY before sourcing; afterwards work, pids, failures, check, count, sounded,
# start_sound_server, start_program and open_morse_audio are there.
work="$(mktemp -d)"
cp -r "$root/build/program" "$work/program"
mkdir "$work/home" "$work/runtime" "$work/current"
export XDG_RUNTIME_DIR="$work/runtime"
export PULSE_SERVER="unix:$work/pulse.sock"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The sound server still writes into the folder until it has gone.
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the sound server; it answers once this returns. A check that sets
# QKV_CHECK_SOUND_SERVER=0 before sourcing starts without one and calls this itself later.
start_sound_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=capture" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl set-default-sink capture
}

Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
[ "${QKV_CHECK_SOUND_SERVER:-1}" = 0 ] || start_sound_server
sleep 2

# Starts the program with the given current folder (else the check's own) and lets it settle.
start_program() {
  (cd "${1:-.}" && HOME="$work/home" QT_QPA_PLATFORM=xcb exec "$work/program/Quillet-KV" \
    >/dev/null 2>&1) &
  pids+=($!)
  sleep 4
}

# F6 in the start window opens "Morsen-Audio": sets start and morse to the two windows and X, Y
# to the place of the Morse window.
open_morse_audio() {
  start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
  xdotool windowfocus "$start"
  xdotool key F6
  sleep 2
  morse="$(xdotool search --onlyvisible --name '^Morsen-Audio$' | head -1)"
  check "F6 opens \"Morsen-Audio\"" test -n "$morse"
  eval "$(xdotool getwindowgeometry --shell "$morse")"
}

failures=0
check() {  # check <description> <condition...>
  local what="$1"
  shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}
count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# Records the sound for some seconds and tells whether anything but silence was played.
sounded() {
  timeout "$1" parec --device=capture.monitor --format=s16le --raw >"$work/sound.raw" || true
  python3 -c "import sys, array; a = array.array('h', open(sys.argv[1], 'rb').read());
sys.exit(0 if a and max(abs(x) for x in a) > 200 else 1)" "$work/sound.raw"
}
