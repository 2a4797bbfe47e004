#!/usr/bin/env bash
# A screen reader's press on a real X server with the AT-SPI bus: the e-mail window's "eMail
# Senden  >>  [F7]" with "An:" empty is answered within a second, and the message box that says
# what is missing shows meanwhile. A press that ran its click inside the screen reader's call would
# answer only once the user had closed the box.
# The program runs from a copy of its folder with the settings it ships with, on a display of its
# own with openbox, a session bus and the AT-SPI bus as tools/accessibility/check.sh starts them,
# without a sound server. Run by ctest with the path of Quillet-KV in its program folder.
set -u
program="$(realpath "$1")"
here="$(dirname "$0")"
source "$here/../support/x_session.sh"
source "$here/quillet_session.sh"
x_session_on_fail() { [ -s "$work/quillet.log" ] && tail -20 "$work/quillet.log"; }
export QT_QPA_PLATFORM=xcb
export PULSE_SERVER="unix:$work/no-sound-server"  # silent, and nothing starts a server of its own
atspi_bus=/usr/libexec/at-spi-bus-launcher
x_needs dbus-launch "$atspi_bus"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing"

x_display
x_window_manager
eval "$(dbus-launch --sh-syntax)"
started "$DBUS_SESSION_BUS_PID"
"$atspi_bus" --launch-immediately >/dev/null 2>&1 &
started $!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
quillet_start "$program"

# F12 in the start window opens the e-mail window, with its fields empty.
wait_window '^Start Fenster$'
xdotool key F12
wait_window '^eMail Sende Fenster'
/usr/bin/python3 "$here/screen_reader_press.py" "eMail Senden  >>  [F7]" \
  "Zuerst müssen Sie einen eMail Adresse in das Gelbe Textfeld schreiben" ||
  fail "the screen reader's press"
