#!/usr/bin/env bash
# By-hand check of the start window's command box and mini chat on a real X server with the sound
# captured: the program runs on a display of its own (Xvfb) with a sound server of its own whose
# only output is recorded, and xdotool plays the user.
#   - Alt+B and "ma" open one "Morsen-Audio".
#   - Alt+T, "Guten Tag" and Enter write "guten tag" CR LF into hilfe.txt and speak it.
#   - Alt+S shows "KV-Chat:" and speaks its sentence; "exit" in the panel closes it.
# Needs Xvfb, xdotool, xwininfo, pulseaudio and parec; the program is taken from build/program,
# copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-96}"
source "$root/tools/check_session.sh"
start_program

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
read -r sx sy < <(xwininfo -id "$start" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# The settings window that an option's prompt shows is put away, and the box gets the focus
# back: a click into it (840, 6900 twips on the picture placed at -10, -10).
backToBox() {
  sleep 1
  xdotool search --onlyvisible --name '^Ihre Programm Einstellungen' windowunmap 2>/dev/null || true
  xdotool windowfocus "$start" 2>/dev/null || true
  xdotool mousemove $((sx + 830 / 15 + 20)) $((sy + 6890 / 15 + 8)) click 1
  xdotool windowfocus "$start" 2>/dev/null || true
  sleep 0.5
}

xdotool windowfocus "$start"
xdotool key alt+b
backToBox
xdotool type --delay 100 ma
sleep 2
check "Alt+B and \"ma\" open one \"Morsen-Audio\"" test "$(count '^Morsen-Audio$')" = 1
xdotool search --onlyvisible --name '^Morsen-Audio$' windowunmap  # out of the way of the focus

xdotool windowfocus "$start"
xdotool key alt+b  # "&Befehle:" off again
backToBox
xdotool key alt+t
backToBox
xdotool type --delay 100 "Guten Tag"
sleep 1
xdotool key Return
check "Enter speaks the typed text" sounded 4
check "hilfe.txt holds \"guten tag\" CR LF" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " g u t e n t a g \r \n"

xdotool windowfocus "$start"
xdotool key alt+s &
check "Alt+S speaks its sentence" sounded 6
check "Alt+S shows \"KV-Chat:\"" test "$(count '^KV-Chat:$')" = 1
# The panel's line lies at 240, 2520 twips in the panel at 0, 3360 on the picture.
xdotool windowfocus "$start"
xdotool mousemove $((sx + 240 / 15 + 20)) $((sy + 5870 / 15 + 8)) click 1
xdotool windowfocus "$start"
xdotool type --delay 100 exit
xdotool key Return
sleep 2

check "\"exit\" in the panel closes \"KV-Chat:\"" test "$(count '^KV-Chat:$')" = 0

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
