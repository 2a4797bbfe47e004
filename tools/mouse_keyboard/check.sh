#!/usr/bin/env bash
# By-hand check of the mouse keyboard on a real X server with the sound captured: the program runs
# on a display of its own (Xvfb) with a sound server of its own whose only output is recorded, and
# xdotool plays the user.
#   - F10 opens the keyboard.
#   - Clicks on h, a, l, l, o and a right click on "  !" type "hallo!", which the help line speaks
#     with the help window's automatic reading on.
#   - Enter speaks it and leaves "hallo!" CR LF in hilfe.txt.
#   - F9, then clicks on a, @, b, ., d, e fill the docked e-mail window's "An:" field (a screenshot
#     of the screen is left as mouse_keyboard.png in the current folder to look at).
# Needs Xvfb, xdotool, xwininfo, import, pulseaudio and parec; the program is taken from
# build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-97}"
source "$root/tools/check_session.sh"
sed -i 's/^automatischmaus=0/automatischmaus=1/' "$work/program/einstellung/optionen.txt"
start_program

putAwaySettings() {
  sleep 1
  xdotool search --onlyvisible --name '^Ihre Programm Einstellungen' windowunmap 2>/dev/null || true
}

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
xdotool windowfocus "$start"
xdotool key F10
sleep 2
putAwaySettings
title='^Maus - Tastatur:  Mit Rechts \+ Links -  Klick !$'
check "F10 opens the keyboard" test "$(count "$title")" = 1
keyboard="$(xdotool search --onlyvisible --name "$title" | head -1)"
read -r kx ky < <(xwininfo -id "$keyboard" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# A hot spot's middle: its place in twips within the key picture, which stands at 0, 600.
key() {  # key <left> <top> <width> <height> <button>
  xdotool mousemove $((kx + ($1 + $3 / 2) / 15)) $((ky + (600 + $2 + $4 / 2) / 15)) click "$5"
  sleep 0.4
}
key 3600 1200 495 495 1  # h
key 840 1200 495 495 1   # a
key 5160 1200 375 495 1  # l
key 5160 1200 375 495 1  # l
key 4920 600 495 495 1   # o
key 480 2520 375 375 3 &  # "  !" with the right button
clicking=$!
check "the help line speaks the typed text" sounded 4
wait "$clicking"
# A click into the end of the typing field gives it the keyboard focus, as the user would.
xdotool windowfocus "$keyboard"
xdotool mousemove $((kx + 6000 / 15)) $((ky + 285 / 15)) click 1
sleep 0.5
xdotool key Return &
pressing=$!
check "Enter speaks the text" sounded 4
wait "$pressing"
check "hilfe.txt holds \"hallo!\" CR LF" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " h a l l o ! \r \n"

xdotool windowfocus "$keyboard"
xdotool mousemove $((kx + 6000 / 15)) $((ky + 285 / 15)) click 1
xdotool key F9
sleep 2
read -r kx ky < <(xwininfo -id "$keyboard" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
key 840 1200 495 495 1   # a
key 840 0 255 495 3      # @, the right button on 2
key 2880 1800 375 495 1  # b
key 4920 1800 375 495 1  # .
key 2040 1200 375 495 1  # d
key 1800 600 375 495 1   # e
sleep 1
check "the e-mail window shows" test "$(count '^eMail Sende Fenster:$')" = 1
import -window root mouse_keyboard.png
echo "look at mouse_keyboard.png: the e-mail window's \"An:\" holds a@b.de"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
