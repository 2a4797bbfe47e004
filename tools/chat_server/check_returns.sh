#!/usr/bin/env bash
# By-hand check of the chats as a user meets them when the chat server fails and comes back, on a
# real X server with a window manager and the sound captured (see check.sh for the session):
#   - A fresh Morse chat (typed command "mchat"): ".-." keyed on the keyboard, then Enter: the
#     window stays open and keeps the message (screenshot morse-chat-enter.png).
#   - Start while the chat page is under maintenance (a page without its form), the server then
#     serves the page again: after a poll, Alt+E sends the kept message, once.
#   - The server down, the chat not polling: a send keeps its message; the server back: the first
#     send goes.
#   - F7, F8 within the start marker's pause, then F7 again: the message is heard.
#   - The speaking chat (typed command "chat") with the pointer over "Chat-Start": a screenshot,
#     speaking-chat-hover.png, shows its buttons white and that one yellow.
# Screenshots go to QKV_CHECK_SHOTS, the current folder unless given. Needs what check.sh needs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export DISPLAY=":${QKV_CHECK_DISPLAY:-43}"
port="${QKV_CHECK_PORT:-45230}"
shots="${QKV_CHECK_SHOTS:-$PWD}"
source "$root/tools/check_session.sh"
source "$root/tools/chat_server/chat_session.sh"

posts() { grep -c "^request POST /kv/chat3.php " "$work/server-$1.log" || true; }
holds() { test "$(cat "$server_folder$c3" 2>/dev/null)" = "$1"; }

serve maintenance "maintenance=/kv/chat3.php"
start_program
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
xdotool key alt+b  # "Befehle:"
typed_command mchat
morse="$(xdotool search --onlyvisible --name '^Morse-Chat$' | head -1)"
check "\"mchat\" opens the Morse chat" test -n "$morse"

xdotool windowactivate --sync "$morse" key period minus period Return
sleep 1
import -window "$morse" "$shots/morse-chat-enter.png"
check "Enter after keying leaves the fresh Morse chat open" test "$(count '^Morse-Chat')" -ge 1

xdotool key F5  # Start: the page comes without its form
sleep 2
serve friendly
sleep 4  # a poll asks for the page again
xdotool key alt+e
sleep 3
check "the message kept through Enter goes out once the page is back" holds ".-."
check "and is posted once" test "$(posts friendly)" -eq 1

xdotool key F6  # no polls
sleep 1
unserve
xdotool key minus minus alt+e
sleep 3
check "a send while the server is down posts nothing" holds ".-."
serve back
sleep 1
xdotool key alt+e
sleep 3
check "the first send after the server came back goes" holds "--"
check "and is posted once" test "$(posts back)" -eq 1

xdotool key F5  # the new message is stored and played
sleep 8
xdotool key F6 F7
sleep 0.5
xdotool key F8
sleep 1.5
xdotool key F7
check "F7 after a stop during the start marker's pause is heard" sounded 4
xdotool key F8

typed_command chat
chat="$(xdotool search --onlyvisible --name '^KV-Chat:$' | head -1)"
check "\"chat\" opens the speaking chat" test -n "$chat"
read -r X Y < <(xwininfo -id "$chat" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
# "Chat-Start" lies at 240, 240 twips in the client area, 2055 by 375.
xdotool windowactivate --sync "$chat" mousemove $((X + (240 + 1027) / 15)) $((Y + (240 + 187) / 15))
sleep 1
import -window "$chat" "$shots/speaking-chat-hover.png"
check "the speaking chat's screenshot is taken ($shots/speaking-chat-hover.png)" \
  test -s "$shots/speaking-chat-hover.png"
exit "$failures"
