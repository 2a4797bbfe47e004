#!/usr/bin/env bash
# By-hand check of the keyboard's ways through the windows on a real X server with a window manager
# (openbox): the program runs on a display of its own with a sound server and a screen reader's bus
# of its own; xdotool plays the user and focused.py reads over AT-SPI where the focus stands.
#   - Tab through the start window, the settings window and the Morse window in its keying and its
#     audio layout: every stop is a control that shows. A screenshot of each press goes to
#     QKV_SHOTS (default /tmp/qkv-focus-shots) to look at.
#   - Alt+E, Tab twelve times, "zz", Alt+S and Enter: the settings file gains no section.
#   - F1, Tab onto "&B", back to the start window and F1 twice: one help browser runs; a move onto
#     "&B" starts the next.
#   - "Manuell Num" found with the keyboard, a letter keyed on the keypad; after its translation
#     the keypad box has the focus and the next letter needs no click.
#   - The keyboard stays where the user works: a fresh start's focus shows and Space or Enter end
#     nothing; Alt+T, "guten morgen" and Enter speak and save nothing; Alt+B in the Morse window
#     and "Hallo Welt" write the letter; keyed signs never hand the focus to the settings window
#     that each of them shows; Alt+E there focuses nothing hidden; turned to, the settings window
#     focuses "Einstellungen-Speichern"; after a window opened and Esc the focus stands where it
#     shows.
# Needs what tools/setup.sh installs, openbox, python3-pyatspi and imagemagick; the program is
# taken from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-21}"
shots="${QKV_SHOTS:-/tmp/qkv-focus-shots}"
rm -rf "$shots"
mkdir -p "$shots"
source "$root/tools/check_session.sh"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 1
start_program

focused() { /usr/bin/python3 "$root/tools/focus/focused.py" "$@"; }
window() { xdotool search --onlyvisible --name "$1" | head -1; }
# Presses a key as often as asked in the active window, prints and shoots every stop.
walk() {  # walk <name> <key> <presses>
  local unseen=0 at
  for i in $(seq -w 1 "$3"); do
    xdotool key "$2"
    sleep 0.4
    at="$(focused)"
    echo "      $1 $i: $at"
    import -window root "$shots/$1-$i.png"
    case "$at" in *"| unseen" | *"| none" | none) unseen=$((unseen + 1)) ;; esac
  done
  check "$2 in $1 stops only where the focus shows" test "$unseen" = 0
}
helpBrowsers() { pgrep -f "$work/program/Wegweiser" | wc -l; }
settingsFile="$work/program/einstellung/optionen.txt"

seenFocus() { case "$(focused)" in *"| seen") return 0 ;; *) return 1 ;; esac; }
start="$(window '^Start Fenster$')"
xdotool windowactivate --sync "$start"
echo "      fresh start: $(focused)"
import -window root "$shots/fresh-start.png"
check "a fresh start's focus shows" seenFocus
xdotool key space Return
sleep 1
check "Space and Enter on it end nothing" kill -0 "${pids[-1]}"
walk start Tab 8

xdotool windowactivate --sync "$start"
xdotool key alt+e
sleep 1
walk settings Tab 12
xdotool type --delay 100 zz
xdotool key alt+s
sleep 1
xdotool key Return
sleep 1
check "the settings file holds its one section" test "$(grep -c '^\[' "$settingsFile")" = 1
check "no section \"[zzoptionen]\"" test "$(grep -c 'zz' "$settingsFile")" = 0
xdotool key alt+x  # "Abbrechen"
sleep 1

xdotool windowactivate --sync "$start"
xdotool key F1
sleep 1
xdotool key Tab  # from "&X" onto "&B"
sleep 3
check "Tab onto \"&B\" starts one help browser" test "$(helpBrowsers)" = 1
for _ in 1 2; do
  xdotool windowactivate --sync "$start"
  sleep 0.5
  xdotool key F1
  sleep 3
done
check "F1 after returning twice starts no more" test "$(helpBrowsers)" = 1
xdotool windowactivate --sync "$(window '^Hilfe:$')"
xdotool key shift+Tab Tab
sleep 3
check "a move onto \"&B\" starts the next" test "$(helpBrowsers)" = 2
xdotool key alt+x  # the help window hides
# The help browsers, which the program started, go again: they would take the focus later on.
for pid in $(pgrep -f "$work/program/Wegweiser"); do kill "$pid"; done

