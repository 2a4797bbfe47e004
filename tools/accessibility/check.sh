#!/usr/bin/env bash
# Checks the program as a screen reader meets it: starts Quillet-KV on a display of its own with a
# session bus and the AT-SPI bus, opens the settings and the help window and the colour dialog,
# and reads every window's controls over AT-SPI (check.py says what it asserts). Run by hand after
# a build; it needs what tools/setup.sh installs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
display="${QKV_CHECK_DISPLAY:-:$((100 + RANDOM % 400))}"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY="$display"
sleep 1
eval "$(dbus-launch --sh-syntax)"
trap 'kill $(jobs -p) "$DBUS_SESSION_BUS_PID" 2>/dev/null; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$root/build/program/Quillet-KV" >"$work/program.log" 2>&1 &
sleep 3
/usr/bin/python3 "$root/tools/accessibility/check.py"
