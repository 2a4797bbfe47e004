#!/usr/bin/env bash
# By-hand check of the tray on a real X server with a tray host: the program runs on a display
# of its own (Xvfb) beside trayer, and xdotool plays the user. It opens "Morsen-Audio" from the
# start window, hides the start window into the tray and brings it back with a double click on
# the icon, left and right; a release of the right button opens the icon's menu, whose "Ende" then
# ends the program. Needs Xvfb, trayer, xdotool and
# xwininfo; the program is taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-97}"
work="$(mktemp -d)"
cp -r "$root/build/program" "$work/program"
mkdir "$work/home"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
sleep 1
HOME="$work/home" QT_QPA_PLATFORM=xcb "$work/program/Quillet-KV" >/dev/null 2>&1 &
app=$!
pids+=("$app")
sleep 4

failures=0
check() {  # check <description> <condition...>
  local what="$1"
  shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}
corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# The icon's window inside the tray host, as "x y" of its centre.
icon() {
  local panel
  panel="$(xdotool search --name '^panel$' | head -1)"
  xwininfo -tree -id "$panel" | awk '/"Quillet-KV"/{split($NF, p, "+"); split($(NF-1), s, "[x+]");
    print p[2] + int(s[1] / 2), p[3] + int(s[2] / 2); exit}'
}

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
read -r sx sy < <(corner "$start")

# "Morsen-Audio               [F6]" lies at 2760, 2880 twips on the picture placed at -10, -10.
xdotool mousemove $((sx + 2750 / 15 + 30)) $((sy + 2870 / 15 + 8)) click 1
sleep 2
audio="$(xdotool search --onlyvisible --name '^Morsen-Audio$' | head -1 || true)"
if [ -n "$audio" ]; then
  read -r ax ay < <(corner "$audio")
  check "\"Morsen-Audio\" at the start window's corner +20, +220 px (is +$((ax - sx)), +$((ay - sy)))" \
    test "$((ax - sx)) $((ay - sy))" = "20 220"
else
  check "\"Morsen-Audio\" opened" false
fi

# The small picture at 9750, 7320 twips hides the start window into the tray.
xdotool mousemove $((sx + 9740 / 15 + 12)) $((sy + 7310 / 15 + 12)) click 1
sleep 1
check "the small picture hides the start window" bash -c "! xdotool search --onlyvisible --name '^Start Fenster$' >/dev/null"
read -r ix iy < <(icon)
xdotool mousemove "$ix" "$iy" click --repeat 2 --delay 80 1
sleep 1.5
check "a double click on the icon shows the start window" shown '^Start Fenster$'
read -r bx by < <(corner "$start")
check "in its place" test "$bx $by" = "$sx $sy"

# The icon's menu when it shows: a window of the program's name, over 200 pixels tall.
menu() {
  for id in $(xwininfo -root -children | awk '/"Quillet-KV": \(/{split($(NF-1), s, "[x+]");
      if (s[2] > 200) print $1}'); do
    xwininfo -id "$id" | grep -q IsViewable && echo "$id" && return
  done
  true
}
hidden() { ! shown "$1"; }

# The right button: every release opens the menu, a double click shows the start window.
xdotool mousemove $((sx + 9740 / 15 + 12)) $((sy + 7310 / 15 + 12)) click 1
sleep 1
xdotool mousemove "$ix" "$iy" mousedown 3
sleep 0.5
check "a right press on the icon opens no menu" test -z "$(menu)"
xdotool mouseup 3
sleep 1
check "its release opens the menu" test -n "$(menu)"
check "and leaves the start window hidden" hidden '^Start Fenster$'
xdotool key Escape
sleep 0.5
xdotool click --repeat 2 --delay 80 3
sleep 1.5
check "a right double click on the icon shows the start window" shown '^Start Fenster$'
check "and its last release opens the menu" test -n "$(menu)"
xdotool key Escape
sleep 0.5

# The icon's menu: "Ende" is its last line.
xdotool mousemove "$ix" "$iy" click 3
sleep 1.5
menu="$(menu)"
read -r mx my < <(corner "$menu")
mh="$(xwininfo -id "$menu" | awk '/Height/{print $2}')"
xdotool mousemove $((mx + 40)) $((my + mh - 14)) click 1
sleep 2
check "\"Ende\" ends the process" bash -c "! kill -0 $app 2>/dev/null"
check "and removes the icon" bash -c "[ -z \"\$(xwininfo -tree -id \$(xdotool search --name '^panel$' | head -1) | grep Quillet-KV)\" ]"
exit "$failures"
