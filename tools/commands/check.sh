#!/usr/bin/env bash
# By-hand check of the Morse window's command words and pointer aids on a real X server with the
# sound captured: the program runs on a display of its own (Xvfb), with a sound server of its own
# whose only output is recorded, in a fresh current folder, and xdotool plays the user.
#   - "xm1" keyed on the mouse key puts the pointer on "1-Taste [ . ]".
#   - After a click on the pink margin of "3-Maus" the pointer cannot leave that box until the box
#     is double-clicked.
#   - "xdru" keyed prints the letter into a PDF file and "ausdrucken" is heard ("onl" and "pta"
#     first, so that nothing else sounds).
# Needs Xvfb, xdotool, xwininfo, pulseaudio and parec; the program is taken from build/program,
# copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-97}"
source "$root/tools/check_session.sh"
start_program "$work/current"

origin() {  # the client area's upper-left corner on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}
pointer() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
xdotool windowfocus "$start"
xdotool key F5
sleep 3
win="$(xdotool search --onlyvisible --name '^Morsen \+ Sprechen$' | head -1)"
read -r mx my < <(origin "$win")
# The mouse key lies at 2880, 2640 twips; left is a dot, right a dash.
key() {  # key <Morse of one word, letters parted by blanks>
  xdotool mousemove $((mx + 2880 / 15 + 30)) $((my + 2640 / 15 + 30))
  local sign
  for ((i = 0; i < ${#1}; i++)); do
    sign="${1:i:1}"
    case "$sign" in
      .) xdotool click 1 ;;
      -) xdotool click 3 ;;
      " ") sleep 2 ;;
    esac
    sleep 0.1  # the signs of one letter well within the letter gap of 1.5 s
  done
  sleep 5  # letter gap and translation
}

# "Lösch" at 0, 2160 clears the design text of the Morse line first.
xdotool mousemove $((mx + 10)) $((my + 2160 / 15 + 10)) click 1
sleep 0.5
key "-..- -- .----"
read -r px py < <(pointer)
check "\"xm1\" puts the pointer on \"1-Taste [ . ]\" ($((px - mx)), $((py - my)))" \
  test $((px - mx)) -ge 0 -a $((px - mx)) -lt 89 -a $((py - my)) -ge 192 -a $((py - my)) -lt 217

# "3-Tasten" at 1320, 2880; then the pink box around "3-Maus" at 2880, 4680 (55 x 37 pixels).
xdotool mousemove $((mx + 1320 / 15 + 20)) $((my + 2880 / 15 + 10)) click 1
sleep 1
bx=$((mx + 2880 / 15)) by=$((my + 4680 / 15))
xdotool mousemove $((bx + 52)) $((by + 35)) click 1
sleep 0.5
xdotool mousemove 5 5
read -r px py < <(pointer)
check "the pointer stays in the pink box of \"3-Maus\" ($px, $py)" \
  test "$px" -ge "$bx" -a "$px" -lt $((bx + 55)) -a "$py" -ge "$by" -a "$py" -lt $((by + 37))
xdotool mousemove $((bx + 52)) $((by + 35)) click --repeat 2 --delay 80 1
sleep 0.5
xdotool mousemove 5 5
read -r px py < <(pointer)
check "a double click lets the pointer go ($px, $py)" test "$px" -lt "$bx"

# Back to the keying layout ("zu" of the three-button panel). "onl" collects the lines instead of
# speaking them and "pta" ends the beeps, so that the cue is the only sound of "xdru".
xdotool mousemove $((mx + 1440 / 15 + 20)) $((my + 2880 / 15 + 10)) click 1
sleep 1
key "--- -. .-.."
xdotool search --onlyvisible --name '^Ihre Programm Einstellungen' windowunmap 2>/dev/null || true
key ".--. - .-"
key "-..- -.. .-. ..-" &
keying=$!
check "\"xdru\" plays \"ausdrucken\"" sounded 22
wait "$keying"
check "\"xdru\" prints into a PDF file" test "$(ls "$work/current" | grep -c '^Brief-.*\.pdf$')" = 1

[ "$failures" = 0 ] && echo "all checks passed" || { echo "$failures failed"; exit 1; }
