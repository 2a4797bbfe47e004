#!/usr/bin/env bash
# The start window stands in the middle of the screen at its first showing, also when the stored
# "Fenster in Vordergrund" (fenster=1) steps it one twip aside while the program starts: the real
# program on a display of its own with openbox, from a program folder of the check's own whose
# settings file holds that option (the program reads "einstellung/optionen.txt" beside its own
# executable). Its place is read with xdotool and held against the screen's centre, to a pixel.
# Run by ctest with Quillet-KV's path in its program folder.
set -u
program="$(realpath "$1")"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/quillet_session.sh"
x_session_on_fail() { [ -s "$work/quillet.log" ] && tail -20 "$work/quillet.log"; }
export QT_QPA_PLATFORM=xcb
# No sound server: the program starts silent.
export PULSE_SERVER="unix:$work/no-sound-server"
quillet_copy "$program"

x_display 1280x1024
x_window_manager

# stands_centred <settings line>: starts the program with that option stored and checks the start
# window's place once it shows; the program is ended afterwards.
stands_centred() {
  printf '[optionen]\r\n%s\r\n' "$1" >"$quillet_folder/einstellung/optionen.txt"
  quillet_start "$program"
  wait_window '^Start Fenster$'
  # The window may still be placed as it maps: the place that holds for three looks is judged.
  local X Y WIDTH HEIGHT last="" same=0
  settled() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$X,$Y,$WIDTH,$HEIGHT" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last="$X,$Y,$WIDTH,$HEIGHT"
    ((same >= 2))
  }
  within settled || fail "$1: the start window never came to rest"
  local screen_width screen_height
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  local dx=$((X - (screen_width - WIDTH) / 2)) dy=$((Y - (screen_height - HEIGHT) / 2))
  ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)) ||
    fail "$1: the start window stands at $X,$Y (${WIDTH}x$HEIGHT on ${screen_width}x$screen_height)"
  echo "ok    $1: the start window stands at $X,$Y, ${WIDTH}x$HEIGHT, in the middle"
  kill "$quillet_pid" 2>/dev/null
  wait "$quillet_pid" 2>/dev/null
}

stands_centred "fenster=0"
stands_centred "fenster=1"
echo "the start window stands in the middle of the screen"
