#!/usr/bin/env bash
# By hand, as root: runs the Morse window's playback benchmark under load (QKV_BENCH_CONDITIONS
# says otherwise) with the kernel's scheduler trace beside it, then lists the longest waits for a
# processor of the program's and the sound server's threads, each with the longest stretch in
# which the processor it waited on showed no event at all, not even its timer tick (every 4 ms
# on a busy processor). A wait that lasts as long as such a stretch is not the scheduler's: the
# virtual processor itself was stopped by its host, and no priority inside the machine helps.
# Arguments are the benchmark's parts, "presses" unless given. Needs perf (apt-get install
# linux-perf) besides what the benchmark needs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "perf's scheduler trace needs root" >&2; exit 1; }
command -v perf >/dev/null || { echo "perf is missing: apt-get install linux-perf" >&2; exit 1; }
work="$(mktemp -d)"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT

(cd "$work" && QKV_BENCH_CONDITIONS="${QKV_BENCH_CONDITIONS:-loaded}" \
  "$root/bench/morse_window_playback/run.sh" "${@:-presses}") >"$work/bench.txt" 2>&1 &
bench=$!
sleep 7  # the load's own start and the benchmark's
perf record -q -k CLOCK_MONOTONIC -e sched:sched_switch -e sched:sched_wakeup \
  -e irq_vectors:local_timer_entry -a -o "$work/trace.data" >/dev/null 2>&1 &
recorder=$!
wait "$bench" || true
kill -INT "$recorder"
wait "$recorder" || true
cat "$work/bench.txt"
perf script -i "$work/trace.data" -F cpu,time,event,trace 2>/dev/null >"$work/trace.txt"
python3 "$root/bench/processor_stops/waits.py" "$work/trace.txt"
