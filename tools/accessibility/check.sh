#!/usr/bin/env bash
# Checks both programs as a screen reader meets them: Quillet-KV runs on a display of its own
# (Xvfb) with a window manager (openbox), a tray host (trayer), a sound server, a session bus and
# the AT-SPI bus; check.py opens every window and layout, the help browser among them, and reads
# their controls over AT-SPI (it says what it asserts). Run by hand after a build; it needs what
# tools/setup.sh installs, openbox, trayer and xdotool. The program is taken from build/program,
# copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-$((100 + RANDOM % 400))}"
source "$root/tools/check_session.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 1
start_program "$work/program"
/usr/bin/python3 "$root/tools/accessibility/check.py"
