# Sourced by the checks that run a program or a test binary on an X display of their own: every
# such check gets a fresh folder that stands for the user's home, configuration, cache, data and
# runtime folders, so nothing it starts (the window manager, D-Bus, Qt, the sound server)
# writes into the home of whoever runs the tests, and everything it started ends with it.
#
# After sourcing: work (the fresh folder, removed at exit), HOME and the XDG folders inside it, no
# session bus from outside, and these steps, each of which fails the check when it cannot be done:
#   x_display [WxH]        Xvfb on the first free display (QKV_CHECK_DISPLAY names one), DISPLAY set
#   x_window_manager       openbox on that display, answering once this returns
#   x_sound_server [rate]  a sound server whose only output is the null sink "capture"
#   started <pid>          ends that process with the check
#   within <command...>    polls until the command succeeds, for up to two minutes
#   fail <message...>      says what failed and ends the check with code 1
# A check may define x_session_on_fail to add what helps (a log) before it ends.

# short: a socket's path has room for 107 bytes
work="$(mktemp -d /tmp/qkv-x-XXXXXX)"
x_session_pids=()
x_session_cleanup() {
  local i
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do kill "${x_session_pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap x_session_cleanup EXIT

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus: nothing may start one in the home (D-Bus's autolaunch does).
export DBUS_SESSION_BUS_ADDRESS="disabled:"

fail() {
  echo "FAIL: $*"
  declare -F x_session_on_fail >/dev/null && x_session_on_fail
  exit 1
}

# Long enough for any busy machine.
within() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

started() { x_session_pids+=("$1"); }

x_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
  done
}

x_display() {
  local size="${1:-1280x1024}"
  x_needs Xvfb xdotool
  if [ -n "${QKV_CHECK_DISPLAY:-}" ]; then
    export DISPLAY="$QKV_CHECK_DISPLAY"
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    started $!
  else
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    started $!
    within test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
  fi
  within xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
}

x_window_manager() {
  x_needs openbox
  openbox >/dev/null 2>&1 &
  started $!
  within xdotool get_num_desktops >/dev/null 2>&1 || fail "openbox does not manage the display"
}

x_sound_server() {
  local rate="${1:-44100}"
  x_needs pulseaudio pactl
  export PULSE_RUNTIME_PATH="$work/pulse" PULSE_SERVER="unix:$work/pulse.sock"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=capture rate=$rate" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    2>"$work/pulse.log" &
  started $!
  within pactl info >/dev/null 2>&1 || fail "the sound server did not start"
  pactl set-default-sink capture
}
