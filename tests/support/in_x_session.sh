#!/usr/bin/env bash
# Runs a command on an X display of its own, in a home of its own (tests/support/x_session.sh),
# and ends what it started with it. ctest runs the test binaries that need a real X server so:
#   in_x_session.sh [--screen WxH] [--window-manager] -- command...
set -u
source "$(dirname "$0")/x_session.sh"
screen=1280x1024
window_manager=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --window-manager) window_manager=1; shift ;;
    --) shift; break ;;
    *) fail "unknown option $1" ;;
  esac
done
[ $# -gt 0 ] || fail "no command to run"
x_display "$screen"
((window_manager)) && x_window_manager
"$@"
exit $?
