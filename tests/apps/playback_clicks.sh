#!/usr/bin/env bash
# Ordinary clicks of the mouse (pressed, released 0.1 s later) on the buttons of "Morsen-Audio"
# while it plays 40 "e": every sign of the playback hands the keyboard focus to the token list, and
# each click still counts, as it is heard in what the sound server plays.
#   - "Stop [F3]", three times: the playback ends with the sign that sounds, short of 40 dots.
#   - "Start-[F5]", twice: the text plays again from its first sign, 40 dots after those before.
#   - "Trommel": the style is chosen, and the next signs are drums.
#   - "X", while the drums play: the playback ends and the window closes.
# The program runs from a copy of its folder with the settings it ships with, on a display of its
# own with openbox (xdotool plays the user), and plays to a sound server of its own whose only
# output is recorded. Every step waits for what it needs; the results are counted in the
# recording. Run by ctest with the path of Quillet-KV in its program folder and the clip_heard
# helper.
set -u
program="$(realpath "$1")"
clip_heard="$(realpath "$2")"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/quillet_session.sh"
source "$(dirname "$0")/recorded_sound.sh"
x_session_on_fail() { [ -s "$work/quillet.log" ] && tail -20 "$work/quillet.log"; }
export QT_QPA_PLATFORM=xcb

x_display
x_window_manager
x_sound_server 44100
record_sound
quillet_start "$program"
sounds="$quillet_folder/Sounds"
dots=40

wait_window '^Start Fenster$'
xdotool key F6
wait_window '^Morsen-Audio$'
morse="$window"
# The layout puts the focus into the playback box; each key typed there is echoed in Morse, so
# ten "e" are typed and pasted three times more behind them.
xdotool type --delay 30 eeeeeeeeee
xdotool key ctrl+a ctrl+c End ctrl+v ctrl+v ctrl+v
within rested || fail "the echo of the typed text never came to rest"

# Places in the window's client area, in pixels (15 twips each): the middle of each button.
declare -A place=([Start]="44 32" [Stop]="204 32" [X]="634 202" [Trommel]="524 40")

# A second without sound ends a playback: its signs follow each other within a fraction of that.
# F5 plays the box; once five signs are heard, the button is clicked. Leaves in $before where the
# playback's sound begins in the recording and in $clicked where the click's does.
before="" clicked=""
click_while_playing() {
  local x y
  read -r x y <<<"${place[$1]}"
  xdotool mousemove --window "$morse" "$x" "$y"
  before="$(recorded)"
  xdotool windowactivate --sync "$morse" key F5
  five_heard() { (($(bursts_since "$before") >= 5)); }
  within five_heard || fail "$1: F5 played nothing"
  clicked="$(recorded)"
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# Three Stops. A click that a busy machine brought only after the playback's last sign tells
# nothing, and is tried again.
stops=0 tries=0
while ((stops < 3)); do
  ((++tries <= 6)) || fail "Stop: the clicks kept coming after the playback's end"
  click_while_playing Stop
  within rested 1 || fail "Stop $tries: the sound never came to rest"
  heard="$(bursts_since "$before")"
  if ((heard >= dots)); then
    (($(bursts_since "$clicked") == 0)) && continue
    fail "Stop $tries: the playback ran on to its end ($heard dots)"
  fi
  echo "ok    Stop $((++stops)): the playback ended after $heard of $dots dots"
done

for try in 1 2; do
  click_while_playing Start
  within rested 1 || fail "Start $try: the sound never came to rest"
  heard="$(bursts_since "$before")"
  ((heard >= dots + 5)) || fail "Start $try: the text did not play again ($heard dots)"
  echo "ok    Start $try: $heard dots, the text played again from its first sign"
done

click_while_playing Trommel
# A drum on the left side only, at the volume a change of style sets: a third of the file's level.
drums() { "$clip_heard" "$recording" "$sounds/TrommelPunktL.wav" 50 "$clicked" 4 >"$work/heard" 2>&1; }
within drums || fail "Trommel: no drum was heard after the click: $(cat "$work/heard")"
echo "ok    Trommel: the playback went on in drums"
read -r x y <<<"${place[Stop]}"
xdotool mousemove --window "$morse" "$x" "$y" click 1
within rested 1 || fail "Trommel: the sound never came to rest"

# The drums are counted in no dots: X is heard in the window it closes.
click_while_playing X
closed() { [ -z "$(shown_window '^Morsen-Audio$')" ]; }
within closed || fail "X: the window stayed"
within rested 1 || fail "X: the sound never came to rest"
echo "ok    X: the window closed and the playback ended"
