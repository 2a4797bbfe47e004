#!/usr/bin/env bash
# A program ended by SIGTERM, SIGINT or SIGHUP (a kill, Ctrl+C, the end of the terminal or the
# session) ends in order from its event loop: exit code 0, soon. Under the sanitizers a leak
# checker runs at that exit, so whatever the end leaves unfreed fails here too. Run by ctest with
# the executable's path; the program writes nothing into its folder.
#
# With a second argument the signal comes while a message box is open, as the user brought it up
# with the keyboard on a real X server (ctest runs this under Xvfb; xdotool plays the user):
#   save  Alt+E in the start window, Alt+S in the settings window: "Möchten Sie die Programm
#         Änderungen wirklich speichern ?"
#   play  F6 in the start window, F5 ("Start-[F5]") in "Morsen-Audio" with nothing to play: the
#         Morse window's box that asks for a text first, as the typed command "zam" brings it up
#         with nothing on the clipboard
set -u
source "$(dirname "$0")/signal_mask.sh"
program="$1"
box="${2:-}"
home="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home"
export PULSE_SERVER="unix:$home/no-sound-server"
if [ -n "$box" ]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi
cd "$home"

# Whether the process has a handler of its own for the signal (its number).
catches() { signal_bit "$1" SigCgt "$2"; }

# The visible window whose title matches, waited for up to 10 s; empty when none shows.
shownWindow() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# Keys to one window: no window manager runs, so the window is given the keyboard itself.
keysTo() {  # keysTo <title pattern> <xdotool key or type arguments...>
  local window
  window="$(shownWindow "$1")"
  [ -n "$window" ] || { echo "no window \"$1\" shows"; return 1; }
  shift
  xdotool windowfocus --sync "$window" && sleep 0.3 && xdotool "$@"
}

# Brings the box up; fails when it does not show.
openBox() {
  case "$box" in
    save)
      keysTo '^Start Fenster$' key alt+e && sleep 1 &&
        keysTo '^Ihre Programm Einstellungen speichern' key alt+s &&
        [ -n "$(shownWindow '^Warnung$')" ]
      ;;
    play)
      keysTo '^Start Fenster$' key F6 && sleep 1 &&
        keysTo '^Morsen-Audio$' key F5 &&
        [ -n "$(shownWindow '^Quillet-KV$')" ]
      ;;
    *)
      echo "unknown box \"$box\""
      return 1
      ;;
  esac
}

signals=(TERM INT HUP)
[ -n "$box" ] && signals=(TERM)
for signal in "${signals[@]}"; do
  number="$(kill -l "$signal")"
  "$program" >"$home/output" 2>&1 &
  pid=$!
  for _ in $(seq 600); do catches "$pid" "$number" && break; sleep 0.05; done
  catches "$pid" "$number" || { echo "SIG$signal is never watched"; cat "$home/output"; exit 1; }
  if [ -n "$box" ]; then
    sleep 2  # the start-up's own windows come and go first
    openBox || { echo "the box \"$box\" never opened"; cat "$home/output"; exit 1; }
  fi
  kill "-$signal" "$pid"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$signal: still running 10 s later"
    exit 1
  fi
  wait "$pid"
  code=$?
  pid=""
  if [ "$code" != 0 ]; then
    echo "SIG$signal${box:+ with the box \"$box\" open}: ended with code $code"
    cat "$home/output"
    exit 1
  fi
done
echo "$(basename "$program") ended in order on ${signals[*]/#/SIG}${box:+ with the box \"$box\" open}"
