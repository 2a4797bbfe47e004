# Sourced by the checks that hear what a program plays (after tests/support/x_session.sh and its
# x_sound_server): the sound server's only output is recorded from the start, raw 32-bit float
# stereo at 44100 frames a second, and read from a byte of the recording on.
#   record_sound           starts the recording; every frame played from its return on is in it
#   recorded               the recording's size in bytes, to read from later
#   rested [seconds]       the last 2.5 s (or that many) of the recording are silence
#   bursts_since <bytes>   prints how many sounds, each followed by 20 ms of silence or more, the
#                          recording holds from that byte on
recording="$work/recording.raw"

record_sound() {
  x_needs parec python3
  parec --device=capture.monitor --format=float32le --rate=44100 --channels=2 --raw \
    --latency-msec=20 >"$recording" 2>"$work/parec.log" &
  started $!
  within test -s "$recording" || fail "nothing is recorded from the sound server"
}

recorded() { stat -c %s "$recording"; }

rested() {
  python3 -c "import array, os, sys
size = os.path.getsize(sys.argv[1]) // 8 * 8
span = int(float(sys.argv[2]) * 44100) * 8
if size < span: sys.exit(1)
with open(sys.argv[1], 'rb') as f:
  f.seek(size - span)
  a = array.array('f', f.read(span))
sys.exit(0 if max(a) <= 0.01 and min(a) >= -0.01 else 1)" "$recording" "${1:-2.5}"
}

bursts_since() {
  python3 -c "import array, sys
with open(sys.argv[1], 'rb') as f:
  f.seek(int(sys.argv[2]) // 8 * 8)
  a = array.array('f', f.read())
block = 2 * 220  # 5 ms of stereo frames
bursts, quiet = 0, 4
for i in range(0, len(a), block):
  piece = a[i:i + block]
  loud = max(piece) > 0.01 or min(piece) < -0.01
  if loud and quiet >= 4: bursts += 1
  quiet = 0 if loud else quiet + 1
print(bursts)" "$recording" "$1"
}
