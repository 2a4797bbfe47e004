#!/usr/bin/env bash
# By-hand check of both chats and the help browser against hostile servers, on a real X server
# with a window manager and the sound captured: the program runs on a display of its own (Xvfb,
# openbox) with a sound server of its own whose only output is recorded, and xdotool plays the
# user. The chat server is the stand-in's program on 127.0.0.1 (QKV_CHECK_PORT, 45200 unless
# given), named in the program folder's einstellung/chatserver.txt.
#   - 20 s with channel 1's and the Morse chat's files dripping and channel 2's endless, 20 s the
#     other way round: every channel file is still asked for, and the program never holds more
#     than one connection to any of them.
#   - The server friendly again: a new line of channel 1 is heard, a line typed
#     into the speaking chat lands in channel 2 (started last), a message morsed into the Morse
#     chat and sent with five blanks lands in its file.
#   - Wegweiser shows an ISO-8859-15 page served over HTTP with its euro sign: a screenshot,
#     left as wegweiser-latin9.png in the current folder.
# Needs Xvfb, openbox, xdotool, xwininfo, imagemagick, pulseaudio and parec; the program is taken
# from build/program, copied, so nothing there changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-51}"
port="${QKV_CHECK_PORT:-45200}"
shot="$PWD/wegweiser-latin9.png"
source "$root/tools/check_session.sh"
source "$root/tools/chat_server/chat_session.sh"

# The most connections the program held at once to one path, by the server's account.
most_held() {
  grep -o "$2 [0-9]*" "$work/server-$1.log" | awk 'BEGIN{m=0} {if ($2 > m) m = $2} END{print m}'
}

serve drip "drip=$c1" "endless=$c2" "drip=$c3"
start_program

start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
xdotool windowactivate --sync "$start"
xdotool key alt+b
typed_command chat  # the speaking chat, channel 1 started
typed_command mchat
chat="$(xdotool search --onlyvisible --name '^KV-Chat:$' | head -1)"
morse="$(xdotool search --onlyvisible --name '^Morse-Chat$' | head -1)"
xdotool windowactivate --sync "$chat" key alt+2  # channel 2 started: lines go there now
sleep 1
xdotool windowactivate --sync "$morse" key F5  # Start-Morse-Chat
sleep 20

serve endless "endless=$c1" "drip=$c2" "endless=$c3"
sleep 20
for phase in drip endless; do
  for path in $c1 $c2 $c3; do
    check "$phase phase: $path asked for $(requests $phase $path) times, at most $(most_held $phase $path) connection(s) held" \
      test "$(requests $phase $path)" -ge 2 -a "$(most_held $phase $path)" -le 1
  done
done

# F3 silences what the endless body gave to speak, so that only the new line can be heard.
printf 'Gast :#Standart Stimme#: wieder da' >"$server_folder$c1"
serve friendly
xdotool windowactivate --sync "$chat" key F3
check "the friendly server's new line is heard" sounded 8
check "the friendly server's new line of channel 1 is what was given to speak" \
  grep -q "wieder da" "$work/program/hilfe.txt"

# The message box of the speaking chat lies at 240, 720 twips.
read -r cx cy < <(xwininfo -id "$chat" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool windowactivate --sync "$chat"
xdotool mousemove $((cx + 240 / 15 + 20)) $((cy + 720 / 15 + 10)) click 1
xdotool type --delay 80 "hallo zurueck"
xdotool key Return
sleep 3
check "a line typed into the speaking chat lands in channel 2" grep -q "hallo zurueck" "$server_folder$c2"

xdotool windowactivate --sync "$morse"
xdotool key period minus space space space space space
sleep 3
check "a message morsed into the Morse chat and sent with five blanks lands in its file" \
  grep -qF -- ".-" "$server_folder$c3"
check "the chats kept polling the friendly server" \
  test "$(requests friendly $c1)" -ge 2 -a "$(requests friendly $c2)" -ge 2 -a "$(requests friendly $c3)" -ge 1

# Wegweiser with a page in ISO-8859-15 from a plain web server.
mkdir "$work/web"
printf '<html><head><meta charset="iso-8859-15"><title>Preis</title></head><body><h1>5 \xa4; \xbcuvre</h1></body></html>' \
  >"$work/web/latin9.html"
python3 -m http.server $((port + 1)) --bind 127.0.0.1 --directory "$work/web" >/dev/null 2>&1 &
pids+=($!)
(HOME="$work/home" QT_QPA_PLATFORM=xcb exec "$work/program/Wegweiser" >/dev/null 2>&1) &
pids+=($!)
sleep 4
guide="$(xdotool search --onlyvisible --name '^Quillet-KV-Hilfe Fenster$' | head -1)"
read -r gx gy < <(xwininfo -id "$guide" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool windowactivate --sync "$guide"
xdotool mousemove $((gx + 2640 / 15 + 40)) $((gy + 10 / 15 + 15)) click 1  # the address box
xdotool type --delay 50 "http://127.0.0.1:$((port + 1))/latin9.html"
xdotool key Return
sleep 4
import -window root "$shot"
check "Wegweiser shows the page (screenshot $shot)" test -s "$shot"
exit "$failures"
