#!/usr/bin/env bash
# Every exit of the help browser says goodbye: "Exit" (reached by Tab, unseen, pressed with
# Space), the exit picture, Alt+F4, the window's close box and an end signal each end Wegweiser
# with code 0, and the first 200 ms of "tschuess" are heard. The program runs on a display of
# its own (Xvfb with openbox, driven by xdotool) and plays to a sound server of its own whose only
# output is recorded. Every step waits for what it needs (the window, a sound heard, the end)
# however long a busy machine takes, and the result is read from the recording alone.
# Run by ctest with Wegweiser's path in its program folder and the clip_heard helper. By hand:
# QKV_CHECK_DISPLAY names the display to use (else the first free one), QKV_CHECK_KEEP a file to
# keep the recording in (raw 32-bit float stereo at 44100 frames a second).
set -u
program="$(realpath "$1")"
clip_heard="$(realpath "$2")"
sounds="$(dirname "$program")/daten/sound"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/recorded_sound.sh"
pid=""  # Wegweiser's
x_session_on_fail() { [ -s "$work/wegweiser.log" ] && tail -20 "$work/wegweiser.log"; }
farewell_cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "${QKV_CHECK_KEEP:-}" ] && cp "$work/recording.raw" "$QKV_CHECK_KEEP"
  x_session_cleanup
}
trap farewell_cleanup EXIT
export QT_QPA_PLATFORM=xcb
cd "$work"

x_display
x_window_manager
x_sound_server 44100
record_sound
# heard <sound name> <bytes of the recording before it>
heard() { "$clip_heard" "$work/recording.raw" "$sounds/$1.wav" 200 "$2" >"$work/heard" 2>&1; }
window=""
find_window() {
  window="$(xdotool search --onlyvisible --name '^Quillet-KV-Hilfe Fenster$' 2>/dev/null | head -1)"
  [ -n "$window" ]
}
running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }

# Anything but silence recorded after that many bytes (the greeting's "hallo" and "oeffnen" come
# in either order, the later cutting the earlier short: any sound shows the program sounds).
sounded() {
  python3 -c "import array, sys
a = array.array('f', open(sys.argv[1], 'rb').read()[int(sys.argv[2]) // 8 * 8:])
sys.exit(0 if any(abs(x) > 0.01 for x in a) else 1)" "$work/recording.raw" "$1"
}

# The sound output rests (rested: 2.5 s of silence). An exit taken then starts "tschuess" in a run
# of its own, written before the sound server reads any of it; one taken while other sounds ring
# would be written over frames written ahead, which a null sink on a busy machine may have read
# already.
quiet_before() { within rested || fail "$1: the sound never came to rest"; }

# Starts Wegweiser and waits for its window and its greeting: then it sounds and hears the user.
start_wegweiser() {
  local before
  before="$(recorded)"
  "$program" >"$work/wegweiser.log" 2>&1 &
  pid=$!
  within find_window || fail "$1: the window never showed"
  xdotool windowactivate --sync "$window" 2>/dev/null
  within sounded "$before" || fail "$1: the greeting was never heard"
}

# Checks that the exit just taken ended the program with code 0 and said goodbye.
said_goodbye() {
  local what="$1" before="$2" code
  within ended || fail "$what: Wegweiser still runs"
  wait "$pid"
  code=$?
  [ "$code" = 0 ] || fail "$what: Wegweiser ended with code $code"
  within heard tschuess "$before" || fail "$what: \"tschuess\" was not heard: $(cat "$work/heard")"
  echo "ok    $what: $(cat "$work/heard")"
}

# The unseen "Exit": the greeting ends on the start panel's "Weiter >>", seven Tabs on lies
# "Exit", which names itself ("ende1") when it gets the focus.
start_wegweiser "Exit"
before="$(recorded)"
within heard weiter "$before" || fail "Exit: the greeting never reached \"weiter\""
before="$(recorded)"
xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab
within heard ende1 "$before" || fail "Exit: Tab never reached \"Exit\""
quiet_before "Exit"
before="$(recorded)"
xdotool key space
said_goodbye "Space on Exit" "$before"

# The exit picture lies at the top right of the window's client area (15 twips a pixel).
start_wegweiser "exit picture"
eval "$(xdotool getwindowgeometry --shell "$window")"
quiet_before "exit picture"
before="$(recorded)"
xdotool mousemove --window "$window" $((WIDTH - 501 / 15 + 20)) 16 click 1
said_goodbye "click on the exit picture" "$before"

start_wegweiser "Alt+F4"
quiet_before "Alt+F4"
before="$(recorded)"
xdotool key alt+F4
said_goodbye "Alt+F4" "$before"

# openbox draws the close box last in its 20-pixel title bar, above the client's right edge.
# (Places are taken relative to the client window: xdotool's absolute ones count the frame twice.)
start_wegweiser "close box"
eval "$(xdotool getwindowgeometry --shell "$window")"
quiet_before "close box"
before="$(recorded)"
xdotool mousemove --window "$window" $((WIDTH - 10)) -10 click 1
said_goodbye "the close box" "$before"

start_wegweiser "end signal"
quiet_before "end signal"
before="$(recorded)"
kill -TERM "$pid"
said_goodbye "SIGTERM" "$before"

echo "every exit said goodbye"
