#!/usr/bin/env bash
# By-hand check of the keyboard's ways through the windows on a real X server with a window manager
# (openbox): the program runs on a display of its own with a sound server and a screen reader's bus
# of its own; xdotool plays the user and focused.py reads over AT-SPI where the focus stands.
#   - Tab through the start window, the settings window and the Morse window in its keying and its
#     audio layout: every stop is a control that shows. A screenshot of each press goes to
#     QKV_SHOTS (default /tmp/qkv-focus-shots) to look at.
#   - Alt+E, Tab twelve times, "zz", Alt+S and Enter: the settings file gains no section.
#   - F1, Tab onto "&B", back to the start window and F1 twice: one help browser runs; a move onto
#     "&B" starts the next.
#   - "Manuell Num" found with the keyboard, a letter keyed on the keypad; after its translation
#     the keypad box has the focus and the next letter needs no click.
# Needs what tools/setup.sh installs, openbox, python3-pyatspi and imagemagick; the program is
# taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-21}"
shots="${QKV_SHOTS:-/tmp/qkv-focus-shots}"
rm -rf "$shots"
mkdir -p "$shots"
source "$root/tools/check_session.sh"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 1
start_program

focused() { /usr/bin/python3 "$root/tools/focus/focused.py"; }
window() { xdotool search --onlyvisible --name "$1" | head -1; }
# Presses a key as often as asked in the active window, prints and shoots every stop.
walk() {  # walk <name> <key> <presses>
  local unseen=0 at
  for i in $(seq -w 1 "$3"); do
    xdotool key "$2"
    sleep 0.4
    at="$(focused)"
    echo "      $1 $i: $at"
    import -window root "$shots/$1-$i.png"
    case "$at" in *"| unseen" | *"| none" | none) unseen=$((unseen + 1)) ;; esac
  done
  check "$2 in $1 stops only where the focus shows" test "$unseen" = 0
}
helpBrowsers() { pgrep -f "$work/program/Wegweiser" | wc -l; }
settingsFile="$work/program/einstellung/optionen.txt"

start="$(window '^Start Fenster$')"
xdotool windowactivate --sync "$start"
walk start Tab 8

xdotool windowactivate --sync "$start"
xdotool key alt+e
sleep 1
walk settings Tab 12
xdotool type --delay 100 zz
xdotool key alt+s
sleep 1
xdotool key Return
sleep 1
check "the settings file holds its one section" test "$(grep -c '^\[' "$settingsFile")" = 1
check "no section \"[zzoptionen]\"" test "$(grep -c 'zz' "$settingsFile")" = 0
xdotool key alt+x  # "Abbrechen"
sleep 1

xdotool windowactivate --sync "$start"
xdotool key F1
sleep 1
xdotool key Tab  # from "&X" onto "&B"
sleep 3
check "Tab onto \"&B\" starts one help browser" test "$(helpBrowsers)" = 1
for _ in 1 2; do
  xdotool windowactivate --sync "$start"
  sleep 0.5
  xdotool key F1
  sleep 3
done
check "F1 after returning twice starts no more" test "$(helpBrowsers)" = 1
xdotool windowactivate --sync "$(window '^Hilfe:$')"
xdotool key shift+Tab Tab
sleep 3
check "a move onto \"&B\" starts the next" test "$(helpBrowsers)" = 2
xdotool key alt+x  # the help window hides
# The help browsers, which the program started, go again: they would take the focus later on.
for pid in $(pgrep -f "$work/program/Wegweiser"); do kill "$pid"; done

xdotool windowactivate --sync "$start"
xdotool key F5
sleep 2
xdotool windowactivate --sync "$(window '^Morsen \+ Sprechen$')"
walk keying Tab 10
walk keying-back shift+Tab 10

xdotool windowactivate --sync "$start"
xdotool key F6
sleep 2
xdotool windowactivate --sync "$(window '^Morsen-Audio$')"
walk audio Tab 10

xdotool windowactivate --sync "$start"
xdotool key F5
sleep 2
xdotool windowactivate --sync "$(window '^Morsen \+ Sprechen$')"
found=no
for _ in $(seq 60); do
  xdotool key shift+Tab
  sleep 0.2
  case "$(focused)" in *"| Manuell Num |"*) found=yes && break ;; esac
done
check "the keyboard finds \"Manuell Num\"" test "$found" = yes
xdotool key space
sleep 1
rm -f "$work/program/hilfe.txt"
xdotool key KP_Delete KP_Next  # a dot and the gap
sleep 5
check "the keypad's letter is spoken" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " e \r \n"
echo "      after the translation: $(focused)"
import -window root "$shots/keypad-after.png"
xdotool key KP_Insert KP_Next  # the next letter, without a click
sleep 5
check "the next keypad letter keys without a click" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " t \r \n"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
