#!/usr/bin/env bash
# "&Desktop" covers the desktop and nothing else: on a display of its own with openbox, the start
# window's Alt+D brings the backdrop beneath every window of the program while the start window
# keeps the keyboard, the first time and again after the desktop was shown in between; a click on
# the bare backdrop changes neither; Esc then ends the program. Every step waits for what it
# needs however long a busy machine takes.
# Run by ctest with the program's path in its program folder. By hand: QKV_CHECK_DISPLAY names the
# display to use (else the first free one).
set -u
program="$(realpath "$1")"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/quillet_session.sh"
x_session_on_fail() {
  echo "stacking, lowest first:"
  for id in $(clients); do echo "  $id $(xdotool getwindowname "$id" 2>/dev/null)"; done
  [ -s "$work/quillet.log" ] && tail -20 "$work/quillet.log"
}
x_needs xprop
export QT_QPA_PLATFORM=xcb
# No sound: nothing is to be heard here, and nothing may start a sound server in the home.
export PULSE_SERVER="unix:$work/no-sound-server"

x_display 1280x1024
x_window_manager

# The windows that openbox manages, lowest first.
clients() { xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ','; }
# The backdrop: the client that fills the screen.
backdrop() {
  local id
  for id in $(clients); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "${WIDTH:-0}x${HEIGHT:-0}" = 1280x1024 ] && echo "$id" && return
  done
}
covered() { [ -n "$(backdrop)" ]; }
uncovered() { [ -z "$(backdrop)" ]; }
running() { kill -0 "$quillet_pid" 2>/dev/null; }
ended() { ! running; }
# Holds the keyboard: openbox's active window is the start window.
start_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$start_window" ]; }

# openbox has handled all the input given so far once it has answered a later request of another
# client: one more desktop, which is taken back at once.
window_manager_caught_up() {
  local desktops
  desktops="$(xdotool get_num_desktops)"
  xdotool set_num_desktops $((desktops + 1))
  within test "$(xdotool get_num_desktops)" = $((desktops + 1)) || fail "openbox does not answer"
  xdotool set_num_desktops "$desktops"
}

# The backdrop lies beneath every other window, the start window among them, and the start window
# has the keyboard.
stacked_right() {
  local what="$1" lowest
  within covered || fail "$what: no backdrop came"
  lowest="$(clients | awk '{print $1}')"
  [ "$((lowest))" = "$(($(backdrop)))" ] || fail "$what: the backdrop is not beneath the other windows"
  start_window_active || fail "$what: the start window lost the keyboard"
  echo "ok    $what: the backdrop lies beneath $(($(clients | wc -w) - 1)) windows, the start window has the keyboard"
}

quillet_start "$program"
wait_window '^Start Fenster$'
start_window="$window"
within start_window_active || fail "the start window never took the keyboard"

xdotool key alt+d
stacked_right "the first Alt+D"

xdotool key alt+d
within uncovered || fail "the second Alt+D left the backdrop"
start_window_active || fail "the second Alt+D took the keyboard from the start window"

xdotool key alt+d
stacked_right "the third Alt+D"

# The bare backdrop at the screen's bottom left, away from every window.
xdotool mousemove 20 1000 click 1
window_manager_caught_up
stacked_right "a click on the bare backdrop"

xdotool key Escape
within ended || fail "Esc in the start window did not end the program"
wait "$quillet_pid"
code=$?
[ "$code" = 0 ] || fail "Esc ended the program with code $code"
echo "ok    Esc in the start window ended the program"
