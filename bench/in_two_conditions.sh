#!/usr/bin/env bash
# Runs a benchmark binary (the first argument, the rest are its own) as an ordinary user, on a
# private PulseAudio server with a null sink, headless (Qt's offscreen platform) unless
# QT_QPA_PLATFORM says otherwise. It runs twice in one go: with the machine otherwise quiet, then
# under a load like a parallel build beside it (stress-ng, started and stopped here), each with
# the load average at its start and end. QT_QPA_PLATFORM=xcb with DISPLAY set runs it on that X
# server instead. QKV_BENCH_CONDITIONS="quiet" or "loaded" runs only that
# one. Started as root it creates the user qkvbench and runs as that user, so that no figure rests
# on root's privileges (real-time scheduling, a lower nice). QKV_TIMING_DEBUG=1 is set, so a
# stretched interval names its cause on the standard error. Needs stress-ng.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
user=qkvbench

if [ "$(id -u)" -eq 0 ]; then
  id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  # The benchmarks' own settings (QKV_BENCH_PRESSES and the like) go along.
  mapfile -t settings < <(env | grep -E '^QKV_BENCH_[A-Z_]+=[^ ]*$' | grep -v '^QKV_BENCH_CONDITIONS=' || true)
  exec runuser -u "$user" -- env -i PATH="$PATH" LANG=C.UTF-8 \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ${DISPLAY:+DISPLAY="$DISPLAY"} \
    QKV_BENCH_CONDITIONS="${QKV_BENCH_CONDITIONS:-quiet loaded}" "${settings[@]}" \
    bash "$root/bench/in_two_conditions.sh" "$@"
fi
if [ "$(id -u)" -eq 0 ]; then
  echo "refusing to run as root" >&2
  exit 1
fi

command -v stress-ng >/dev/null || { echo "stress-ng is missing: apt-get install stress-ng" >&2; exit 1; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QKV_TIMING_DEBUG=1
conditions="${QKV_BENCH_CONDITIONS:-quiet loaded}"
bench="$1"
shift

# One condition: its name, the load average and the benchmark's figures.
run_condition() {
  echo "=== $1 (user $(id -un), load average $(cut -d' ' -f1-3 /proc/loadavg)) ==="
  "$bench" "${@:2}"
  echo "=== end of $1 (load average $(cut -d' ' -f1-3 /proc/loadavg)) ==="
  echo
}

conditions_body() {
  for condition in $conditions; do
    case "$condition" in
      quiet) run_condition quiet "$@" ;;
      loaded)
        # In a session of its own, as a build started in a terminal runs beside a desktop program:
        # the kernel's autogroups then share the processor between the two sessions, not among
        # each of the build's processes and the program's threads alike.
        setsid stress-ng --cpu "$(nproc)" --vm 2 --vm-bytes 1G --hdd 1 --quiet &
        stress=$!
        sleep 5
        run_condition "loaded (stress-ng --cpu $(nproc) --vm 2 --vm-bytes 1G --hdd 1)" "$@" || true
        kill -INT "$stress" 2>/dev/null || true
        wait "$stress" 2>/dev/null || true
        ;;
    esac
  done
}

# stress-ng's disk worker writes into the folder it starts in.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export -f run_condition conditions_body
export conditions bench
"$root/bench/with_null_sink.sh" bash -c 'conditions_body "$@"' conditions "$@"