xdotool windowactivate --sync "$start"
xdotool key F5
sleep 2
xdotool windowactivate --sync "$(window '^Morsen \+ Sprechen$')"
walk keying Tab 10
walk keying-back shift+Tab 10

xdotool windowactivate --sync "$start"
xdotool key F6
sleep 2
xdotool windowactivate --sync "$(window '^Morsen-Audio$')"
walk audio Tab 10

xdotool windowactivate --sync "$start"
xdotool key F5
sleep 2
xdotool windowactivate --sync "$(window '^Morsen \+ Sprechen$')"
found=no
for _ in $(seq 60); do
  xdotool key shift+Tab
  sleep 0.2
  case "$(focused)" in *"| Manuell Num |"*) found=yes && break ;; esac
done
check "the keyboard finds \"Manuell Num\"" test "$found" = yes
xdotool key space
sleep 1
rm -f "$work/program/hilfe.txt"
xdotool key KP_Delete KP_Next  # a dot and the gap
sleep 5
check "the keypad's letter is spoken" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " e \r \n"
echo "      after the translation: $(focused)"
import -window root "$shots/keypad-after.png"
xdotool key KP_Insert KP_Next  # the next letter, without a click
sleep 5
check "the next keypad letter keys without a click" test "$(od -An -c "$work/program/hilfe.txt" | tr -s ' ')" = " t \r \n"

# ---- The keyboard stays where the user works, beside the settings window that each change shows ----
xdotool windowactivate --sync "$start"
cp "$settingsFile" "$work/settings-before"
rm -f "$work/program/hilfe.txt"
xdotool key alt+t
sleep 1
echo "      Alt+T: $(focused)"
check "Alt+T leaves the focus in the start window's box" test "$(focused | cut -d'|' -f1-2)" = "Start Fenster | text "
xdotool type --delay 120 "guten morgen"
xdotool key Return
sleep 1.5
import -window root "$shots/spoken.png"
check "Enter speaks the typed text" test "$(cat "$work/program/hilfe.txt")" = $'guten morgen\r'
check "and saves no settings" cmp -s "$settingsFile" "$work/settings-before"

xdotool key F5
sleep 2
morse="$(window '^Morsen \+ Sprechen$')"
xdotool key alt+b
sleep 1
xdotool type --delay 120 "Hallo Welt"
sleep 1
import -window root "$shots/letter.png"
letter="$(focused text)"
echo "      the letter: \"$letter\""
check "Alt+B and \"Hallo Welt\" write the letter" test "$(echo "$letter" | tr -d '\r')" = "Hallo Welt"
xdotool key alt+e
sleep 0.5
check "Alt+E in the Morse window focuses nothing hidden" seenFocus
/usr/bin/python3 "$root/tools/focus/focus_events.py" "$work/focus-events" &
pids+=($!)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$morse")"
# The mouse key's middle: 3667, 3247 twips in the client area.
xdotool mousemove $((X + 244)) $((Y + 216))
for button in 1 3 1; do
  xdotool click "$button"
  sleep 0.5
done
sleep 2
kill "${pids[-1]}"
echo "      keyed: $(tr '\n' ';' <"$work/focus-events")"
check "keyed signs leave the settings window unfocused" bash -c "! grep -q Einstellungen '$work/focus-events'"
check "and the focus in the Morse line" test "$(focused | cut -d'|' -f3)" = " Morse Code Feld "
sleep 4  # the translation, after which the keypad's box takes the focus, since "Manuell Num" was used

xdotool windowactivate --sync "$(window '^Ihre Programm Einstellungen speichern \?$')"
sleep 0.5
check "the settings window turned to focuses \"Einstellungen-Speichern\"" \
  test "$(focused | cut -d'|' -f3)" = " Einstellungen-Speichern [Alt+S] "
xdotool key alt+x  # "Abbrechen"
sleep 1
# Where a closed window hands the keyboard to the help window, that window gets back the focus the
# user left in it: "&B", the button out of view that only the keyboard finds (Tab went onto it
# above). Every other focus a closed window leaves shows.
whereItShows() {
  seenFocus || [ "$(focused | cut -d'|' -f1,3)" = "Hilfe: | Programm Beschreibung: " ]
}
for opener in F12 F10 F5; do
  xdotool windowactivate --sync "$start"
  xdotool key "$opener"
  sleep 2
  xdotool key Escape
  sleep 1
  echo "      $opener, Esc: $(focused)"
  import -window root "$shots/closed-$opener.png"
  check "after $opener and Esc the focus stands where it shows" whereItShows
done

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
