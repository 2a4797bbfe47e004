#!/usr/bin/env bash
# By-hand check of a key held down in the start window's command box: with a window manager and X
# auto-repeat at 25 keys a second, "a" is held for two minutes (QKV_HELD_SECONDS). The program must
# live on, and every key press the X server delivered (counted over its RECORD extension) must
# stand in the box, the last one within 0.6 s of the release (read over AT-SPI, as a screen reader
# reads it). Prints the peak stack of the program's main thread from /proc. Needs Xvfb, openbox,
# xdotool, xset, dbus, at-spi2-core, pulseaudio, python3-xlib and python3-pyatspi; the program is
# taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tools/typed"
seconds="${QKV_HELD_SECONDS:-120}"
export DISPLAY=":${QKV_CHECK_DISPLAY:-93}"
source "$root/tools/check_session.sh"
openbox >/dev/null 2>&1 &
pids+=($!)
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
program="${pids[-1]}"

# The command box lies at 840, 6900 twips on the start window's picture, placed at -10, -10.
start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
read -r sx sy < <(xwininfo -id "$start" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool windowfocus "$start"
xdotool mousemove $((sx + 830 / 15 + 20)) $((sy + 6890 / 15 + 8)) click 1
xdotool key ctrl+a BackSpace  # the box starts with an address in it
sleep 1

/usr/bin/python3 "$here/count_keys.py" "$work/stop" >"$work/presses" &
counter=$!
sleep 1
xset r rate 250 25
xdotool keydown a
sleep "$seconds"
xdotool keyup a
sleep 0.6
box="$(/usr/bin/python3 "$here/box_text.py")"
touch "$work/stop"
wait "$counter" || true
presses="$(cat "$work/presses")"
echo "key presses delivered: $presses, in the box 0.6 s after the release: ${#box}"

check "the program lives after $seconds s of a held key" kill -0 "$program"
check "every key press stands in the box, lowered" test "$box" = "$(printf 'a%.0s' $(seq "$presses"))"
echo "peak stack of the main thread: $(awk '/VmStk/{print $2 * 1024}' "/proc/$program/status") bytes"

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
