#!/usr/bin/env bash
# Alt keys on a real X server with a German keyboard: a key held with Alt, with Ctrl+Alt or with
# Super (which openbox binds to nothing with Q or K) that no control and no menu of the window
# takes types nothing, and AltGr types its characters.
#   - The start window's box with "Text sprechen:": "hallo", Alt keys, Ctrl+Alt keys, Super+Q,
#     Super+K, Super+Enter and every AltGr character between, Enter: hilfe.txt holds "hallo" and
#     the AltGr characters alone (Super+Enter would have handed over the first half of the text
#     and emptied the box, leaving the second half to the Enter).
#   - The Morse line of "Morsen + Sprechen", which opens with "hallo" in Morse: End, Alt+E,
#     Ctrl+Alt+E, Super+K and a blank, and "hallo" is decoded and handed to the speech page, not
#     "halloe".
# The program runs from a copy of its folder with the settings it ships with, on a display of its
# own with openbox (xdotool plays the user), without a sound server. Run by ctest with the path
# of Quillet-KV in its program folder.
set -u
program="$(realpath "$1")"
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/quillet_session.sh"
x_session_on_fail() { [ -s "$work/quillet.log" ] && tail -20 "$work/quillet.log"; }
export QT_QPA_PLATFORM=xcb
export PULSE_SERVER="unix:$work/no-sound-server"  # silent, and nothing starts a server of its own
x_needs setxkbmap od

x_display
x_window_manager
# After the window manager: Xvfb goes back to its own keymap whenever its last client has left.
setxkbmap de || fail "no German keyboard layout"
quillet_start "$program"
spoken="$quillet_folder/hilfe.txt"
# The bytes of hilfe.txt as od writes them, one blank between.
hands_over() { [ "$(od -An -tx1 "$spoken" 2>/dev/null | tr -s ' \n' ' ')" = " $1 " ]; }

wait_window '^Start Fenster$'
start="$window"
# Alt+T ticks "Text sprechen:", which empties the box, focuses it and shows the save prompt beside
# it without taking the keyboard.
xdotool key alt+t
prompted() { [ -n "$(shown_window '^Ihre Programm Einstellungen')" ]; }
within prompted || fail "Alt+T showed no save prompt"
[ "$(xdotool getactivewindow)" = "$start" ] || fail "the save prompt took the keyboard"
xdotool type --delay 50 hallo
altgr=ISO_Level3_Shift
xdotool key --delay 50 alt+q $altgr+q alt+w $altgr+e alt+2 $altgr+7 ctrl+alt+1 $altgr+8 alt+k \
  $altgr+9 ctrl+alt+ssharp $altgr+0 super+q $altgr+ssharp super+Return alt+shift+z $altgr+plus \
  ctrl+alt+period $altgr+less $altgr+m super+k $altgr+2 Return
# "hallo@€{[]}\~|µ²" in Windows-1252, CR LF.
expected="68 61 6c 6c 6f 40 80 7b 5b 5d 7d 5c 7e 7c b5 b2 0d 0a"
within hands_over "$expected" ||
  fail "the start window's box handed over $(od -An -tx1 "$spoken" 2>/dev/null), not $expected"
echo "ok    the start window's box: Alt, Ctrl+Alt and Super keys typed nothing, Super+Enter" \
  "handed nothing over, AltGr typed @€{[]}\\~|µ²"
rm -f "$spoken"

# F5 opens "Morsen + Sprechen"; the Morse line lies at the top of its client area. A change of
# the line has it decoded 4.5 s later.
xdotool windowactivate --sync "$start" key F5
wait_window '^Morsen \+ Sprechen$'
xdotool mousemove --window "$window" 100 15 click 1 key --delay 50 End alt+e ctrl+alt+e super+k space
within hands_over "68 61 6c 6c 6f 0d 0a" ||
  fail "the Morse line handed over $(od -An -tx1 "$spoken" 2>/dev/null), not \"hallo\""
echo "ok    the Morse line: Alt+E, Ctrl+Alt+E and Super+K typed nothing, \"hallo\" was decoded"
