#!/usr/bin/env bash
# The real help browser, started twice one after the other: both run side by side, and neither
# writes a file into the program folder. Run by ctest with the executable's path.
set -u
program="$1"
folder="$(dirname "$program")"
home="$(mktemp -d)"
a="" b=""
trap 'kill $a $b 2>/dev/null; wait $a $b 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen
export PULSE_SERVER="unix:$home/no-sound-server"
touch "$home/marker"
sleep 1.1  # file times of a coarse file system must tell the marker from a new file
"$program" & a=$!
sleep 0.5
"$program" & b=$!
sleep 2
for pid in $a $b; do
  kill -0 "$pid" 2>/dev/null || { echo "instance $pid ended by itself"; exit 1; }
done
written="$(find "$folder" -type f -newer "$home/marker" | head -5)"
if [ -n "$written" ]; then
  echo "files written: $written"
  exit 1
fi
echo "two instances ran side by side and wrote nothing"
