# Sourced by the chats' by-hand checks after tools/check_session.sh: openbox on the check's
# display, the stand-in chat server (serve) on 127.0.0.1 at $port with its files in
# $server_folder, named in the program folder's einstellung/chatserver.txt, and, once the program
# runs, typing a program command into the start window (typed_command).
openbox >/dev/null 2>&1 &
pids+=($!)

server_folder="$work/server"
mkdir -p "$server_folder/kv/k1"
echo "http://127.0.0.1:$port" >"$work/program/einstellung/chatserver.txt"
c1=/kv/k1/c1.txt c2=/kv/k1/c2.txt c3=/kv/k1/chat3.txt
server=""
# Ends the chat server; connections to its port are refused until it is served again.
unserve() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  server=""
}
# Starts the chat server anew with the given manners; its output goes to server-<name>.log.
serve() {  # serve <name> [manner=path ...]
  local name="$1"
  shift
  unserve
  "$root/build/tools/chat_server/qkv_chat_server" "$server_folder" "$port" "$@" \
    >"$work/server-$name.log" 2>&1 &
  server=$!
  pids+=("$server")
  for _ in $(seq 50); do grep -q "chat server on" "$work/server-$name.log" && return; sleep 0.1; done
  echo "the chat server did not start on port $port" >&2
  exit 1
}
requests() { grep -c "^request GET $2 " "$work/server-$1.log" || true; }

# Types a program command into the start window's box, as the typed commands' check does: the
# settings window away, a click into the box, the word in place of what the box held. The box
# takes commands once "Befehle:" is ticked (Alt+B).
typed_command() {  # typed_command <word>
  local start sx sy
  start="$(xdotool search --onlyvisible --name '^Start Fenster$' | head -1)"
  read -r sx sy < <(xwininfo -id "$start" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  sleep 1
  xdotool search --onlyvisible --name '^Ihre Programm Einstellungen' windowunmap 2>/dev/null || true
  xdotool windowactivate --sync "$start" 2>/dev/null || true
  xdotool mousemove $((sx + 830 / 15 + 20)) $((sy + 6890 / 15 + 8)) click 1
  sleep 0.5
  xdotool key ctrl+a BackSpace
  xdotool type --delay 100 "$1"
  sleep 2
}
