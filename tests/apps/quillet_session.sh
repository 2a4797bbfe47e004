# Sourced by the checks that run Quillet-KV on an X display of their own (after
# tests/support/x_session.sh): the program runs from a copy of its folder in the check's work
# folder, so what it writes there (hilfe.txt, the settings) goes with the check, and the settings
# are the ones it ships with unless the check writes its own before the start.
#   quillet_copy <program>     copies the program's folder (Wegweiser left out), once
#   quillet_start <program>    copies it where that is not done yet and starts the program
#   quillet_pid                the running program's process
#   quillet_folder             the copy it runs from
#   shown_window <title regex> the id of the visible window of that title, empty when none shows
#   wait_window <title regex>  waits for the window to show and stay, activates it; id in $window
quillet_folder="$work/program"
quillet_pid=""

quillet_copy() {
  local entry
  [ -d "$quillet_folder" ] && return
  mkdir -p "$quillet_folder"
  for entry in "$(dirname "$1")"/*; do
    [ "$(basename "$entry")" = Wegweiser ] || cp -r "$entry" "$quillet_folder/"
  done
}

quillet_start() {
  quillet_copy "$1"
  (cd "$work" && exec "$quillet_folder/$(basename "$1")" >"$work/quillet.log" 2>&1) &
  quillet_pid=$!
  started "$quillet_pid"
}

shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# A window that the program keeps on top shows first and is then made anew by Qt with that flag
# (a new X window): the one waited for is the one that stays, the same for a second.
window=""
wait_window() {
  local last="" same=0
  window_stays() {
    window="$(shown_window "$1")"
    if [ -n "$window" ] && [ "$window" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last="$window"
    ((same >= 5))
  }
  within window_stays "$1" || fail "the window \"$1\" never showed"
  xdotool windowactivate --sync "$window" 2>/dev/null
}
